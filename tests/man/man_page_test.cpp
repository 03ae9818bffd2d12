// The game's manual page, as man renders it, against the program itself: every item of the window's menus
// where it is, every shortcut among the keys, and every file the game keeps. The items, shortcuts and files
// come from the window and the functions that name them, so an item added to the program fails here until
// the page names it.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "display_guard.h"
#include "history_file.h"
#include "main_window.h"
#include "records.h"
#include "settings.h"

namespace {

using namespace vexmere;

// The page as a reader sees it, in one line: man's plain text with its line breaks, hyphenations and runs of
// blanks undone.
QString RenderedPage() {
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("MANWIDTH", "200");
    man.setProcessEnvironment(environment);
    man.start(VEXMERE_MAN, {"-E", "UTF-8", "-l", VEXMERE_PAGE});
    if (!man.waitForFinished(60000) || man.exitCode() != 0) return {};
    QString text = QString::fromUtf8(man.readAllStandardOutput());
    text.replace(QChar(0x2212), '-');  // groff's minus sign for "\-"
    text.replace(QRegularExpression(QString(QChar(0x2010)) + "\n\\s*"), "");
    return text.simplified();
}

// The part of the page under one section heading, up to the next.
QString Section(const QString& page, const QString& heading) {
    static const QStringList headings = {"NAME",  "SYNOPSIS", "DESCRIPTION", "OPTIONS",     "KEYS",
                                         "MENUS", "FILES",    "ENVIRONMENT", "EXIT STATUS", "SEE ALSO"};
    const qsizetype start = page.indexOf(' ' + heading + ' ');
    if (start < 0) return {};
    qsizetype end = page.size();
    for (const QString& other : headings) {
        const qsizetype next = page.indexOf(' ' + other + ' ', start + heading.size() + 1);
        if (next > start && next < end) end = next;
    }
    return page.mid(start, end - start);
}

// True when text holds phrase as words of their own, not as part of longer ones.
bool Names(const QString& text, const QString& phrase) {
    const QString pattern = "(?<![\\w+])" + QRegularExpression::escape(phrase) + "(?![\\w+])";
    return QRegularExpression(pattern).match(text).hasMatch();
}

// A caption as the page writes it: no mnemonic marks, no ellipsis.
QString PlainCaption(const QAction& action) {
    QString caption;
    const QString text = action.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i == text.size()) break;
        caption += text[i];
    }
    if (caption.endsWith(QChar(0x2026))) caption.chop(1);
    if (caption.endsWith("...")) caption.chop(3);
    return caption;
}

struct MenuItem {
    QString path;  // "File > New"
    QStringList shortcuts;
};

void CollectItems(const QList<QAction*>& actions, const QString& menuPath, std::vector<MenuItem>& items) {
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        MenuItem item{menuPath + PlainCaption(*action), {}};
        for (const QKeySequence& shortcut : action->shortcuts())
            item.shortcuts << shortcut.toString(QKeySequence::PortableText);
        items.push_back(item);
        if (action->menu()) CollectItems(action->menu()->actions(), item.path + " > ", items);
    }
}

// The path as a reader of the page finds it: home written as ~.
QString AsThePageWritesIt(const QString& path) { return "~/" + QDir::home().relativeFilePath(path); }

class ManPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        page_ = RenderedPage();
        ASSERT_FALSE(page_.isEmpty()) << "man could not render " << VEXMERE_PAGE;
        store_ = std::make_unique<SettingsStore>(folder_.filePath("settings.ini"));
        window_ = std::make_unique<MainWindow>(*store_);
        CollectItems(window_->menuBar()->actions(), "", items_);
        ASSERT_FALSE(items_.empty());
    }

    QTemporaryDir folder_;
    QString page_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<MainWindow> window_;
    std::vector<MenuItem> items_;
};

TEST_F(ManPageTest, NamesEveryMenuItemWithItsMenu) {
    for (const MenuItem& item : items_) EXPECT_TRUE(Names(page_, item.path)) << item.path.toStdString();
}

TEST_F(ManPageTest, NamesEveryShortcutAmongTheKeys) {
    const QString keys = Section(page_, "KEYS");
    ASSERT_FALSE(keys.isEmpty());
    for (const MenuItem& item : items_)
        for (const QString& shortcut : item.shortcuts)
            EXPECT_TRUE(Names(keys, shortcut)) << shortcut.toStdString() << " of " << item.path.toStdString();
}

TEST_F(ManPageTest, NamesEveryFileTheGameKeeps) {
    const QString files = Section(page_, "FILES");
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : {DefaultSettingsPath(), DefaultRecordsPath(), DefaultHistoryPath()}) {
        const QString written = AsThePageWritesIt(path);
        EXPECT_TRUE(Names(files, written)) << written.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // The files under a home of the test's own, where no XDG variable moves them.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    // The application as the game starts it, named as the game names it.
    const std::unique_ptr<QApplication> app = vexmere::StartApplication(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
