// The maze code dialog.
#include "maze_code_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fitted_text.h"
#include "palette_colours.h"

namespace vexmere {

namespace {

constexpr int ProblemLines = 8;

}  // namespace

MazeCodeDialog::MazeCodeDialog(const QString& code, std::function<QString(const QString&)> check, QWidget* parent)
    : QDialog(parent), check_(std::move(check)), edit_(new QLineEdit(code)), problem_(new QLabel) {
    setObjectName("MazeCodeDialog");
    setWindowTitle(tr("Open Maze Code"));
    auto* about =
        new QLabel(tr("A maze code names one maze: the room style (H for hexagonal, S for square), the "
                      "columns and rows of rooms, and the eight digits it is built from, as in "
                      "H51x23-36470322."));
    about->setWordWrap(true);
    auto* prompt = new QLabel(tr("&Maze code:"));
    edit_->setObjectName("CodeEdit");
    problem_->setObjectName("ProblemLabel");
    prompt->setBuddy(edit_);
    edit_->selectAll();
    problem_->setWordWrap(true);
    problem_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OkButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The reason belongs to the code it was given for.
    connect(edit_, &QLineEdit::textEdited, problem_, &QLabel::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(prompt);
    layout->addWidget(edit_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

QString MazeCodeDialog::Code() const { return edit_->text().trimmed(); }

void MazeCodeDialog::accept() {
    const QString problem = check_(Code());
    if (problem.isEmpty()) return QDialog::accept();
    // Red, as light or dark as the palette's text, so that it reads on the window.
    QPalette look = palette();
    look.setColor(QPalette::WindowText, WarningColour(look));
    problem_->setPalette(look);
    // Room for the reason, which quotes the code however long it is, as far as the dialog may grow.
    problem_->setText(FittedText(problem, problem_->fontMetrics(), edit_->width(), ProblemLines));
    problem_->show();
    adjustSize();
    edit_->setFocus();
}

}  // namespace vexmere
