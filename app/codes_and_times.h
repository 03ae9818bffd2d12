// The File menu's maze codes and best times: Copy Maze Code, Open Maze Code…, Best Times… and the records file.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "best_times.h"
#include "kept_mazes.h"
#include "maze_code.h"
#include "records.h"

namespace vexmere {

class MainWindow;

class CodesAndTimes : public QObject {
    Q_OBJECT
public:
    // Adds the items to the window's File menu, after the ones of New, Solve and Clear.
    explicit CodesAndTimes(MainWindow& window);

    // A maze walked out in honest play: its time goes to the records file, finished now; a message box says so
    // when it cannot.
    void RecordBestTime(const MazeCode& code, double seconds);

private:
    void CopyMazeCode();
    void OpenMazeCodeDialog();
    void ShowBestTimes();
    // Opens the code's maze if the window can draw it; else says why in a message box.
    void PlayAgain(const QString& code);
    // The maze on screen is left for the code's, as the user chose by why.
    void OpenCode(const MazeCode& code, LeftBy why);
    // The code of the maze held, or empty before the first maze.
    QString CodeOnScreen() const;
    std::optional<MazeShape> ShapeOnScreen() const;

    MainWindow& window_;
    RecordsFile records_;
};

}  // namespace vexmere
