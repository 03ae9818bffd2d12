// Every text the windows, menus and dialogs show goes through Qt's translations: under a translation that marks
// whatever it translates, no text of ours is left without the mark.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "best_times_dialog.h"
#include "game_texts.h"
#include "help_window.h"
#include "main_window.h"
#include "maze_code_dialog.h"
#include "maze_export.h"
#include "modal_watch.h"
#include "params_dialog.h"
#include "settings.h"
#include "splash_about.h"
#include "track_colours_dialog.h"
#include "window_drive.h"

namespace vexmere {
namespace {

const QString Mark = QStringLiteral("\u27E6");

// A translation into a language that only marks each text.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return sourceText && *sourceText ? Mark + QString::fromUtf8(sourceText) : QString();
    }
    bool isEmpty() const override { return false; }
};

// Texts that are no words: numbers and angles, maze codes and colour codes, and the contacts' names.
bool NeedsNoTranslation(const QString& text) {
    static const QRegularExpression wordless(R"(^[\d\s.,:°×()-]*$)");
    static const QRegularExpression code(R"(^([HS]\d+x\d+-\d{8}|#[0-9A-F]{6})$)");
    if (text.isEmpty() || wordless.match(text).hasMatch() || code.match(text).hasMatch()) return true;
    for (const shell_text::Contact& contact : shell_text::Contacts)
        if (text == QString::fromUtf8(contact.name)) return true;
    return false;
}

class TranslationTest : public ::testing::Test {
protected:
    TranslationTest() { QCoreApplication::installTranslator(&translator); }
    ~TranslationTest() override { QCoreApplication::removeTranslator(&translator); }

    // Every unmarked text of the widget and its children, with where it stands.
    static void ExpectMarked(const QWidget& widget, const QString& where) {
        const auto expect = [&](const QString& text, const QObject& owner, const char* what) {
            if (NeedsNoTranslation(text)) return;
            EXPECT_TRUE(text.startsWith(Mark)) << where.toStdString() << ": " << owner.objectName().toStdString() << " "
                                               << what << " \"" << text.toStdString() << '"';
        };
        if (widget.isWindow()) expect(widget.windowTitle(), widget, "title");
        QList<const QWidget*> widgets{&widget};
        for (const QWidget* child : widget.findChildren<QWidget*>()) widgets.append(child);
        for (const QWidget* w : widgets) {
            expect(w->toolTip(), *w, "tooltip");
            if (const auto* label = qobject_cast<const QLabel*>(w)) expect(label->text(), *label, "text");
            if (const auto* button = qobject_cast<const QAbstractButton*>(w)) expect(button->text(), *button, "text");
            if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                expect(edit->placeholderText(), *edit, "placeholder");
            if (const auto* box = qobject_cast<const QComboBox*>(w)) {
                expect(box->placeholderText(), *box, "placeholder");
                for (int i = 0; i < box->count(); ++i) expect(box->itemText(i), *box, "item");
            }
            if (const auto* table = qobject_cast<const QTableWidget*>(w))
                for (int i = 0; i < table->columnCount(); ++i)
                    expect(table->horizontalHeaderItem(i)->text(), *table, "header");
            if (const auto* menu = qobject_cast<const QMenu*>(w)) expect(menu->title(), *menu, "title");
            for (const QAction* action : w->actions()) {
                if (action->isSeparator()) continue;
                expect(action->text(), *action, "caption");
                expect(action->toolTip(), *action, "tooltip");
            }
        }
    }

    // A new main window, drawn to the end under the marking translation.
    MainWindow& OpenWindow() {
        window = std::make_unique<MainWindow>(
            store, [] { return 45296.52f; }, 0.0);
        window->endProgram = [] {};
        window->historyPath = folder.filePath("undo-history.json");
        window->Form_Load();
        testing::DrawWindowToEnd(*window);
        return *window;
    }

    MarkingTranslator translator;
    QTemporaryDir folder;
    SettingsStore store{folder.filePath("settings.ini")};
    std::unique_ptr<MainWindow> window;
};

TEST_F(TranslationTest, TheMainWindowItsMenusAndItsStatusLine) {
    MainWindow& window = OpenWindow();
    ExpectMarked(window, "main window");
    for (const QAction* menu : window.menuBar()->actions()) ExpectMarked(*menu->menu(), "menu");
    for (const GameText text :
         {GameText{TextId::TooSmall}, GameText{TextId::HexInstructions}, GameText{TextId::SquareInstructions},
          GameText{TextId::Completion, 12}, GameText{TextId::CompletionUnrecordedSolution, 3},
          GameText{TextId::CompletionUnrecordedHint, 4}, GameText{TextId::Solved}, GameText{TextId::Paused}})
        EXPECT_TRUE(TextOf(text).startsWith(Mark)) << TextOf(text).toStdString();
    // What the picture tells assistive technology, in every state and for both styles' directions.
    for (const RoomStyle style : {RoomStyle::Hex, RoomStyle::Square})
        for (const PlayState state : {PlayState::Walking, PlayState::Paused, PlayState::Solved,
                                      PlayState::SolutionShown, PlayState::SolvedAndShown})
            for (const unsigned open : {0u, 0x3Fu}) {
                const QString told = DescribeSituation({state, true, {1, 1}, open, 3}, style);
                EXPECT_TRUE(told.startsWith(Mark)) << told.toStdString();
                if (state == PlayState::Walking && open != 0) {
                    const int ways = style == RoomStyle::Hex ? 6 : 4;
                    EXPECT_EQ(told.count(Mark), 1 + ways + (ways - 1))
                        << "the sentence, each way and each comma: " << told.toStdString();
                }
            }
    EXPECT_TRUE(DescribeSituation({PlayState::Walking, false, {}, 0, 0}, RoomStyle::Hex).startsWith(Mark));
    for (const CodeProblem problem : {CodeProblem::NoCode, CodeProblem::TooManyRooms, CodeProblem::TooNarrow}) {
        CodeCheck check;
        check.Problem = problem;
        check.Fault = CodeFault::HexCounts;
        EXPECT_TRUE(ProblemOf(check).startsWith(Mark)) << ProblemOf(check).toStdString();
    }
    window.close();
}

TEST_F(TranslationTest, EveryDialog) {
    const MazeView view;
    ParamsDialog parameters(view.Params);
    ExpectMarked(parameters, "parameters");
    TrackColoursDialog colours(view);
    ExpectMarked(colours, "track colours");
    MazeCodeDialog code("S15x9-00001234", [](const QString&) { return QString(); });
    ExpectMarked(code, "maze code");
    BestTimesDialog times({{"S15x9-00001234", 12300, 1767225600000}}, std::nullopt, QString());
    ExpectMarked(times, "best times");
    BestTimesDialog noTimes({}, MazeShape{RoomStyle::Hex, 9, 4}, Mark + "a problem of the records file");
    ExpectMarked(noTimes, "best times without times");
    ExportDialog exportChoice(true);
    ExpectMarked(exportChoice, "export");
    AboutWindow about;
    ExpectMarked(about, "about");
    HelpWindow help;
    ExpectMarked(help, "help");
    auto* splash = new SplashWindow([] {});
    ExpectMarked(*splash, "splash");
    splash->close();
}

TEST_F(TranslationTest, TheMessageBoxesOfTheMainWindow) {
    // A maze left in an earlier run, of more rooms than the window can show.
    QFile history(folder.filePath("undo-history.json"));
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"({"undoHistory": [{"leftBy": "exit", "code": "S16383x2-00000001", "track": [1, 1, 3, 1], )"
                  R"("backedOut": [], "seconds": 1, "solutionSeen": false, "hintTaken": false}]})");
    history.close();
    MainWindow& window = OpenWindow();
    ExpectMarked(*window.menuBar()->actions().front()->menu(), "the File menu with a maze to bring back");
    for (const char* item : {"mnuHelpChellenge", "mnuHint", "mnuUndo"}) {
        SCOPED_TRACE(item);
        int shown = 0;
        const testing::ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
            ++shown;
            ExpectMarked(box, "message box");
            box.reject();
        });
        window.findChild<QAction*>(item)->trigger();
        EXPECT_EQ(shown, 1);
    }
    window.close();
}

TEST_F(TranslationTest, TheHelpWindowOfTheMainWindow) {
    MainWindow& window = OpenWindow();
    window.findChild<QAction*>("mnuHelpContents")->trigger();
    const auto* help = window.findChild<HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    ExpectMarked(*help, "help window");
    window.close();
}

}  // namespace
}  // namespace vexmere
