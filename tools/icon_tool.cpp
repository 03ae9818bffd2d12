// vexmere-icon: writes the program's picture as the desktop icon, one PNG per size, at build time.
// Usage: vexmere-icon <folder> <size>...  writes <folder>/<size>x<size>/apps/vexmere.png
#include <QDir>
#include <QString>
#include <cstdio>

#include "program_icon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vexmere-icon <folder> <size>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "vexmere-icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(sizeFolder) || !vexmere::RenderProgramPicture(size).save(sizeFolder + "/vexmere.png")) {
            std::fprintf(stderr, "vexmere-icon: cannot write %s\n", qPrintable(sizeFolder + "/vexmere.png"));
            return 1;
        }
    }
    return 0;
}
