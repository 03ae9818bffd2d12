// Program start: the splash window first, then the main window it hands over to.
#include <QApplication>
#include <memory>

#include "main_window.h"
#include "program_icon.h"
#include "settings.h"
#include "splash_about.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no organisation, the name alone names the folder of the best times: ~/.local/share/Vexmere.
    QApplication::setApplicationName("Vexmere");
    QApplication::setWindowIcon(vexmere::ProgramIcon());

    vexmere::SettingsStore store;
    std::unique_ptr<vexmere::MainWindow> mainWindow;
    auto* splash = new vexmere::SplashWindow([&] {
        mainWindow = std::make_unique<vexmere::MainWindow>(store);
        mainWindow->Form_Load();
    });
    splash->show();
    return QApplication::exec();
}
