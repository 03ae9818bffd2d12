// The desktop's icons as the build writes them, named after the application id: a PNG of each size, an SVG
// that draws the same picture at any size, and a symbolic icon that a desktop can recolour.
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "build_info.h"
#include "program_icon.h"
#include "program_run.h"

namespace {

using vexmere::testing::ProgramRun;
using vexmere::testing::RunProgram;

QImage RenderSvg(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The mean difference of two pictures of one size, over every channel of every pixel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32), right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * left.width() * left.height());
}

class IconToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const ProgramRun run = RunProgram(VEXMERE_ICON_TOOL, {folder_.path().toStdString(), "16", "48"});
        ASSERT_EQ(run.Status, 0) << run.Err;
    }

    QByteArray Read(const QString& kind, const QString& suffix) const {
        QFile file(folder_.filePath(kind + "/apps/" + vexmere::DesktopId + suffix));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return file.readAll();
    }

    QTemporaryDir folder_;
};

TEST_F(IconToolTest, WritesThePictureAsAPngOfEachSizeAskedFor) {
    for (const int size : {16, 48}) {
        SCOPED_TRACE(size);
        const QImage image = QImage::fromData(Read(QString("%1x%1").arg(size), ".png"), "PNG");
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_LT(MeanDifference(image, vexmere::RenderProgramPicture(size)), 0.5);
    }
}

TEST_F(IconToolTest, TheScalableIconDrawsThePictureAtAnySize) {
    const QByteArray svg = Read("scalable", ".svg");
    for (const int size : {24, 64, 512}) {
        SCOPED_TRACE(size);
        EXPECT_LT(MeanDifference(RenderSvg(svg, size), vexmere::RenderProgramPicture(size)), 2.0);
    }
}

// How far a pixel is from a colour, summed over red, green and blue.
int ColourDistance(QRgb pixel, QColor colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
           std::abs(qBlue(pixel) - colour.blue());
}

// A desktop recolours a symbolic icon by filling every shape in its own colour: a shape drawn as a stroke would
// keep the icon's colour (and vanish on a dark panel), and an unfilled shape would turn into a blot.
TEST_F(IconToolTest, TheSymbolicIconIsFilledShapesOfOneColourThatTheDesktopRecolours) {
    const QByteArray svg = Read("symbolic", "-symbolic.svg");
    QByteArray recoloured = svg;
    recoloured.replace("fill=\"none\"", "fill=\"#ff0000\"").replace("fill=\"#2e3436\"", "fill=\"#ff0000\"");
    const QImage symbol = RenderSvg(svg, 64).convertToFormat(QImage::Format_ARGB32);
    const QImage desktop = RenderSvg(recoloured, 64).convertToFormat(QImage::Format_ARGB32);
    int covered = 0, changedShape = 0, notIconColour = 0, notDesktopColour = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x) {
            const QRgb pixel = symbol.pixel(x, y), shown = desktop.pixel(x, y);
            changedShape += qAlpha(pixel) != qAlpha(shown);
            if (qAlpha(pixel) < 128) continue;
            ++covered;
            notIconColour += ColourDistance(pixel, QColor(46, 52, 54)) > 6;
            notDesktopColour += ColourDistance(shown, Qt::red) > 6;
        }
    EXPECT_EQ(changedShape, 0);
    EXPECT_EQ(notIconColour, 0);
    EXPECT_EQ(notDesktopColour, 0);
    // The walls and the track, not a tile: neither empty nor a filled square.
    EXPECT_GT(covered, 64 * 64 / 5);
    EXPECT_LT(covered, 64 * 64 / 2);
}

}  // namespace
