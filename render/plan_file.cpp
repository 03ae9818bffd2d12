// The plan's files, each written through a QSaveFile.
#include "plan_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "file_guards.h"
#include "plan_painter.h"

namespace vexmere {

namespace {

// Draws one maze plan as PDF, SVG or PNG and puts it on disk through a temporary file.
// WritePlanFile hands WriteWholeFile a callback around WritePlan; WriteWholeFile opens the
// QSaveFile, lets the callback draw on it and goes on to CommitWhole after the callback has
// returned true. WritePlan picks the writer for the format, and that writer gives the plan painter
// a page or an image to fill. The writers answer with a plain bool; WriteWholeFile turns a false
// into words, from the file's own error where it has one.
QString TitleOf(const MazePlan& plan) {
    return QCoreApplication::translate("PlanFile", "Vexmere maze %1").arg(QString::fromStdString(plan.Code));
}

bool WritePdf(QIODevice& device, const MazePlan& plan) {
    QPdfWriter writer(&device);
    writer.setTitle(TitleOf(plan));
    writer.setCreator("Vexmere");
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(PlanOrientation(plan));
    // The plan keeps its own margins, the same on every page and in every format.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return PaintPlanPages(writer, {&plan, 1});
}

// An A4 page measured in points, the unit of an SVG at its default resolution.
bool WriteSvg(QIODevice& device, const MazePlan& plan) {
    QSize page = QPageSize(QPageSize::A4).sizePoints();
    // A4 in points is 595 x 842; a plan wider than tall turns it to 842 x 595, for the size, the
    // view box and the painted rectangle alike.
    if (PlanOrientation(plan) == QPageLayout::Landscape) page.transpose();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(page);
    generator.setViewBox(QRect(QPoint(0, 0), page));
    generator.setTitle(TitleOf(plan));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    PaintPlan(painter, plan, QRectF(QPointF(0, 0), page));
    // The generator puts the SVG on the device as painting ends, so the result of end is part of
    // the answer.
    return painter.end();
}

bool WritePng(QIODevice& device, const MazePlan& plan, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    // The image is null for an empty size or when its memory cannot be had; nothing could be
    // painted on it.
    if (image.isNull()) return false;
    QPainter painter(&image);
    PaintPlan(painter, plan, QRectF(image.rect()));
    painter.end();
    return image.save(&device, "PNG");
}

}  // namespace

std::optional<PlanFormat> PlanFormatOf(const QString& fileName) {
    // Only what follows the last dot counts: "maze.v2.PDF" gives "pdf", and a name without a dot
    // gives an empty suffix and so no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "pdf") return PlanFormat::Pdf;
    if (suffix == "svg") return PlanFormat::Svg;
    if (suffix == "png") return PlanFormat::Png;
    return std::nullopt;
}

std::optional<QString> WriteWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile()) return QCoreApplication::translate("PlanFile", "it is not a regular file");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!write(file)) {
        // A writer can fail with the file itself in order, as WritePng does on a null image; the
        // file then has no reason to give.
        const QString why = file.error() == QFileDevice::NoError
                                ? QCoreApplication::translate("PlanFile", "it could not be drawn")
                                : file.errorString();
        // Cancelling sets an error of its own on the file, so the reason is taken before it.
        file.cancelWriting();
        return why;
    }
    return CommitWhole(file);
}

bool WritePlan(QIODevice& device, PlanFormat format, const MazePlan& plan, QSize pngPixels) {
    switch (format) {
    case PlanFormat::Pdf:
        return WritePdf(device, plan);
    case PlanFormat::Svg:
        return WriteSvg(device, plan);
    case PlanFormat::Png:
        return WritePng(device, plan, pngPixels);
    }
    return false;
}

std::optional<QString> WritePlanFile(const QString& fileName, PlanFormat format, const MazePlan& plan,
                                     QSize pngPixels) {
    return WriteWholeFile(fileName, [&](QIODevice& device) { return WritePlan(device, format, plan, pngPixels); });
}

}  // namespace vexmere
