// Adds best times to a records file as a game finishing maze after maze does, so that two of it can race:
// records_adder FILE ROWS COUNT adds one time to each of the square sizes 2xROWS to (COUNT+1)xROWS.
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <cstdio>

#include "records.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: records_adder FILE ROWS COUNT\n");
        return 2;
    }
    const int count = args[3].toInt();
    {
        vexmere::RecordsFile records(args[1]);
        for (int columns = 2; columns < 2 + count; ++columns) {
            const QString code = "S" + QString::number(columns) + "x" + args[2] + "-00000001";
            // A time held for want of the lock goes with the next Add or when the records go away.
            records.Add({code.toStdString(), 1000 + columns, QDateTime::currentMSecsSinceEpoch()});
        }
    }
    return 0;
}
