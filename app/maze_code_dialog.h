// File > Open Maze Code…: a code to type or paste, checked when OK is pressed. Its controls are named CodeEdit,
// ProblemLabel, OkButton and CancelButton.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

namespace vexmere {

class MazeCodeDialog : public QDialog {
    Q_OBJECT
public:
    // check says why a code cannot be opened, or gives an empty text when it can.
    MazeCodeDialog(const QString& code, std::function<QString(const QString&)> check, QWidget* parent = nullptr);

    // The code entered, without blanks around it.
    QString Code() const;

    // Closes the dialog only for a code that can be opened; for any other, it says why and stays open.
    void accept() override;

private:
    std::function<QString(const QString&)> check_;
    QLineEdit* edit_;
    QLabel* problem_;
};

}  // namespace vexmere
