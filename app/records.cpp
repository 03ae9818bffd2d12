// The best times file, as JSON: {"bestTimes": [{"code": ..., "milliseconds": ..., "finished": ...}, ...]}.
#include "records.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace vexmere {

namespace {

// Ten times for each of thousands of maze sizes fit many times over; anything larger is no records file.
constexpr qint64 LargestRecordsFile = 1 << 20;

std::optional<BestTime> ParseEntry(const QJsonValue& value) {
    const QJsonObject entry = value.toObject();
    const QString code = entry.value("code").toString();
    const qint64 milliseconds = entry.value("milliseconds").toInteger(-1);
    const QDateTime finished = QDateTime::fromString(entry.value("finished").toString(), Qt::ISODateWithMs);
    if (!value.isObject() || !ParseMazeCode(code.toStdString()) || milliseconds < 0 || !finished.isValid())
        return std::nullopt;
    return BestTime{code.toStdString(), milliseconds, finished.toMSecsSinceEpoch()};
}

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
    for (const BestTime& entry : records)
        list.append(QJsonObject{
            {"code", QString::fromStdString(entry.Code)},
            {"milliseconds", static_cast<qint64>(entry.Milliseconds)},
            {"finished", QDateTime::fromMSecsSinceEpoch(entry.FinishedAt, Qt::UTC).toString(Qt::ISODateWithMs)}});
    return QJsonDocument(QJsonObject{{"bestTimes", list}}).toJson();
}

// base itself unless something is there, else base-2, base-3 ...
QString FreeName(const QString& base) {
    QString name = base;
    for (int i = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++i) name = base + "-" + QString::number(i);
    return name;
}

}  // namespace

QString DefaultRecordsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + "/best-times.json";
}

RecordsFile::RecordsFile(QString path) : path_(std::move(path)) {}

std::vector<BestTime> RecordsFile::Load() {
    const std::optional<QString> file = UsableFile();
    return file ? Read(*file).value_or(std::vector<BestTime>()) : std::vector<BestTime>();
}

bool RecordsFile::Add(const BestTime& entry) {
    const std::optional<QString> file = UsableFile();
    std::optional<std::vector<BestTime>> records = file ? Read(*file) : std::nullopt;
    if (!records) return false;
    AddBestTime(*records, entry);
    return Write(*file, *records);
}

// The regular file the records live in: the path, or the file a link there leads to; a path where nothing is yet
// is used as it is. Anything else there (a folder, a FIFO, a device, a link to one of those or to nothing) is left
// alone, and none is given.
std::optional<QString> RecordsFile::UsableFile() {
    const QFileInfo info(path_);
    if (info.exists() && info.isFile()) return info.canonicalFilePath();
    if (!info.exists() && !info.isSymLink() && !path_.isEmpty()) return path_;
    Note(path_.isEmpty() ? "Best times are not kept: there is no folder for the game's data."
                         : "Best times are not kept: " + path_ + " is not a regular file.");
    return std::nullopt;
}

// What the file holds; an empty list once a damaged or unreadable file is set aside, none if it could not be.
std::optional<std::vector<BestTime>> RecordsFile::Read(const QString& file) {
    if (!QFileInfo::exists(file)) return std::vector<BestTime>();
    QFile input(file);
    const bool opened = input.open(QIODevice::ReadOnly);
    const QByteArray text = opened ? input.read(LargestRecordsFile + 1) : QByteArray();
    input.close();
    const std::optional<std::vector<BestTime>> records =
        opened && text.size() <= LargestRecordsFile ? ParseRecords(text) : std::nullopt;
    if (records) return records;
    // A new file is started only once the old one is safe under another name.
    if (!SetAside(file, opened ? "was damaged" : "could not be read")) return std::nullopt;
    Write(file, {});
    return std::vector<BestTime>();
}

bool RecordsFile::SetAside(const QString& file, const QString& what) {
    const QString aside = FreeName(file + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    if (!QFile::rename(file, aside)) {
        Note("The best times file " + file + " " + what + " and could not be set aside; no best times are kept.");
        return false;
    }
    Note("The best times file " + what + ". It was kept as " + aside + " and a new one started.");
    return true;
}

bool RecordsFile::Write(const QString& file, const std::vector<BestTime>& records) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile output(file);
    if (output.open(QIODevice::WriteOnly) && output.write(FormatRecords(records)) >= 0 && output.commit()) return true;
    Note("The best times could not be written to " + file + ".");
    return false;
}

QString RecordsFile::TakeProblems() {
    const QString problems = problems_.join(' ');
    problems_.clear();
    return problems;
}

void RecordsFile::Note(const QString& problem) {
    if (!problems_.contains(problem)) problems_.append(problem);
}

}  // namespace vexmere
