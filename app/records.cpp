// The best times file, as JSON: {"bestTimes": [{"code": ..., "milliseconds": ..., "finished": ...}, ...]}.
#include "records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

#include "file_guards.h"

namespace vexmere {

namespace {

std::optional<BestTime> ParseEntry(const QJsonValue& value) {
    const QJsonObject entry = value.toObject();
    const QString code = entry.value("code").toString();
    const qint64 milliseconds = entry.value("milliseconds").toInteger(-1);
    const QDateTime finished = QDateTime::fromString(entry.value("finished").toString(), Qt::ISODateWithMs);
    if (!value.isObject() || !ParseMazeCode(code.toStdString()) || milliseconds < 0 || milliseconds > LongestBestTime ||
        !finished.isValid())
        return std::nullopt;
    return BestTime{code.toStdString(), milliseconds, finished.toMSecsSinceEpoch()};
}

QJsonObject FormatEntry(const BestTime& entry) {
    return QJsonObject{
        {"code", QString::fromStdString(entry.Code)},
        {"milliseconds", static_cast<qint64>(entry.Milliseconds)},
        {"finished", QDateTime::fromMSecsSinceEpoch(entry.FinishedAt, Qt::UTC).toString(Qt::ISODateWithMs)}};
}

// Whether the entry reads back as itself, so that writing it cannot make the file one that is set aside.
bool Keepable(const BestTime& entry) { return ParseEntry(FormatEntry(entry)) == entry; }

// Every entry, or none when anything in the text is not a best time.
std::optional<std::vector<BestTime>> ParseRecords(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const QJsonValue list = document.object().value("bestTimes");
    if (error.error != QJsonParseError::NoError || !document.isObject() || !list.isArray()) return std::nullopt;
    std::vector<BestTime> records;
    for (const QJsonValue& value : list.toArray()) {
        const std::optional<BestTime> entry = ParseEntry(value);
        if (!entry) return std::nullopt;
        records.push_back(*entry);
    }
    return records;
}

QByteArray FormatRecords(const std::vector<BestTime>& records) {
    QJsonArray list;
    for (const BestTime& entry : records) list.append(FormatEntry(entry));
    return QJsonDocument(QJsonObject{{"bestTimes", list}}).toJson(QJsonDocument::Compact);
}

QString WordsOf(KeptFileProblem problem) {
    switch (problem) {
    case KeptFileProblem::NoDataFolder:
        return QCoreApplication::translate("RecordsFile",
                                           "Best times are not kept: there is no folder for the game's data.");
    case KeptFileProblem::NotRegularFile:
        return QCoreApplication::translate("RecordsFile", "Best times are not kept: %1 is not a regular file.");
    case KeptFileProblem::LockedByAnotherGame:
        return QCoreApplication::translate("RecordsFile", "Another game is writing the best times to %1.");
    case KeptFileProblem::LockUnmakeable:
        return QCoreApplication::translate("RecordsFile",
                                           "The best times cannot be locked for writing: %1 cannot be made.");
    case KeptFileProblem::DamagedNotSetAside:
        return QCoreApplication::translate(
            "RecordsFile", "The best times file %1 was damaged and could not be set aside; no best times are kept.");
    case KeptFileProblem::UnreadableNotSetAside:
        return QCoreApplication::translate("RecordsFile",
                                           "The best times file %1 could not be read and could not be set aside; no "
                                           "best times are kept.");
    case KeptFileProblem::DamagedSetAside:
        return QCoreApplication::translate("RecordsFile",
                                           "The best times file was damaged. It was kept as %1 and a new one started.");
    case KeptFileProblem::UnreadableSetAside:
        return QCoreApplication::translate(
            "RecordsFile", "The best times file could not be read. It was kept as %1 and a new one started.");
    case KeptFileProblem::NotWritten:
        return QCoreApplication::translate("RecordsFile", "The best times could not be written to %1.");
    }
    return {};
}

}  // namespace

QString DefaultRecordsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + "/best-times.json";
}

RecordsFile::RecordsFile(QString path) : file_(std::move(path), WordsOf) {}

RecordsFile::~RecordsFile() {
    if (!held_.empty() && !WriteHeld()) std::fprintf(stderr, "vexmere: %s\n", qPrintable(TakeProblems()));
}

std::vector<BestTime> RecordsFile::Load() {
    std::vector<BestTime> records;
    const std::optional<QString> file = file_.UsableFile();
    if (file && QFileInfo::exists(*file)) {
        // A damaged file is set aside only under the lock, so that no other game's Add can come between.
        QLockFile lock(*file + ".lock");
        records = Read(*file, file_.Lock(lock, *file)).value_or(std::vector<BestTime>());
    }
    for (const BestTime& entry : held_) AddBestTime(records, entry);
    return records;
}

bool RecordsFile::Add(const BestTime& entry) {
    if (!Keepable(entry)) {
        file_.Note(QCoreApplication::translate("RecordsFile", "A time of %1 seconds cannot be kept as a best time.")
                       .arg(QLocale().toString(entry.Milliseconds / 1000.0, 'g', QLocale::FloatingPointShortest)));
        return false;
    }
    AddBestTime(held_, entry);
    return WriteHeld();
}

// Adds the held entries to what the file holds and writes it, under the lock; they stay held if they cannot be
// written.
bool RecordsFile::WriteHeld() {
    const std::optional<QString> file = file_.UsableFile();
    if (!file) return false;
    QLockFile lock(*file + ".lock");
    std::optional<std::vector<BestTime>> records =
        file_.Lock(lock, *file) ? Read(*file, true) : std::optional<std::vector<BestTime>>();
    if (records) {
        for (const BestTime& entry : held_) AddBestTime(*records, entry);
        RemoveSaveLeftovers(*file, QRegularExpression(R"(^\{\s*"bestTimes")"));
    }
    if (!records || !Write(*file, *records)) {
        file_.Note(QCoreApplication::translate(
            "RecordsFile", "This time is kept, and written with the next best time or when the game ends."));
        return false;
    }
    held_.clear();
    return true;
}

// What the file holds, keeping the best times only; an empty list once a damaged or unreadable file is set aside
// (when it may be repaired), none if it could not be.
std::optional<std::vector<BestTime>> RecordsFile::Read(const QString& file, bool mayRepair) {
    if (!QFileInfo::exists(file)) return std::vector<BestTime>();
    bool opened = false;
    const std::optional<QByteArray> text = KeptFile::ReadText(file, LargestRecordsFile, opened);
    std::optional<std::vector<BestTime>> records = text ? ParseRecords(*text) : std::nullopt;
    if (records) {
        KeepBestTimes(*records);
        return records;
    }
    if (!mayRepair) return std::nullopt;
    // A new file is started only once the old one is safe under another name.
    if (!file_.SetAside(file, opened)) return std::nullopt;
    Write(file, {});
    return std::vector<BestTime>();
}

bool RecordsFile::Write(const QString& file, const std::vector<BestTime>& records) {
    return file_.WriteText(file, FormatRecords(records));
}

QString RecordsFile::TakeProblems() { return file_.TakeProblems(); }

}  // namespace vexmere
