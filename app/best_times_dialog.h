// File > Best Times…: the ten best times of each style and size of maze, with the maze on screen's size first. Its
// controls are named ProblemLabel, ShapeBox, Table, EmptyLabel and PlayAgainButton.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "best_times.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vexmere {

// Columns of the table.
enum BestTimesColumn { RankColumn = 0, SecondsColumn, CodeColumn, FinishedColumn, BestTimesColumns };

class BestTimesDialog : public QDialog {
    Q_OBJECT
public:
    // problems: what went wrong with the records file, shown above the table when there is any.
    BestTimesDialog(std::vector<BestTime> records, const std::optional<MazeShape>& onScreen, const QString& problems,
                    QWidget* parent = nullptr);

    // The code of the entry Play Again was pressed for; empty if it was not.
    const QString& ChosenCode() const { return chosen_; }

private:
    void ShowShape(int index);
    void PlayAgain();

    std::vector<BestTime> records_;
    std::vector<MazeShape> shapeList_;
    std::vector<BestTime> shown_;
    QString chosen_;
    QComboBox* shapes_;
    QTableWidget* table_;
    QLabel* empty_;
    QPushButton* playAgain_;
};

}  // namespace vexmere
