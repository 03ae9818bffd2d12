// A folder of its own for a test of one of the game's kept files (the best times, the mazes left), and the means to
// write, read and list what is in it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace vexmere::testing {

class KeptFileTest : public ::testing::Test {
protected:
    explicit KeptFileTest(QString name) : name_(std::move(name)) {}

    QString FilePath() const { return dir.filePath(name_); }
    static void WriteText(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray ReadText(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The files set aside next to the kept file.
    QStringList SetAside() const { return QDir(dir.path()).entryList({name_ + ".damaged-*"}, QDir::Files); }
    static QStringList FilesIn(const QString& folder) {
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }

    // Puts each kind of file other than a regular one in the kept file's place in turn (a FIFO, a folder, and links
    // to a device, a folder and nothing) and lets the owner use it, which returns the problems it tells of. Checks
    // that nothing was written in its place or through it, nothing set aside, and that it is called no regular file.
    void ExpectOnlyARegularFileIsUsed(const std::function<QString()>& use);

    QTemporaryDir dir;

private:
    QString name_;
};

}  // namespace vexmere::testing
