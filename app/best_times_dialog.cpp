// The best times dialog: a table per style and size of maze.
#include "best_times_dialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "fitted_text.h"

namespace vexmere {

namespace {

// A problem with the records file names its path, which can be of any length.
constexpr int ProblemLines = 6;

// Turns a shape into its line in the shape box. RoomStyle::Hex gets the hexagonal wording and
// every other style the square one. The finished size is then put into a second translated text
// when the shape is the one on screen, so a translator can move the remark about the screen around
// it.
QString ShapeText(const MazeShape& shape, bool onScreen) {
    const QString columns = QString::number(shape.Columns);
    const QString rows = QString::number(shape.Rows);
    const QString size = shape.Style == RoomStyle::Hex
                             ? BestTimesDialog::tr("Hexagonal rooms, %1 \u00D7 %2").arg(columns, rows)
                             : BestTimesDialog::tr("Square rooms, %1 \u00D7 %2").arg(columns, rows);
    return onScreen ? BestTimesDialog::tr("%1 (the maze on screen)").arg(size) : size;
}

// In the player's form of numbers, as the date is.
QString SecondsText(std::int64_t milliseconds) { return QLocale().toString(milliseconds / 1000.0, 'f', 1); }

// The stored time is milliseconds since the epoch, which names a moment and no time zone. It is
// turned into local time before the short form of the player's locale is applied, so the same
// record can read differently on a machine in another zone.
QString FinishedText(std::int64_t finishedAt, bool newest) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(finishedAt).toLocalTime();
    const QString date = QLocale().toString(local, QLocale::ShortFormat);
    return newest ? BestTimesDialog::tr("%1  (newest)").arg(date) : date;
}

// Makes a cell that can be selected but not edited. Without ItemIsEditable left out of the flags,
// a double click would open an editor in the cell, while here it has to mean Play Again. The
// caller passes the item on to setItem, through which the table becomes its owner.
QTableWidgetItem* Cell(const QString& text, bool newest) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QFont font = item->font();
    font.setBold(newest);
    item->setFont(font);
    return item;
}

}  // namespace

// The initialisers rely on the order of the fields: records_ is filled first, and shapeList_ is
// then worked out from records_, because the parameter records has been moved from by that point.
// The widgets start without a parent and become the dialog's through the layout and the button
// box.
BestTimesDialog::BestTimesDialog(std::vector<BestTime> records, const std::optional<MazeShape>& onScreen,
                                 const QString& problems, QWidget* parent)
    : QDialog(parent), records_(std::move(records)), shapeList_(ShapesToShow(records_, onScreen)),
      shapes_(new QComboBox), table_(new QTableWidget(0, BestTimesColumns)), empty_(new QLabel),
      playAgain_(new QPushButton(tr("&Play Again"))) {
    setObjectName("BestTimesDialog");
    setWindowTitle(tr("Best Times"));
    shapes_->setObjectName("ShapeBox");
    table_->setObjectName("Table");
    empty_->setObjectName("EmptyLabel");
    playAgain_->setObjectName("PlayAgainButton");
    // The box gets its entries in the order of shapeList_, so an index in the box is also an index
    // in shapeList_. ShowShape depends on that. An empty onScreen marks no entry, as the
    // comparison is reached only when it holds a shape.
    for (const MazeShape& shape : shapeList_) shapes_->addItem(ShapeText(shape, onScreen && shape == *onScreen));
    // The labels must stay in the order of BestTimesColumn, whose values place the cells in
    // ShowShape.
    table_->setHorizontalHeaderLabels({tr("Rank"), tr("Seconds"), tr("Code"), tr("Finished")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the call for all columns, which would otherwise overwrite it. The last column
    // takes up the width that the others leave.
    table_->horizontalHeader()->setSectionResizeMode(FinishedColumn, QHeaderView::Stretch);
    empty_->setWordWrap(true);
    auto* problemLabel = new QLabel;
    problemLabel->setObjectName("ProblemLabel");
    problemLabel->setWordWrap(true);
    problemLabel->setVisible(!problems.isEmpty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // A button with ActionRole neither accepts nor rejects the dialog by itself, so PlayAgain
    // decides whether it closes.
    buttons->addButton(playAgain_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(playAgain_, &QPushButton::clicked, this, &BestTimesDialog::PlayAgain);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &BestTimesDialog::PlayAgain);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { playAgain_->setEnabled(!table_->selectedItems().isEmpty()); });
    // Connected after the box is filled. Adding the first entry makes it current, which would call
    // ShowShape while the dialog is still being built; the call at the end of the constructor does
    // it once instead.
    connect(shapes_, &QComboBox::currentIndexChanged, this, &BestTimesDialog::ShowShape);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problemLabel);
    layout->addWidget(shapes_);
    layout->addWidget(table_);
    layout->addWidget(empty_);
    layout->addWidget(buttons);
    // The size is set before the problem text is fitted, as the fitting reads width(). With
    // margins of 10 pixels on both sides, the text gets 540 pixels, and a single long word such as
    // a path is cut to 3 of the 6 lines, 1620 pixels.
    resize(560, 380);
    const QMargins margins = layout->contentsMargins();
    problemLabel->setText(
        FittedText(problems, problemLabel->fontMetrics(), width() - margins.left() - margins.right(), ProblemLines));
    ShowShape(shapes_->currentIndex());
}

// The entries of one shape, the newest in bold and chosen.
void BestTimesDialog::ShowShape(int index) {
    // The box reports -1 when it has no entries, which leaves the table empty. The pointer into
    // shapeList_ stays good because the list does not change after construction.
    const MazeShape* shape = index < 0 ? nullptr : &shapeList_[static_cast<std::size_t>(index)];
    shown_ = shape ? BestTimesOf(records_, *shape) : std::vector<BestTime>();
    // The place of the newest entry, or past the end when there is none.
    const std::size_t newest = shape ? NewestOf(records_, *shape).value_or(shown_.size()) : shown_.size();
    table_->clearContents();
    table_->setRowCount(static_cast<int>(shown_.size()));
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const BestTime& entry = shown_[i];
        const bool isNewest = i == newest;
        const int row = static_cast<int>(i);
        // Row i shows shown_[i], and PlayAgain goes back from the row to the entry the same way.
        // Sorting the table by itself would break this link.
        table_->setItem(row, RankColumn, Cell(QString::number(i + 1), isNewest));
        table_->setItem(row, SecondsColumn, Cell(SecondsText(entry.Milliseconds), isNewest));
        table_->setItem(row, CodeColumn, Cell(QString::fromStdString(entry.Code), isNewest));
        table_->setItem(row, FinishedColumn, Cell(FinishedText(entry.FinishedAt, isNewest), isNewest));
    }
    if (newest < shown_.size()) table_->selectRow(static_cast<int>(newest));
    // Set directly as well as through the selection signal, so that the button is right even when
    // a shape without entries selects no row.
    playAgain_->setEnabled(newest < shown_.size());
    empty_->setText(shown_.empty() ? tr("No best times for mazes of this style and size yet. Walk one to the exit "
                                        "without Solve to set one.")
                                   : QString());
    empty_->setVisible(shown_.empty());
}

// Reached from the button and from a double click on a cell. Without a selection the dialog stays
// open. Selection goes by single rows, so the first selected cell gives the row of the entry. The
// code is stored before accept(), since the caller reads ChosenCode() once exec() has returned.
void BestTimesDialog::PlayAgain() {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return;
    chosen_ = QString::fromStdString(shown_[static_cast<std::size_t>(selected.front()->row())].Code);
    accept();
}

}  // namespace vexmere
