// The game's command line, parsed by QCommandLineParser.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "build_info.h"
#include "splash_about.h"

namespace vexmere {
namespace {

constexpr char Description[] =
    "Walk through three-dimensional mazes designed on the fly.\nThe game needs a graphical desktop (X11 or "
    "Wayland); with no arguments it opens its window.";

int RefuseArgument(QTextStream& err, const QString& problem) {
    err << "vexmere: " << problem << '\n';
    return 2;
}

void PrintVersion(QTextStream& out) {
    out << "Vexmere " << ProgramVersion << '\n'
        << shell_text::SplashNotice << '\n'
        << "Licence text: " << FindLicenseFile(LicenseFolders()) << '\n';
}

// arguments as QCoreApplication::arguments() gives them, the program first.
std::optional<int> AnswerArguments(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    // Qt's own options are single words after one dash (-platform): named whole when refused.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption: its --help-all promises Qt's own options, which the game does not take.
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    const QCommandLineOption version({"v", "version"}, "Displays version information.");
    parser.addOptions({help, version});
    if (!parser.parse(arguments)) return RefuseArgument(err, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return RefuseArgument(err, QString("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        PrintVersion(out);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    const QCoreApplication core(argc, argv);
    QTextStream out(stdout), err(stderr);
    return AnswerArguments(QCoreApplication::arguments(), out, err);
}

}  // namespace vexmere
