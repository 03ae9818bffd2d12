// Printing the plan through QPrintPreviewDialog, with the choice of a solution page in its tool bar.
#include "maze_print.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QAction>
#include <QToolBar>
#include <array>
#include <span>

#include "maze_plan.h"
#include "plan_painter.h"

namespace vexmere {

namespace {

// A tool bar too narrow for all it holds hides its last actions behind its overflow button, and the preview's
// ends with printing: on a small screen (1024 x 600) the Print button and the choice of pages would be hidden. They
// lead instead, before the zoom and page controls.
void LeadToolBarWithPrinting(QToolBar& toolBar, QComboBox* pagesChoice) {
    QAction* first = toolBar.actions().value(0);
    // Qt's own caption in Qt's own translation: named through a constant, so that it is not taken for ours.
    static constexpr char QtContext[] = "QPrintPreviewDialog";
    const QString printCaption = QCoreApplication::translate(QtContext, "Print");
    for (QAction* action : toolBar.actions())
        if (action->text() == printCaption) toolBar.insertAction(first, action);
    toolBar.insertWidget(first, pagesChoice);
    toolBar.insertSeparator(first);
}

}  // namespace

bool PrintMazePlan(const BuiltMaze& maze, QWidget* parent) {
    const std::array<MazePlan, 2> pages{PlanMaze(maze.Maze, maze.Style, maze.LastSearch.Counter, false),
                                        PlanMaze(maze.Maze, maze.Style, maze.LastSearch.Counter, true)};
    QPrinter printer(QPrinter::HighResolution);
    // Also the name the print dialog suggests for a PDF file.
    printer.setDocName(
        QCoreApplication::translate("PlanFile", "Vexmere maze %1").arg(QString::fromStdString(pages[0].Code)));
    printer.setPageOrientation(PlanOrientation(pages[0]));
    QPrintPreviewDialog preview(&printer, parent);
    auto* pagesChoice = new QComboBox(&preview);
    pagesChoice->setObjectName("pagesChoice");
    pagesChoice->addItems({QCoreApplication::translate("MazePrint", "The maze alone"),
                           QCoreApplication::translate("MazePrint", "The maze, then its solution")});
    LeadToolBarWithPrinting(*preview.findChild<QToolBar*>(), pagesChoice);
    bool solutionShown = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        const auto count = static_cast<std::size_t>(pagesChoice->currentIndex()) + 1;
        solutionShown = solutionShown || count == pages.size();
        PaintPlanPages(*target, std::span(pages).first(count));
    });
    QObject::connect(pagesChoice, &QComboBox::currentIndexChanged, preview.findChild<QPrintPreviewWidget*>(),
                     &QPrintPreviewWidget::updatePreview);
    preview.exec();
    return solutionShown;
}

}  // namespace vexmere
