// File > Open Maze Code…: a code to type or paste, checked when OK is pressed.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vexmere {

class MazeCodeDialog : public QDialog {
    Q_OBJECT
public:
    // check says why a code cannot be opened, or gives an empty text when it can.
    MazeCodeDialog(const QString& code, std::function<QString(const QString&)> check, QWidget* parent = nullptr);

    // The code entered, without blanks around it.
    QString Code() const;
    QLineEdit* CodeEdit() const { return edit_; }
    QLabel* ProblemLabel() const { return problem_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // Closes the dialog only for a code that can be opened; for any other, it says why and stays open.
    void accept() override;

private:
    std::function<QString(const QString&)> check_;
    QLineEdit* edit_;
    QLabel* problem_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace vexmere
