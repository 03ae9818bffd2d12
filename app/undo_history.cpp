// The undo history on QUndoStack: one command per maze left, which brings it back and keeps the maze it replaces
// for Redo.
#include "undo_history.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QUndoCommand>
#include <cstdio>
#include <utility>

#include "commands.h"
#include "game_texts.h"
#include "main_window.h"

namespace vexmere {

namespace {

// The entries' names, in the order of LeftBy: "Undo New Maze", "Redo Clear" ...
constexpr const char* LeftByNames[] = {
    QT_TRANSLATE_NOOP("UndoHistory", "New Maze"),       QT_TRANSLATE_NOOP("UndoHistory", "Clear"),
    QT_TRANSLATE_NOOP("UndoHistory", "Resize"),         QT_TRANSLATE_NOOP("UndoHistory", "Style"),
    QT_TRANSLATE_NOOP("UndoHistory", "Open Maze Code"), QT_TRANSLATE_NOOP("UndoHistory", "Play Again"),
    QT_TRANSLATE_NOOP("UndoHistory", "Wall Length"),    QT_TRANSLATE_NOOP("UndoHistory", "Exit"),
};

// The maze that came after the one left: known once built, or else a new maze of a style yet to be built.
struct FollowingMaze {
    std::optional<KeptMaze> Maze;
    RoomStyle Style = RoomStyle::Square;
};

// A maze left. Undo brings it back and keeps the maze on screen, as it is then, for Redo; Redo does the opposite.
class LeftMazeCommand : public QUndoCommand {
public:
    LeftMazeCommand(UndoHistory& history, const LeftMaze& left)
        : QUndoCommand(QCoreApplication::translate("UndoHistory", LeftByNames[static_cast<std::size_t>(left.Why)])),
          history_(history), left_(left) {}

    const LeftMaze& Left() const { return left_; }
    const FollowingMaze& Next() const { return next_; }

    void undo() override {
        next_ = {history_.MazeOnScreen(), history_.ChosenStyle()};
        history_.BringBack(left_.Maze);
    }

    // The first redo comes as the command is pushed, when the maze has been left already.
    void redo() override {
        if (std::exchange(pushing_, false)) return;
        if (const std::optional<KeptMaze> onScreen = history_.MazeOnScreen()) left_.Maze = *onScreen;
        if (next_.Maze)
            history_.BringBack(*next_.Maze);
        else
            history_.StartNewMaze(next_.Style);
    }

private:
    UndoHistory& history_;
    LeftMaze left_;
    FollowingMaze next_;
    bool pushing_ = true;
};

const LeftMazeCommand& CommandAt(const QUndoStack& stack, int index) {
    return *static_cast<const LeftMazeCommand*>(stack.command(index));
}

}  // namespace

UndoHistory::UndoHistory(MainWindow& window) : QObject(&window), window_(window) {
    stack_.setUndoLimit(MazesKept);
    undoItem_ = window.AddFileItem("mnuUndo", tr("&Undo"), QKeySequence("Ctrl+Z"));
    redoItem_ = window.AddFileItem("mnuRedo", tr("&Redo"), QKeySequence("Ctrl+Shift+Z"));
    undoItem_->setEnabled(false);
    redoItem_->setEnabled(false);
    connect(&stack_, &QUndoStack::canUndoChanged, undoItem_, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::canRedoChanged, redoItem_, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::undoTextChanged, this, &UndoHistory::ShowUndoText);
    connect(&stack_, &QUndoStack::redoTextChanged, this, &UndoHistory::ShowRedoText);
    connect(undoItem_, &QAction::triggered, this, &UndoHistory::Undo);
    connect(redoItem_, &QAction::triggered, this, &UndoHistory::Redo);
}

void UndoHistory::Load(const QString& path) {
    file_ = std::make_unique<HistoryFile>(path);
    for (const LeftMaze& left : file_->Load()) stack_.push(new LeftMazeCommand(*this, left));
    if (const QString problems = file_->TakeProblems(); !problems.isEmpty())
        std::fprintf(stderr, "vexmere: %s\n", qPrintable(problems));
}

void UndoHistory::Leaving(LeftBy why) {
    const std::optional<KeptMaze> maze = MazeOnScreen();
    if (maze && HasSteps(*maze)) stack_.push(new LeftMazeCommand(*this, {why, *maze}));
}

void UndoHistory::Save() {
    if (!file_ || std::exchange(saved_, true)) return;
    Leaving(LeftBy::Exit);
    std::vector<LeftMaze> mazes;
    for (int i = 0; i < stack_.index(); ++i) mazes.push_back(CommandAt(stack_, i).Left());
    if (!file_->Save(mazes)) std::fprintf(stderr, "vexmere: %s\n", qPrintable(file_->TakeProblems()));
}

std::optional<KeptMaze> UndoHistory::MazeOnScreen() const {
    MainWindow& window = window_;
    return vexmere::MazeOnScreen(window.View(), window);
}

RoomStyle UndoHistory::ChosenStyle() const { return window_.View().Params.Style; }

void UndoHistory::BringBack(const KeptMaze& maze) {
    BringBackMaze(window_.View(), window_.Host(), maze);
    window_.ShowChosenStyle();
    window_.ShowPicture();
}

void UndoHistory::StartNewMaze(RoomStyle style) {
    StartNewMazeOfStyle(window_.View(), window_.Host(), style);
    window_.ShowChosenStyle();
    window_.ShowPicture();
}

bool UndoHistory::CanShow(const KeptMaze& maze, const QString& title) {
    const CodeCheck check = CheckKeptMaze(maze, window_.View().Params, window_.PictureTwips());
    if (!check.Code) QMessageBox::warning(&window_, title, ProblemOf(check));
    return check.Code.has_value();
}

// Nothing is brought back once the window is closing.
void UndoHistory::Undo() {
    if (!stack_.canUndo() || window_.View().Cursor.Closing()) return;
    if (CanShow(CommandAt(stack_, stack_.index() - 1).Left().Maze, tr("Undo"))) stack_.undo();
}

void UndoHistory::Redo() {
    if (!stack_.canRedo() || window_.View().Cursor.Closing()) return;
    const std::optional<KeptMaze>& next = CommandAt(stack_, stack_.index()).Next().Maze;
    if (!next || CanShow(*next, tr("Redo"))) stack_.redo();
}

void UndoHistory::ShowUndoText(const QString& text) {
    undoItem_->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
}

void UndoHistory::ShowRedoText(const QString& text) {
    redoItem_->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
}

}  // namespace vexmere
