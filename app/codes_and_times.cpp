// The File menu's maze codes and best times, acting on the main window.
#include "codes_and_times.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

#include "best_times_dialog.h"
#include "game_texts.h"
#include "main_window.h"
#include "maze_code_dialog.h"
#include "maze_codes.h"

namespace vexmere {

// The window becomes the QObject parent and so deletes this object with itself, which keeps
// window_ valid for as long as the menu items can call the slots.
CodesAndTimes::CodesAndTimes(MainWindow& window) : QObject(&window), window_(window) {
    connect(window.AddFileItem("mnuCopyMazeCode", tr("Cop&y Maze Code"), QKeySequence("Ctrl+C")), &QAction::triggered,
            this, &CodesAndTimes::CopyMazeCode);
    connect(window.AddFileItem("mnuOpenMazeCode", tr("&Open Maze Code…"), QKeySequence("Ctrl+O")), &QAction::triggered,
            this, &CodesAndTimes::OpenMazeCodeDialog);
    connect(window.AddFileItem("mnuBestTimes", tr("&Best Times…")), &QAction::triggered, this,
            &CodesAndTimes::ShowBestTimes);
}

// Seconds are rounded to whole milliseconds, so 12.3456 is stored as 12346. When Add fails, the
// problems are taken at once and carried by the timer's function. With this object as the timer's
// context, no box appears if the object is gone by then.
void CodesAndTimes::RecordBestTime(const MazeCode& code, double seconds) {
    if (records_.Add({FormatMazeCode(code), std::llround(seconds * 1000), QDateTime::currentMSecsSinceEpoch()})) return;
    // Shown once the step that finished the maze is done, which a modal loop would otherwise interrupt.
    QTimer::singleShot(0, this, [this, problems = records_.TakeProblems()] {
        QMessageBox::warning(&window_, tr("Best Times"), problems);
    });
}

void CodesAndTimes::CopyMazeCode() {
    const QString code = CodeOnScreen();
    if (!code.isEmpty()) QGuiApplication::clipboard()->setText(code);
}

void CodesAndTimes::OpenMazeCodeDialog() {
    const auto problem = [this](const QString& text) {
        return ProblemOf(CheckMazeCode(text.toStdString(), window_.View().Params, window_.PictureTwips()));
    };
    MazeCodeDialog dialog(CodeOnScreen(), problem, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog gives back only text, so the check runs once more to get the parsed code, against
    // the parameters and picture size of this moment.
    const CodeCheck check = CheckMazeCode(dialog.Code().toStdString(), window_.View().Params, window_.PictureTwips());
    if (check.Code) OpenCode(*check.Code, LeftBy::OpenMazeCode);
}

void CodesAndTimes::ShowBestTimes() {
    // Load stands in its own statement because the order in which arguments are evaluated is not
    // fixed, and TakeProblems has to follow it to hand over what went wrong in loading.
    const std::vector<BestTime> records = records_.Load();
    BestTimesDialog dialog(records, ShapeOnScreen(), records_.TakeProblems(), &window_);
    if (dialog.exec() == QDialog::Accepted) PlayAgain(dialog.ChosenCode());
}

void CodesAndTimes::PlayAgain(const QString& code) {
    // A recorded code is checked like a typed one: the maze may have been walked in a larger
    // window or with other parameters than the present ones.
    const CodeCheck check = CheckMazeCode(code.toStdString(), window_.View().Params, window_.PictureTwips());
    if (check.Code)
        OpenCode(*check.Code, LeftBy::PlayAgain);
    else
        QMessageBox::warning(&window_, tr("Play Again"), ProblemOf(check));
}

// LeavingMaze comes first, while the view still holds the old maze. OpenMazeCode then works on the
// view, and the style and the picture are shown from the result.
void CodesAndTimes::OpenCode(const MazeCode& code, LeftBy why) {
    window_.LeavingMaze(why);
    OpenMazeCode(window_.View(), window_.Host(), code);
    window_.ShowChosenStyle();
    window_.ShowPicture();
}

QString CodesAndTimes::CodeOnScreen() const {
    const BuiltMaze& maze = window_.View().Built;
    return maze.NumColumns > 0 ? QString::fromStdString(FormatMazeCode(maze.Code())) : QString();
}

// Without a maze the result is empty, and the dialog marks no size as the one on screen.
// maze.Code() is asked for only when there are columns.
std::optional<MazeShape> CodesAndTimes::ShapeOnScreen() const {
    const BuiltMaze& maze = window_.View().Built;
    return maze.NumColumns > 0 ? std::optional(ShapeOf(maze.Code())) : std::nullopt;
}

}  // namespace vexmere
