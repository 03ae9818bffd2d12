// Every text the windows, menus and dialogs show goes through Qt's translations: under a translation that marks
// whatever it translates, no text of ours is left without the mark. In every language the game ships, every text
// is translated and fits its control, counts take the language's plural forms, and right to left the controls
// mirror while the maze does not.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "best_times_dialog.h"
#include "game_texts.h"
#include "help_window.h"
#include "history_file.h"
#include "main_window.h"
#include "maze_code_dialog.h"
#include "maze_export.h"
#include "maze_plan.h"
#include "modal_watch.h"
#include "params_dialog.h"
#include "plan_painter.h"
#include "records.h"
#include "settings.h"
#include "splash_about.h"
#include "track_colours_dialog.h"
#include "translations.h"
#include "window_drive.h"
#include "window_parts.h"

// The languages in the names of the tests' failures.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace vexmere {
namespace {

const QString Mark = QStringLiteral("\u27E6");

// A text as the game asks for its translation.
struct AskedText {
    std::string context, source, disambiguation;
    int n;
    auto operator<=>(const AskedText&) const = default;
};

// A translation into a language that only marks each text, and keeps what it was asked for.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        if (!sourceText || !*sourceText) return {};
        asked.insert({context, sourceText, disambiguation ? disambiguation : "", n});
        return Mark + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }

    mutable std::set<AskedText> asked;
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

// ---- The texts a window shows, and every window there is ---------------------------------------

// A text as it stands: where, on which control, in which role.
struct ShownText {
    std::string where;
    QString text;
};

// The widget and its children, but for the menu of the menu bar's extension button, which holds copies of the
// menus the bar had no room for when it last laid itself out.
QList<const QWidget*> WidgetsOf(const QWidget& widget) {
    const auto* extension = widget.findChild<QToolButton*>("qt_menubar_ext_button");
    QList<const QWidget*> widgets{&widget};
    for (const QWidget* child : widget.findChildren<QWidget*>())
        if (!extension || child != extension->menu()) widgets.append(child);
    return widgets;
}

std::vector<ShownText> TextsOf(const QWidget& widget, const QString& where) {
    std::vector<ShownText> texts;
    const auto add = [&](const QString& text, const QObject& owner, const char* what) {
        texts.push_back({where.toStdString() + ": " + owner.objectName().toStdString() + " " + what, text});
    };
    if (widget.isWindow()) add(widget.windowTitle(), widget, "title");
    for (const QWidget* w : WidgetsOf(widget)) {
        add(w->toolTip(), *w, "tooltip");
        if (const auto* label = qobject_cast<const QLabel*>(w)) add(label->text(), *label, "text");
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(button->text(), *button, "text");
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) add(edit->placeholderText(), *edit, "placeholder");
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            add(box->placeholderText(), *box, "placeholder");
            for (int i = 0; i < box->count(); ++i) add(box->itemText(i), *box, "item");
        }
        if (const auto* table = qobject_cast<const QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                add(table->horizontalHeaderItem(i)->text(), *table, "header");
        if (const auto* menu = qobject_cast<const QMenu*>(w)) add(menu->title(), *menu, "title");
        for (const QAction* action : w->actions()) {
            if (action->isSeparator()) continue;
            add(action->text(), *action, "caption");
            add(action->toolTip(), *action, "tooltip");
        }
    }
    return texts;
}

// What the picture tells assistive technology, in every state, for both styles' directions all open and none.
std::vector<QString> EverySituationTold() {
    std::vector<QString> told{DescribeSituation({PlayState::Walking, false, {}, 0, 0}, RoomStyle::Hex)};
    for (const RoomStyle style : {RoomStyle::Hex, RoomStyle::Square})
        for (const PlayState state : {PlayState::Walking, PlayState::Paused, PlayState::Solved,
                                      PlayState::SolutionShown, PlayState::SolvedAndShown})
            for (const unsigned open : {0u, 0x3Fu})
                told.push_back(DescribeSituation({state, true, {1, 1}, open, 3}, style));
    return told;
}

// What the best times and undo history files tell of themselves, damaged and with a folder in their place.
std::vector<QString> EveryFileProblem() {
    QTemporaryDir folder;
    const QString damaged = folder.filePath("damaged.json");
    const QString notAFile = folder.filePath("folder");
    QDir().mkdir(notAFile);
    // Each file sets the damaged one aside, so it is written anew for the next.
    const auto writeDamaged = [&] {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
    };
    std::vector<QString> problems;
    for (const QString& path : {damaged, notAFile}) {
        writeDamaged();
        RecordsFile records(path);
        records.Load();
        problems.push_back(records.TakeProblems());
        writeDamaged();
        HistoryFile history(path);
        history.Load();
        problems.push_back(history.TakeProblems());
    }
    return problems;
}

// The texts the game names: the status line's, what the picture tells, the reasons a code is refused, and the
// kept files' problems.
std::vector<ShownText> GameTexts() {
    std::vector<ShownText> texts;
    for (const QString& problem : EveryFileProblem()) texts.push_back({"file problem", problem});
    for (const GameText& text : EveryStatusText()) texts.push_back({"status line", TextOf(text)});
    for (const QString& told : EverySituationTold()) texts.push_back({"situation told", told});
    for (const CodeProblem problem : {CodeProblem::NoCode, CodeProblem::TooManyRooms, CodeProblem::TooNarrow})
        for (const CodeFault fault : {CodeFault::Form, CodeFault::HexCounts, CodeFault::SquareCounts}) {
            CodeCheck check;
            check.Problem = problem;
            check.Fault = fault;
            check.MostColumns = 23;
            check.MostRows = 12;
            texts.push_back({"refused code", ProblemOf(check)});
        }
    return texts;
}

using Look = std::function<void(QWidget&, const QString& where)>;

void ShowAndLook(QWidget& window, const QString& where, const Look& look) {
    window.show();
    QCoreApplication::processEvents();
    look(window, where);
}

// An undo history holding a maze left in an earlier run, of more rooms than the window can show.
void WriteHistoryOfAMazeTooLarge(const QString& path) {
    QFile history(path);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"({"undoHistory": [{"leftBy": "exit", "code": "S16383x2-00000001", "track": [1, 1, 3, 1], )"
                  R"("backedOut": [], "seconds": 1, "solutionSeen": false, "hintTaken": false}]})");
}

// Opens every window, menu and dialog of the game in turn, each shown, and lets look at it. A window or dialog that
// the game gains belongs here.
void OpenEveryWindow(SettingsStore& store, const Look& look) {
    {
        QTemporaryDir folder;
        MainWindow window(
            store, [] { return 45296.52f; }, 0.0);
        window.endProgram = [] {};
        window.historyPath = folder.filePath("undo-history.json");
        WriteHistoryOfAMazeTooLarge(window.historyPath);
        window.Form_Load();
        testing::DrawWindowToEnd(window);
        look(window, "main window");
        // The challenge, the hint's question and the refused maze brought back.
        for (const char* item : {"mnuHelpChellenge", "mnuHint", "mnuUndo"}) {
            const testing::ModalWatch<QMessageBox> message([&](QMessageBox& box) {
                look(box, QString("message box of ") + item);
                box.reject();
            });
            MenuItem(window, item)->trigger();
            EXPECT_TRUE(message.Acted()) << item;
        }
        MenuItem(window, "mnuHelpContents")->trigger();
        auto* help = window.findChild<HelpWindow*>("HelpWindow");
        ASSERT_NE(help, nullptr);
        ShowAndLook(*help, "help window", look);
        const testing::ModalWatch<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
            look(*testing::Child<QComboBox>(dialog, "pagesChoice"), "print preview");
            dialog.reject();
        });
        MenuItem(window, "mnuPrint")->trigger();
        EXPECT_TRUE(preview.Acted());
        window.close();
    }
    const MazeView view;
    ParamsDialog parameters(view.Params);
    ShowAndLook(parameters, "parameters", look);
    TrackColoursDialog colours(view);
    ShowAndLook(colours, "track colours", look);
    MazeCodeDialog code("S15x9-00001234", [](const QString&) { return QString(); });
    ShowAndLook(code, "maze code", look);
    MazeCodeDialog refused("S500x9-00001234", [](const QString& text) {
        CodeCheck check;
        check.Problem = CodeProblem::TooManyRooms;
        check.Text = text.toStdString();
        check.MostColumns = 23;
        check.MostRows = 12;
        return ProblemOf(check);
    });
    refused.show();
    refused.accept();
    ShowAndLook(refused, "maze code refused", look);
    BestTimesDialog times({{"S15x9-00001234", 12300, 1767225600000}}, MazeShape{RoomStyle::Square, 15, 9}, {});
    ShowAndLook(times, "best times", look);
    QTemporaryDir notAFile;
    RecordsFile records(notAFile.path());
    records.Load();
    BestTimesDialog noTimes({}, MazeShape{RoomStyle::Hex, 9, 4}, records.TakeProblems());
    ShowAndLook(noTimes, "best times without times", look);
    ExportDialog exportChoice(true);
    ShowAndLook(exportChoice, "export", look);
    AboutWindow about;
    ShowAndLook(about, "about", look);
    auto* splash = new SplashWindow([] {});
    ShowAndLook(*splash, "splash", look);
    splash->close();
}

// ---- Marked texts --------------------------------------------------------------------------------

class TranslationTest : public ::testing::Test {
protected:
    TranslationTest() { QCoreApplication::installTranslator(&translator); }
    ~TranslationTest() override { QCoreApplication::removeTranslator(&translator); }

    static void ExpectMarked(const std::vector<ShownText>& texts) {
        for (const ShownText& shown : texts)
            if (!NeedsNoTranslation(shown.text)) {
                EXPECT_TRUE(shown.text.startsWith(Mark)) << shown.where << " \"" << shown.text.toStdString() << '"';
            }
    }

    MarkingTranslator translator;
    QTemporaryDir folder;
    SettingsStore store{folder.filePath("settings.ini")};
};

TEST_F(TranslationTest, EveryWindowMenuAndDialog) {
    int windows = 0;
    OpenEveryWindow(store, [&](QWidget& window, const QString& where) {
        ++windows;
        ExpectMarked(TextsOf(window, where));
    });
    EXPECT_GE(windows, 12);
}

// A text asked for that lupdate cannot find in the sources would stay English in every language: each text of ours
// that the windows and the game's texts ask for is one a shipped translation holds. Qt's own contexts are Qt's.
TEST_F(TranslationTest, EveryTextAskedForIsOneTheTranslationsHold) {
    OpenEveryWindow(store, [](QWidget&, const QString&) {});
    GameTexts();
    QTranslator german;
    ASSERT_TRUE(german.load("vexmere_de", VEXMERE_BUILD_TRANSLATIONS));
    static const QRegularExpression qtContext("^Q[A-Z]");
    int ours = 0;
    for (const AskedText& text : translator.asked) {
        if (qtContext.match(QString::fromStdString(text.context)).hasMatch()) continue;
        ++ours;
        EXPECT_FALSE(
            german.translate(text.context.c_str(), text.source.c_str(), text.disambiguation.c_str(), text.n).isEmpty())
            << text.context << ": \"" << text.source << '"';
    }
    EXPECT_GT(ours, 100);
}

TEST_F(TranslationTest, TheStatusLineWhatThePictureTellsAndTheReasonsForARefusedCode) {
    ExpectMarked(GameTexts());
    // The ways open are named one by one, and joined, each through the translation.
    for (const RoomStyle style : {RoomStyle::Hex, RoomStyle::Square}) {
        const QString told = DescribeSituation({PlayState::Walking, true, {1, 1}, 0x3Fu, 3}, style);
        const int ways = style == RoomStyle::Hex ? 6 : 4;
        EXPECT_EQ(told.count(Mark), 1 + ways + (ways - 1)) << told.toStdString();
    }
}

// ---- Every shipped language ----------------------------------------------------------------------

// English, the texts as written, and each language the game ships, as its translations' files name it.
std::vector<QString> LanguagesToCheck() {
    std::vector<QString> languages{"en"};
    for (const QString& language : QString(VEXMERE_LANGUAGES).split(' ')) languages.push_back(language);
    return languages;
}

// Words a language writes as English does, which its translation rightly keeps: the program's name, and the
// loanwords and cognates of the language ("%1" stands for a number the text opens with).
bool SameInLanguage(const QString& language, const QString& text) {
    static const std::map<QString, std::set<QString>> same{
        {"cs", {"OK", "Export"}},
        {"de", {"OK", "Code", "Version 2.1", "&Pause", "Pause"}},
        {"es", {"OK", "&No"}},
        {"fr", {"OK", "Code", "Version 2.1", "version 2.1", "&Options", "Options", "&Style", "Style", "Pause"}},
        {"it", {"OK", "&File", "File", "&No"}},
        {"ja", {"OK"}},
        {"nl", {"OK", "Code", "Parameters", "&Parameters…", "Parameters…", "%1 inch"}},
        {"pl", {"OK"}},
        {"pt_BR", {"OK"}},
        {"ru", {"OK"}},
        {"sv", {"OK", "Version 2.1", "version 2.1"}},
    };
    if (text == "Vexmere") return true;
    static const QRegularExpression number(R"(^\d+([.,]\d+)?)");
    const QString form = QString(text).replace(number, "%1");
    const auto words = same.find(language);
    return words != same.end() && words->second.count(form) > 0;
}

// A text as drawn: a mnemonic's mark is not.
QString Drawn(QString text) { return text.replace("&&", "\x01").remove('&').replace('\x01', '&'); }

// Each shown label, button, list and header of the window shows its text whole.
void ExpectFits(const QWidget& window, const QString& where) {
    for (const QWidget* w : WidgetsOf(window)) {
        if (!w->isVisible()) continue;
        const auto at = [&](const QString& text) {
            return where.toStdString() + ": " + w->metaObject()->className() + " " + w->objectName().toStdString() +
                   " \"" + text.toStdString() + '"';
        };
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            const QFontMetrics& metrics = label->fontMetrics();
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << at(label->text());
            } else {
                const QString drawn = label->buddy() ? Drawn(label->text()) : label->text();
                EXPECT_LE(metrics.horizontalAdvance(drawn), room.width()) << at(drawn);
                EXPECT_LE(metrics.height(), room.height()) << at(drawn);
            }
        }
        const auto* tool = qobject_cast<const QToolButton*>(w);
        if (const auto* button = qobject_cast<const QAbstractButton*>(w);
            button && !button->text().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << at(button->text());
        }
        if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << at(box->currentText());
        }
        if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            const QHeaderView& header = *table->horizontalHeader();
            for (int i = 0; i < table->columnCount(); ++i) {
                EXPECT_GE(header.sectionSize(i), header.sectionSizeHint(i))
                    << at(table->horizontalHeaderItem(i)->text());
            }
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
            for (QAction* menu : bar->actions()) {
                EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << at(menu->text());
            }
        }
    }
    if (const auto* main = qobject_cast<const MainWindow*>(&window)) {
        const QLabel& status = *Label1(*main);
        for (const GameText& text : EveryStatusText()) {
            EXPECT_LE(status.fontMetrics().horizontalAdvance(TextOf(text)), status.contentsRect().width())
                << where.toStdString() << ": status line \"" << TextOf(text).toStdString() << '"';
        }
    }
}

// Alt and a letter reach one item in every menu, in every language: Qt's underlined letter, or the "(&X)" that
// Japanese and Chinese add after the word.
void ExpectUniqueMnemonics(const MainWindow& window, const QString& language) {
    std::vector<QMenu*> menus;
    for (QAction* action : window.menuBar()->actions()) menus.push_back(action->menu());
    for (std::size_t i = 0; i < menus.size(); ++i)
        for (QAction* action : menus[i]->actions())
            if (action->menu()) menus.push_back(action->menu());
    const auto expectUnique = [&](const QList<QAction*>& actions, const QString& where) {
        std::set<QChar> seen;
        for (const QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible()) continue;
            const QString at = action->text() + " in " + where + " (" + language + ")";
            const qsizetype mark = action->text().indexOf('&');
            ASSERT_GE(mark, 0) << at.toStdString();
            const QChar letter = action->text().at(mark + 1).toLower();
            EXPECT_TRUE(seen.insert(letter).second) << at.toStdString();
        }
    };
    expectUnique(window.menuBar()->actions(), "the menu bar");
    for (const QMenu* menu : menus) expectUnique(menu->actions(), menu->title());
}

// What every window shows, and the texts the game names.
std::vector<ShownText> AllTexts(SettingsStore& store) {
    std::vector<ShownText> texts = GameTexts();
    OpenEveryWindow(store, [&](QWidget& window, const QString& where) {
        const std::vector<ShownText> shown = TextsOf(window, where);
        texts.insert(texts.end(), shown.begin(), shown.end());
    });
    return texts;
}

class ShippedLanguage : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Install()); }

    void Install() {
        translations = std::make_unique<Translations>(QStringList{GetParam()}, QStringList{VEXMERE_BUILD_TRANSLATIONS});
        ASSERT_EQ(translations->Language(), GetParam() == "en" ? QString() : GetParam());
    }

    QTemporaryDir folder;
    SettingsStore store{folder.filePath("settings.ini")};
    std::unique_ptr<Translations> translations;
};

TEST_P(ShippedLanguage, EveryTextIsTranslated) {
    // The texts as written, with no translation installed, then in the language.
    translations.reset();
    const std::vector<ShownText> english = AllTexts(store);
    ASSERT_NO_FATAL_FAILURE(Install());
    const std::vector<ShownText> texts = AllTexts(store);
    ASSERT_EQ(texts.size(), english.size());
    if (GetParam() == "en") return;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text == english[i].text && !NeedsNoTranslation(texts[i].text) &&
            !SameInLanguage(GetParam(), texts[i].text))
            ADD_FAILURE() << texts[i].where << " is English: \"" << texts[i].text.toStdString() << '"';
}

TEST_P(ShippedLanguage, EveryTextFitsItsControl) { OpenEveryWindow(store, ExpectFits); }

TEST_P(ShippedLanguage, MnemonicsAreUniqueInEveryMenu) {
    OpenEveryWindow(store, [&](QWidget& window, const QString&) {
        if (const auto* main = qobject_cast<const MainWindow*>(&window)) ExpectUniqueMnemonics(*main, GetParam());
    });
}

// The help speaks the language of the menus it names.
TEST_P(ShippedLanguage, TheHelpIsThePageOfItsLanguage) {
    const QString language = GetParam() == "en" ? QString() : GetParam();
    const QString page = language.isEmpty() ? ":/help/help.html" : ":/help/help_" + language + ".html";
    ASSERT_EQ(HelpPage().toStdString(), page.toStdString());
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString tag = language.isEmpty() ? "en" : QString(language).replace('_', '-');
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QString("<html lang=\"%1\"").arg(tag))) << tag.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, ::testing::ValuesIn(LanguagesToCheck()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST(TranslatedCounts, EachLanguageTakesItsOwnPluralForms) {
    struct Case {
        const char* language;
        int count;
        const char* completion;  // a part of the completion message
        const char* columns;     // the plan's count of columns
    };
    const Case cases[] = {
        {"de", 1, "in 1 Sekunde ", "1 Spalte"},
        {"de", 2, "in 2 Sekunden ", "2 Spalten"},
        {"fr", 0, "en 0 seconde.", "0 colonne"},
        {"fr", 2, "en 2 secondes.", "2 colonnes"},
        {"pl", 1, "w 1 sekundę.", "1 kolumna"},
        {"pl", 3, "w 3 sekundy.", "3 kolumny"},
        {"pl", 12, "w 12 sekund.", "12 kolumn"},
        {"pl", 22, "w 22 sekundy.", "22 kolumny"},
        {"pl", 25, "w 25 sekund.", "25 kolumn"},
        {"cs", 1, "za 1 sekundu.", "1 sloupec"},
        {"cs", 4, "za 4 sekundy.", "4 sloupce"},
        {"cs", 5, "za 5 sekund.", "5 sloupců"},
        {"ru", 1, "за 1 секунду.", "1 столбец"},
        {"ru", 21, "за 21 секунду.", "21 столбец"},
        {"ru", 3, "за 3 секунды.", "3 столбца"},
        {"ru", 11, "за 11 секунд.", "11 столбцов"},
        {"he", 1, "תוך שנייה אחת.", "עמודה אחת"},
        {"he", 2, "תוך 2 שניות.", "2 עמודות"},
        {"ja", 1, "1 秒で", "1 列"},
        {"zh_CN", 7, "用 7 秒", "7 列"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        const Translations translations({c.language}, {VEXMERE_BUILD_TRANSLATIONS});
        const QString completion = TextOf({TextId::Completion, c.count});
        EXPECT_NE(completion.indexOf(QString::fromUtf8(c.completion)), -1) << completion.toStdString();
        EXPECT_EQ(QCoreApplication::translate("MazePlan", "%n columns", nullptr, c.count),
                  QString::fromUtf8(c.columns));
    }
}

// ---- Right to left -------------------------------------------------------------------------------

// What a window shows of the maze and does with its keys, and the plan of its maze.
struct MazeSeen {
    QImage canvas, picture;
    std::vector<std::pair<std::int32_t, std::int32_t>> walk;  // the room after each key
    MazePlan plan;
};

MazeSeen SeeTheMaze(SettingsStore& store, const std::function<void(const MainWindow&)>& inspect) {
    const QTemporaryDir folder;
    MainWindow window(
        store, [] { return 45296.52f; }, 0.0);
    window.endProgram = [] {};
    window.beepSound = [] {};
    window.historyPath = folder.filePath("undo-history.json");
    window.Form_Load();
    testing::DrawWindowToEnd(window);
    inspect(window);
    const BuiltMaze& maze = window.View().Built;
    MazeSeen seen{Picture1(window)->Canvas().Image(),
                  Picture1(window)->grab().toImage(),
                  {},
                  PlanMaze(maze.Maze, maze.Style, maze.LastSearch.Counter, true)};
    Picture1(window)->setFocus();
    for (const int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up,
                          Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Picture1(window), &press);
        seen.walk.emplace_back(window.View().Play.UserX, window.View().Play.UserY);
    }
    window.close();
    return seen;
}

// The maze's part of its plan on a page: all but the footer's band at the bottom.
QImage PlanPage(const MazePlan& plan) {
    QImage page(700, 500, QImage::Format_RGB32);
    QPainter painter(&page);
    PaintPlan(painter, plan, QRectF(page.rect()));
    painter.end();
    return page.copy(0, 0, page.width(), page.height() - 60);
}

TEST(RightToLeft, TheControlsMirrorWhileTheMazeItsKeysAndItsPlanStayAsTheyAre) {
    QTemporaryDir folder;
    SettingsStore store(folder.filePath("settings.ini"));
    const MazeSeen english = SeeTheMaze(store, [](const MainWindow& window) {
        EXPECT_EQ(testing::Child<QFrame>(window, "Frame1")->x(), 0);
        EXPECT_GT(VScroll1(window)->x(), Picture1(window)->x());
    });
    const QImage englishPlan = PlanPage(english.plan);
    ASSERT_NE(std::set(english.walk.begin(), english.walk.end()).size(), 1u) << "the keys walk somewhere";

    const Translations hebrew({"he"}, {VEXMERE_BUILD_TRANSLATIONS});
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const MazeSeen mirrored = SeeTheMaze(store, [](const MainWindow& window) {
        const QWidget& inner = *window.centralWidget();
        const QWidget& toolbar = *testing::Child<QFrame>(window, "Frame1");
        EXPECT_EQ(toolbar.x() + toolbar.width(), inner.width()) << "the toolbar stands on the right";
        EXPECT_GT(Button(window, "btnNew")->x(), Button(window, "btnSolve")->x());
        EXPECT_LT(VScroll1(window)->x(), Picture1(window)->x()) << "the tilt on the left";
        EXPECT_LT(Label2(window)->x(), Label1(window)->x()) << "the readout on the left";
        EXPECT_EQ(Label1(window)->x() + Label1(window)->width(), inner.width());
    });
    EXPECT_EQ(mirrored.canvas, english.canvas) << "the maze is drawn as it is";
    EXPECT_EQ(mirrored.picture, english.picture) << "and shown as it is";
    EXPECT_EQ(mirrored.walk, english.walk) << "its keys walk the same way";
    EXPECT_EQ(PlanPage(mirrored.plan), englishPlan) << "and its plan prints as it is";
}

}  // namespace
}  // namespace vexmere
