// File > Undo and Redo: every maze left with rooms walked can be brought back, with its track and its time, the
// last twenty of them, and those left when the game ended come back in the next run.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

#include "history_file.h"
#include "kept_mazes.h"

class QAction;

namespace vexmere {

class MainWindow;

class UndoHistory : public QObject {
    Q_OBJECT
public:
    // Adds Undo and Redo to the window's File menu.
    explicit UndoHistory(MainWindow& window);

    // The mazes left in earlier runs, from the file at path, which the history is written to at the end.
    void Load(const QString& path);
    // Before the maze on screen is left: it is kept, to be brought back by Undo, if a room of it was walked.
    void Leaving(LeftBy why);
    // At the end of the game: the maze on screen is kept as left by Exit, and the history written to its file.
    void Save();

    // What the entries ask of the window.
    std::optional<KeptMaze> MazeOnScreen() const;
    RoomStyle ChosenStyle() const;
    // Brings the maze back; the window must be able to draw it (CheckMazeCode).
    void BringBack(const KeptMaze& maze);
    // A new maze of the style, sized to the window.
    void StartNewMaze(RoomStyle style);

private:
    void Undo();
    void Redo();
    // Whether the window can draw the maze now; if not, a message box says why.
    bool CanShow(const KeptMaze& maze, const QString& title);
    void ShowUndoText(const QString& text);
    void ShowRedoText(const QString& text);

    MainWindow& window_;
    QUndoStack stack_;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    std::unique_ptr<HistoryFile> file_;
    bool saved_ = false;
};

}  // namespace vexmere
