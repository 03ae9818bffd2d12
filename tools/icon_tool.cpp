// vexmere-icon: writes the program's picture as the desktop's icons at build time, named after the application
// id: a PNG for each size, a scalable SVG, and the symbolic icon that desktops recolour to their text's colour.
// Usage: vexmere-icon <folder> <size>...  writes <folder>/<size>x<size>/apps/<id>.png for each size,
// <folder>/scalable/apps/<id>.svg and <folder>/symbolic/apps/<id>-symbolic.svg
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>
#include <functional>

#include "build_info.h"
#include "program_icon.h"

namespace {

// The side of the SVG icons in their own units; the desktop scales them to any size.
constexpr int SvgSide = 128;
// The colour symbolic icons are drawn in, the one the desktops replace with their own.
const QColor SymbolColour(46, 52, 54);

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

// QSvgGenerator reports no failed write: it writes to memory, and the file is written and checked here.
bool WriteSvg(const QString& path, const std::function<void(QPainter&)>& paint) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(SvgSide, SvgSide));
    svg.setResolution(96);  // so that the size is in CSS pixels
    svg.setViewBox(QRect(0, 0, SvgSide, SvgSide));
    svg.setTitle("Vexmere");
    svg.setDescription("The Vexmere maze game");
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    // The generator writes the painter's font into every group of shapes; without an application its size is
    // unset (-1), which readers of the file refuse. The icon has no text, so any valid size serves.
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    paint(painter);
    painter.end();
    return WriteFile(path, buffer.data());
}

bool WritePng(const QString& path, int size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return vexmere::RenderProgramPicture(size).save(&buffer, "PNG") && WriteFile(path, buffer.data());
}

int Fail(const QString& path) {
    std::fprintf(stderr, "vexmere-icon: cannot write %s\n", qPrintable(path));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vexmere-icon <folder> <size>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString id = vexmere::DesktopId;
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "vexmere-icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(id);
        if (!WritePng(path, size)) return Fail(path);
    }
    const QString scalable = QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, id);
    if (!WriteSvg(scalable, [](QPainter& painter) { vexmere::PaintProgramPicture(painter, SvgSide); }))
        return Fail(scalable);
    const QString symbolic = QStringLiteral("%1/symbolic/apps/%2-symbolic.svg").arg(folder, id);
    if (!WriteSvg(symbolic, [](QPainter& painter) { vexmere::PaintProgramSymbol(painter, SvgSide, SymbolColour); }))
        return Fail(symbolic);
    return 0;
}
