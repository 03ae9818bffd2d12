// Program start: the command line first, then the splash window, then the main window it hands over to.
#include <QApplication>
#include <QLocale>
#include <memory>
#include <optional>

#include "command_line.h"
#include "display_guard.h"
#include "main_window.h"
#include "program_icon.h"
#include "settings.h"
#include "splash_about.h"
#include "translations.h"

int main(int argc, char** argv) {
    // --help and --version answer before any display is opened.
    if (const std::optional<int> status = vexmere::AnswerCommandLine(argc, argv)) return *status;
    const std::unique_ptr<QApplication> app = vexmere::StartApplication(argc, argv);
    QApplication::setWindowIcon(vexmere::ProgramIcon());
    // Before the first window, whose texts and layout direction it decides.
    const vexmere::Translations translations(QLocale::system().uiLanguages());

    vexmere::SettingsStore store;
    std::unique_ptr<vexmere::MainWindow> mainWindow;
    auto* splash = new vexmere::SplashWindow([&] {
        mainWindow = std::make_unique<vexmere::MainWindow>(store);
        mainWindow->Form_Load();
    });
    splash->show();
    return QApplication::exec();
}
