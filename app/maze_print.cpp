// Printing the plan through QPrintPreviewDialog, with the choice of a solution page in its tool bar.
#include "maze_print.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <array>
#include <span>

#include "maze_plan.h"
#include "plan_painter.h"

namespace vexmere {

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
    preview.findChild<QToolBar*>()->addWidget(pagesChoice);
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
