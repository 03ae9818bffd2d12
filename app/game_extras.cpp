// The File menu's maze codes, best times and pause, acting on the main window.
#include "game_extras.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

#include "best_times_dialog.h"
#include "honest_play.h"
#include "main_window.h"
#include "maze_code_dialog.h"
#include "maze_codes.h"
#include "picture_widget.h"

namespace vexmere {

// Each menu item is made in the initialiser list and connected in the body. The window is also the
// QObject parent, so it deletes this object, and window_ does not outlive what it refers to.
GameExtras::GameExtras(MainWindow& window)
    : QObject(&window), window_(window), copyCode_(window.AddFileItem("Cop&y Maze Code", QKeySequence("Ctrl+C"))),
      openCode_(window.AddFileItem("&Open Maze Code…", QKeySequence("Ctrl+O"))),
      bestTimes_(window.AddFileItem("&Best Times…")), pause_(window.AddFileItem("&Pause", QKeySequence(Qt::Key_P))) {
    // setShortcuts replaces the whole list, so P has to be named again beside the Pause key or it
    // would stop working.
    pause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(copyCode_, &QAction::triggered, this, &GameExtras::CopyMazeCode);
    connect(openCode_, &QAction::triggered, this, &GameExtras::OpenMazeCodeDialog);
    connect(bestTimes_, &QAction::triggered, this, &GameExtras::ShowBestTimes);
    connect(pause_, &QAction::triggered, this, &GameExtras::TogglePauseItem);
}

// Milliseconds are rounded from the seconds, 7.0004 giving 7000. After a failed Add the problems
// are taken straight away, not when the timer fires, so the box shows those of this attempt.
void GameExtras::RecordBestTime(const MazeCode& code, double seconds) {
    if (records_.Add({FormatMazeCode(code), std::llround(seconds * 1000), QDateTime::currentMSecsSinceEpoch()})) return;
    // Shown once the step that finished the maze is done, which a modal loop would otherwise interrupt.
    QTimer::singleShot(0, this, [this, problems = records_.TakeProblems()] {
        QMessageBox::warning(&window_, tr("Best Times"), problems);
    });
}

void GameExtras::CopyMazeCode() {
    const QString code = CodeOnScreen();
    if (!code.isEmpty()) QGuiApplication::clipboard()->setText(code);
}

void GameExtras::OpenMazeCodeDialog() {
    // The dialog gets this function to judge a text: it returns the reason a code cannot be
    // opened, checked against the view and picture as they are at the time of the call.
    const auto problem = [this](const QString& text) {
        return QString::fromStdString(CheckMazeCode(text.toStdString(), window_.View(), window_.Picture()).Problem);
    };
    MazeCodeDialog dialog(CodeOnScreen(), problem, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // Checked again after the dialog closes, since it returns text while OpenCode needs the parsed
    // code. If the check yields none, the maze on screen stays.
    const CodeCheck check = CheckMazeCode(dialog.Code().toStdString(), window_.View(), window_.Picture());
    if (check.Code) OpenCode(*check.Code);
}

void GameExtras::ShowBestTimes() {
    // Loading is a separate statement so that it surely happens before TakeProblems; as arguments
    // of one call, the two could run in either order.
    const std::vector<BestTime> records = records_.Load();
    BestTimesDialog dialog(records, ShapeOnScreen(), records_.TakeProblems(), &window_);
    // The dialog is accepted only through its Play Again, which has stored a code by then. Close
    // rejects it and leaves the maze alone.
    if (dialog.exec() == QDialog::Accepted) PlayAgain(dialog.ChosenCode());
}

void GameExtras::TogglePauseItem() {
    TogglePause(window_.View(), window_);
    // Asks for a repaint, so that the picture follows the new state of the view.
    window_.Picture1()->update();
}

// The record may come from a larger picture or other settings, so its code has to pass the check
// before the maze on screen is given up. Otherwise the reason goes into a message box.
void GameExtras::PlayAgain(const QString& code) {
    const CodeCheck check = CheckMazeCode(code.toStdString(), window_.View(), window_.Picture());
    if (check.Code)
        OpenCode(*check.Code);
    else
        QMessageBox::warning(&window_, "Play Again", QString::fromStdString(check.Problem));
}

// A code of the other style switches the chosen style too, as the style controls would, so that New goes on
// with the style on screen.
void GameExtras::OpenCode(const MazeCode& code) {
    window_.MarkChosenStyle(code.Style);
    OpenMazeCode(window_.View(), window_, code);
    window_.Picture1()->update();
}

// A view with no columns has no maze yet. The empty text that results keeps CopyMazeCode from
// overwriting the clipboard.
QString GameExtras::CodeOnScreen() const {
    const MazeView& view = window_.View();
    return view.NumColumns > 0 ? QString::fromStdString(FormatMazeCode(CodeOf(view))) : QString();
}

std::optional<MazeShape> GameExtras::ShapeOnScreen() const {
    const MazeView& view = window_.View();
    return view.NumColumns > 0 ? std::optional(ShapeOf(CodeOf(view))) : std::nullopt;
}

}  // namespace vexmere
