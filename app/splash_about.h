// frmSplash, the window that opens first and hands over to the main window, and frmAbout.
#pragma once

#include <QDialog>
#include <QColor>
#include <QFrame>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>
#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace vexmere {

// The texts of our own on the two windows, and whom the About window's name links write to.
namespace shell_text {
inline constexpr char OwnerLine[] = QT_TRANSLATE_NOOP("vexmere::SplashWindow", "by the Vexmere developers");
inline constexpr char CompanyLine[] = QT_TRANSLATE_NOOP("vexmere::SplashWindow", "The Vexmere developers");
inline constexpr char SplashNotice[] = QT_TRANSLATE_NOOP(
    "vexmere::SplashWindow", "Copyright \u00a9 2026 the Vexmere developers. Free software under the MIT licence.");
inline constexpr char Credit[] =
    QT_TRANSLATE_NOOP("vexmere::AboutWindow", "Designed and written by the Vexmere developers. Write to us:");
inline constexpr char Disclaimer[] = QT_TRANSLATE_NOOP(
    "vexmere::AboutWindow",
    "Copyright \u00a9 2026 the Vexmere developers. This program is provided as is, without warranty of any "
    "kind. You may use, copy, change and share it under the terms of the licence agreement.");
struct Contact {
    const char* name;
    const char* address;
};
inline constexpr std::array<Contact, 2> Contacts{{
    {"Ostrin Vale", "ostrin.vale@vexmere.example"},
    {"Pellam Rook", "pellam.rook@vexmere.example"},
}};
}  // namespace shell_text

// Its controls carry the form's names: "Frame1", "imgLogo", "lblLicenseTo", "lblCompanyProduct", "lblProductName",
// "lblVersion", "lblCopyright", "lblCompany", "lblWarning", and the timer "Timer1".
class SplashWindow : public QFrame {
    Q_OBJECT
public:
    // openMainWindow runs exactly once, on the first of: the timer's tick, a character key, a click.
    // The window then closes and deletes itself.
    explicit SplashWindow(std::function<void()> openMainWindow);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void OpenMainWindow();

    std::function<void()> openMainWindow_;
    bool handedOver_ = false;
    QTimer* timer1_ = nullptr;
};

// How the About window reaches the desktop: mail addresses and the licence viewer.
struct DesktopLauncher {
    std::function<bool(const QUrl&)> openUrl;
    // Starts a program with its arguments handed over one by one, never through a shell.
    std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
};
DesktopLauncher SystemLauncher();

// Where the licence text is looked for, in order: next to the program (its build tree), then the data
// folder of the installation the program sits in, found from the program's folder so that any prefix
// and DESTDIR work.
QStringList LicenseFolders(const QString& programFolder);
// The folders for this program's own folder.
QStringList LicenseFolders();
// License.txt in the first folder that holds one; in the first folder when none does.
QString FindLicenseFile(const QStringList& folders);

// Its controls carry the form's names: "Frame2", "picIcon", "lblTitle", "lblVersion", "lblDescription0",
// "lblDescription1", "lblOstrin", "lblPellam", "lblDisclaimer", "cmdOK", "cmdSysInfo", "lblLicense".
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr, DesktopLauncher launcher = SystemLauncher(),
                         QStringList licenseFolders = LicenseFolders());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // No system-information tool is registered on this platform, so this says so in a message box.
    void StartSysInfo();
    void OpenMail(int contact);
    void OpenLicense();
    void ColourNames(const QColor& ostrin, const QColor& pellam);

    DesktopLauncher launcher_;
    QStringList licenseFolders_;
    QFrame* frame2_ = nullptr;
    QLabel* lblOstrin_ = nullptr;
    QLabel* lblPellam_ = nullptr;
    QLabel* lblLicense_ = nullptr;
};

}  // namespace vexmere
