// Exporting the plan or the picture: a choice, a file dialog, and a file written through QSaveFile.
#include "maze_export.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <optional>

#include "maze_plan.h"
#include "plan_file.h"
#include "plan_painter.h"
#include "vector_canvas.h"

namespace vexmere {

namespace {

constexpr int SolutionIndent = 20;  // pixels, to show that the solution belongs to the plan

struct FileKind {
    const char* Title;
    QStringList Filters;
    QStringList Suffixes;                         // one per filter, the first the default
    QStandardPaths::StandardLocation Folders[2];  // where the dialog opens, the first that exists
};

const FileKind PlanFiles{QT_TRANSLATE_NOOP("vexmere::ExportDialog", "Export the Plan"),
                         {"PDF (*.pdf)", "SVG (*.svg)", "PNG (*.png)"},
                         {"pdf", "svg", "png"},
                         {QStandardPaths::DocumentsLocation, QStandardPaths::PicturesLocation}};
const FileKind PictureFiles{QT_TRANSLATE_NOOP("vexmere::ExportDialog", "Export the Picture"),
                            {"PNG (*.png)", "SVG (*.svg)"},
                            {"png", "svg"},
                            {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}};

// The first of the kind's folders that exists, else the home folder: a file dialog given a folder that does not
// exist opens in the working folder, which a game started from a menu does not choose.
QString StartFolder(const FileKind& kind) {
    for (const QStandardPaths::StandardLocation location : kind.Folders) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return QDir::homePath();
}

// A name in the kind's folder after the maze's code; a name typed without an extension gets the chosen filter's.
QString AskFileName(const FileKind& kind, const QString& code, QWidget* parent) {
    QFileDialog dialog(parent, ExportDialog::tr(kind.Title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(kind.Filters);
    dialog.setDefaultSuffix(kind.Suffixes.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(kind.Suffixes.value(static_cast<int>(kind.Filters.indexOf(filter))));
    });
    dialog.setDirectory(StartFolder(kind));
    dialog.selectFile(code + "." + kind.Suffixes.front());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

// An A4 page at 300 dots per inch, turned to the plan's shape.
std::optional<QString> WritePlan(const QString& fileName, const MazePlan& plan) {
    const std::optional<PlanFormat> format = PlanFormatOf(fileName);
    if (!format) return ExportDialog::tr("a plan is written as .pdf, .svg or .png");
    QSize pixels = DefaultPlanPixels;
    if (PlanOrientation(plan) == QPageLayout::Landscape) pixels.transpose();
    return WritePlanFile(fileName, *format, plan, pixels);
}

// PNG: the picture's own image, at its device pixels. SVG: the same drawing operations as vectors.
std::optional<QString> WritePicture(const QString& fileName, const MazeView& view, ImageCanvas& picture,
                                    TwipsSize twips) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "png")
        return WriteWholeFile(fileName, [&](QIODevice& device) { return picture.Image().save(&device, "PNG"); });
    if (suffix == "svg")
        return WriteWholeFile(fileName,
                              [&](QIODevice& device) { return WritePictureSvg(device, view, picture, twips); });
    return ExportDialog::tr("the picture is written as .png or .svg");
}

}  // namespace

ExportDialog::ExportDialog(bool pictureFinished, QWidget* parent)
    : QDialog(parent), planChoice_(new QRadioButton(tr("The &plan of the maze, for printing (PDF, SVG or PNG)"), this)),
      solutionChoice_(new QCheckBox(tr("With the &solution"), this)),
      pictureChoice_(new QRadioButton(tr("The p&icture as shown (PNG or SVG)"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName("ExportDialog");
    setWindowTitle(tr("Export"));
    planChoice_->setObjectName("PlanChoice");
    solutionChoice_->setObjectName("SolutionChoice");
    pictureChoice_->setObjectName("PictureChoice");
    planChoice_->setChecked(true);
    pictureChoice_->setEnabled(pictureFinished);
    connect(planChoice_, &QRadioButton::toggled, solutionChoice_, &QCheckBox::setEnabled);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* solutionRow = new QHBoxLayout;
    solutionRow->addSpacing(SolutionIndent);
    solutionRow->addWidget(solutionChoice_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(planChoice_);
    layout->addLayout(solutionRow);
    layout->addWidget(pictureChoice_);
    layout->addWidget(buttons_);
}

bool ExportMaze(const MazeView& view, ImageCanvas& picture, TwipsSize twips, QWidget* parent) {
    ExportDialog choice(view.Cursor.DrawPhase == PhaseDone && !picture.Image().isNull(), parent);
    if (choice.exec() != QDialog::Accepted) return false;
    const bool planChosen = choice.PlanChoice()->isChecked();
    const bool withSolution = planChosen && choice.SolutionChoice()->isChecked();
    const MazePlan plan = PlanMaze(view.Built.Maze, view.Built.Style, view.Built.LastSearch.Counter, withSolution);
    const QString fileName =
        AskFileName(planChosen ? PlanFiles : PictureFiles, QString::fromStdString(plan.Code), parent);
    if (fileName.isEmpty()) return false;
    const std::optional<QString> why =
        planChosen ? WritePlan(fileName, plan) : WritePicture(fileName, view, picture, twips);
    if (!why) return withSolution;
    QMessageBox::warning(
        parent, ExportDialog::tr("Export"),
        ExportDialog::tr("Vexmere could not write \u201C%1\u201D: %2.").arg(QDir::toNativeSeparators(fileName), *why));
    return false;
}

}  // namespace vexmere
