// The undo history file, as JSON: {"undoHistory": [{"leftBy": "new-maze", "code": "S15x9-00001234",
// "track": [x, y, ...], "backedOut": [x, y, ...], "seconds": 12.5, "solutionSeen": false, "hintTaken": false}, ...]},
// the oldest maze first, the rooms as their grid cells.
#include "history_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <array>
#include <cmath>

#include "file_guards.h"

namespace vexmere {

namespace {

// The file's names for the ways a maze is left, in the order of LeftBy.
constexpr std::array<const char*, 8> LeftByKeys{"new-maze",       "clear",      "resize",      "style",
                                                "open-maze-code", "play-again", "wall-length", "exit"};

// The texts' context in the translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(HistoryFile)
};

std::optional<LeftBy> ParseLeftBy(const QJsonValue& value) {
    for (std::size_t i = 0; i < LeftByKeys.size(); ++i)
        if (value.toString() == QLatin1String(LeftByKeys[i])) return static_cast<LeftBy>(i);
    return std::nullopt;
}

// Rooms as the grid cells x0, y0, x1, y1 ...; none when anything there is not a cell of a grid.
std::optional<std::vector<GridCell>> ParseRooms(const QJsonValue& value) {
    const QJsonArray list = value.toArray();
    if (!value.isArray() || list.size() % 2 != 0) return std::nullopt;
    std::vector<GridCell> rooms;
    for (qsizetype i = 0; i < list.size(); i += 2) {
        const qint64 x = list[i].toInteger(-1);
        const qint64 y = list[i + 1].toInteger(-1);
        if (x < 0 || y < 0 || x > MaxGridBound || y > MaxGridBound) return std::nullopt;
        rooms.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
    return rooms;
}

QJsonArray FormatRooms(const std::vector<GridCell>& rooms) {
    QJsonArray list;
    for (const GridCell room : rooms) list << room.x << room.y;
    return list;
}

std::optional<LeftMaze> ParseEntry(const QJsonValue& value) {
    const QJsonObject entry = value.toObject();
    const std::optional<LeftBy> why = ParseLeftBy(entry.value("leftBy"));
    const std::optional<MazeCode> code = ParseMazeCode(entry.value("code").toString().toStdString());
    const std::optional<std::vector<GridCell>> track = ParseRooms(entry.value("track"));
    const std::optional<std::vector<GridCell>> backedOut = ParseRooms(entry.value("backedOut"));
    const QJsonValue seconds = entry.value("seconds");
    const QJsonValue solutionSeen = entry.value("solutionSeen");
    const QJsonValue hintTaken = entry.value("hintTaken");
    if (!value.isObject() || !why || !code || !track || !backedOut || !seconds.isDouble() || !solutionSeen.isBool() ||
        !hintTaken.isBool())
        return std::nullopt;
    const LeftMaze left{*why,
                        {*code, {*track, *backedOut, seconds.toDouble(), solutionSeen.toBool(), hintTaken.toBool()}}};
    if (!FitsItsCode(left.Maze)) return std::nullopt;
    return left;
}

QJsonObject FormatEntry(const LeftMaze& left) {
    const PlayProgress& progress = left.Maze.Progress;
    return QJsonObject{{"leftBy", LeftByKeys[static_cast<std::size_t>(left.Why)]},
                       {"code", QString::fromStdString(FormatMazeCode(left.Maze.Code))},
                       {"track", FormatRooms(progress.OnTrack)},
                       {"backedOut", FormatRooms(progress.BackedOut)},
                       {"seconds", progress.Seconds},
                       {"solutionSeen", progress.SolutionSeen},
                       {"hintTaken", progress.HintTaken}};
}

// Every maze, or none when anything in the text is not one.
std::optional<std::vector<LeftMaze>> ParseHistory(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const QJsonValue list = document.object().value("undoHistory");
    if (error.error != QJsonParseError::NoError || !document.isObject() || !list.isArray()) return std::nullopt;
    std::vector<LeftMaze> mazes;
    for (const QJsonValue& value : list.toArray()) {
        const std::optional<LeftMaze> entry = ParseEntry(value);
        if (!entry) return std::nullopt;
        mazes.push_back(*entry);
    }
    return mazes;
}

QByteArray FormatHistory(const std::vector<LeftMaze>& mazes) {
    QJsonArray list;
    for (const LeftMaze& left : mazes) list.append(FormatEntry(left));
    return QJsonDocument(QJsonObject{{"undoHistory", list}}).toJson(QJsonDocument::Compact);
}

// The newest mazes that a file the game reads can hold.
QByteArray FormatFitting(std::vector<LeftMaze> mazes) {
    if (mazes.size() > static_cast<std::size_t>(MazesKept)) mazes.erase(mazes.begin(), mazes.end() - MazesKept);
    QByteArray text = FormatHistory(mazes);
    while (text.size() > LargestHistoryFile) {
        mazes.erase(mazes.begin());
        text = FormatHistory(mazes);
    }
    return text;
}

// What the file holds; none when it cannot be read (opened then says whether it could be opened) or is damaged.
std::optional<std::vector<LeftMaze>> ReadHistory(const QString& file, bool& opened) {
    const std::optional<QByteArray> text = KeptFile::ReadText(file, LargestHistoryFile, opened);
    return text ? ParseHistory(*text) : std::nullopt;
}

QString WordsOf(KeptFileProblem problem) {
    switch (problem) {
    case KeptFileProblem::NoDataFolder:
        return Words::tr("The mazes you left are not kept: there is no folder for the game's data.");
    case KeptFileProblem::NotRegularFile:
        return Words::tr("The mazes you left are not kept: %1 is not a regular file.");
    case KeptFileProblem::LockedByAnotherGame:
        return Words::tr("Another game is writing the mazes left to %1.");
    case KeptFileProblem::LockUnmakeable:
        return Words::tr("The mazes you left cannot be locked for writing: %1 cannot be made.");
    case KeptFileProblem::DamagedNotSetAside:
        return Words::tr(
            "The file of the mazes you left, %1, was damaged and could not be set aside; the mazes you leave are "
            "not kept.");
    case KeptFileProblem::UnreadableNotSetAside:
        return Words::tr(
            "The file of the mazes you left, %1, could not be read and could not be set aside; the mazes you "
            "leave are not kept.");
    case KeptFileProblem::DamagedSetAside:
        return Words::tr("The file of the mazes you left was damaged. It was kept as %1.");
    case KeptFileProblem::UnreadableSetAside:
        return Words::tr("The file of the mazes you left could not be read. It was kept as %1.");
    case KeptFileProblem::NotWritten:
        return Words::tr("The mazes you left could not be written to %1.");
    }
    return {};
}

}  // namespace

QString DefaultHistoryPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + "/undo-history.json";
}

HistoryFile::HistoryFile(QString path) : file_(std::move(path), WordsOf) {}

std::vector<LeftMaze> HistoryFile::Load() {
    const std::optional<QString> file = file_.UsableFile();
    if (!file || !QFileInfo::exists(*file)) return {};
    // A damaged file is set aside only under the lock, so that no other game's save can come between.
    QLockFile lock(*file + ".lock");
    const bool locked = file_.Lock(lock, *file);
    bool opened = false;
    std::optional<std::vector<LeftMaze>> mazes = ReadHistory(*file, opened);
    if (!mazes) {
        if (locked) file_.SetAside(*file, opened);
        return {};
    }
    if (mazes->size() > static_cast<std::size_t>(MazesKept)) mazes->erase(mazes->begin(), mazes->end() - MazesKept);
    return *mazes;
}

bool HistoryFile::Save(const std::vector<LeftMaze>& mazes) {
    const std::optional<QString> file = file_.UsableFile();
    if (!file) return false;
    QLockFile lock(*file + ".lock");
    if (!file_.Lock(lock, *file)) return false;
    // A damaged file is replaced only once it is safe under another name.
    bool opened = false;
    if (QFileInfo::exists(*file) && !ReadHistory(*file, opened) && !file_.SetAside(*file, opened)) return false;
    RemoveSaveLeftovers(*file, QRegularExpression(R"(^\{\s*"undoHistory")"));
    return file_.WriteText(*file, FormatFitting(mazes));
}

QString HistoryFile::TakeProblems() { return file_.TakeProblems(); }

}  // namespace vexmere
