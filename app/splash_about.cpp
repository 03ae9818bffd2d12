// frmSplash and frmAbout: the first window of the program and the About window with its links.
#include "splash_about.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "build_info.h"
#include "grown_controls.h"
#include "palette_colours.h"
#include "program_icon.h"
#include "twips.h"

namespace vexmere {
namespace {

// ---- Shared helpers -------------------------------------------------------------------------

// Controls are placed in twips, as the windows were designed.
void Place(QWidget* widget, const TwipsRect& twips) { widget->setGeometry(PixelRect(*widget, twips)); }

// Fonts are asked for by name; where one is missing, Qt substitutes the nearest it has.
QFont NamedFont(const char* family, double points, bool bold = false) {
    // A family that is not installed raises no error here, so a caller cannot tell from the
    // returned font whether it got the face it named.
    QFont font(family);
    // The sizes are fractional points, such as 8.25 or 32.25, which the integer setPointSize could
    // not hold.
    font.setPointSizeF(points);
    font.setBold(bold);
    // Arial Black is a face of its own; asking for its weight keeps a substitute as heavy.
    if (QString(family) == "Arial Black") font.setWeight(QFont::Black);
    return font;
}

// Changes one role in a copy of the widget's palette and sets the copy back, so the widget's other
// colours stay as they were. A QLabel draws its text in WindowText by default, which is why that
// is the role changed. AboutWindow also calls this again and again to recolour its links.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The parent owns the label; the returned pointer is for naming, colouring or filtering it
// afterwards. The place is in twips relative to the parent.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const TwipsRect& place,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    Place(label, place);
    return label;
}

// The window grows by what the texts on its frame need beyond the design, and mirrors right to left.
void FitTranslatedTexts(QWidget& window, QWidget& frame) {
    // Needs every control to be in the frame with its final text and font, so both windows call it
    // after the last control is made. The window already has a fixed size, so the added height has
    // to be set as a new fixed size.
    window.setFixedSize(window.width(), window.height() + GrowToFitTexts(frame));
    MirrorRightToLeft(frame);
}

// The form's control names, as the controls' object names.
void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
    for (const auto& [control, name] : controls) control->setObjectName(name);
}

// ---- Splash window --------------------------------------------------------------------------

constexpr double SplashWidthTwips = 7050;
// The design height only; FitTranslatedTexts may add to it.
constexpr double SplashHeightTwips = 3930;
// In milliseconds: the splash hands over after one second unless a key or a click comes first.
constexpr int SplashTimerInterval = 1000;

const QColor SplashFrame(64, 64, 64);
const QColor Grey(128, 128, 128);
const QColor LightGrey(192, 192, 192);

// ---- About window ---------------------------------------------------------------------------

constexpr double AboutWidthTwips = 5355;
constexpr double AboutHeightTwips = 4140;

// The macro only marks the text for the translation tools; tr(Description) in AboutWindow looks it
// up at run time. The context named here must stay the full class name, and the text itself is the
// lookup key, so an edit to either must be carried into the translations.
constexpr char Description[] = QT_TRANSLATE_NOOP(
    "vexmere::AboutWindow",
    "Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? "
    "The program can even solve each maze upon request.");

QFont LinkFont(const char* family, double points) {
    QFont font = NamedFont(family, points, true);
    font.setUnderline(true);
    return font;
}

// Gives a label the look of a link but no behaviour: AboutWindow::eventFilter handles its hovering
// and clicks, so a new link must be added to that filter's checks and to the list of watched
// widgets. Mouse tracking is needed because without it moves arrive only while a button is held
// down.
QLabel* MakeLink(QWidget* parent, const QString& text, const QString& tooltip, const QFont& font,
                 const TwipsRect& place) {
    QLabel* label = MakeLabel(parent, text, font, place);
    label->setToolTip(tooltip);
    label->setCursor(Qt::UpArrowCursor);
    label->setMouseTracking(true);
    SetTextColour(label, LinkColoursOf(parent->palette()).Idle);
    return label;
}

QFrame* MakeRule(QWidget* parent, const TwipsRect& place) {
    auto* rule = new QFrame(parent);
    rule->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Place(rule, place);
    return rule;
}

// One of the four one-pixel lines that frame the icon.
void MakeLine(QWidget* parent, const QRect& geometry, const QColor& colour) {
    // The geometry is in pixels, unlike the twips the other helpers take. A plain child widget
    // paints no background of its own, so the automatic fill is what makes the line visible.
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(geometry);
}

}  // namespace

// Builds the window, centres it and starts the timer. The callback is kept until OpenMainWindow
// runs it.
SplashWindow::SplashWindow(std::function<void()> openMainWindow)
    : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), openMainWindow_(std::move(openMainWindow)) {
    setObjectName("frmSplash");
    // The close() in OpenMainWindow therefore also destroys this object: it must be created with
    // new, and its creator must not delete it again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // Set before the controls are made, because CreateControls sizes its frame from contentsRect()
    // and adds any growth to this height.
    setFixedSize(PixelSize(*this, SplashWidthTwips, SplashHeightTwips));
    setCursor(Qt::WaitCursor);
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();

    // Done after CreateControls, which may have made the window taller. The available geometry
    // leaves out panels and docks. A 470 x 262 window on an area of 1920 x 1040 at the origin has
    // its top left corner put at (725, 389).
    if (const QScreen* screen = this->screen()) {
        QRect bounds = rect();
        bounds.moveCenter(screen->availableGeometry().center());
        move(bounds.topLeft());
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(SplashTimerInterval);
    connect(timer1_, &QTimer::timeout, this, &SplashWindow::OpenMainWindow);
    timer1_->start();
}

void SplashWindow::CreateControls() {
    auto* frame1 = new QFrame(this);
    // Fills the area inside the window's own raised border of two pixels.
    frame1->setGeometry(contentsRect());
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // A palette built from one colour uses it for the background and derives the others from it.
    // The automatic fill below is needed for that background to be painted.
    frame1->setPalette(QPalette(SplashFrame));
    frame1->setAutoFillBackground(true);

    auto* imgLogo = new QLabel(frame1);
    Place(imgLogo, {240, 300, 2640, 2640});
    // Drawn at the picture's own size in device pixels, so stretching it costs no sharpness.
    const qreal ratio = devicePixelRatioF();
    // The size is in device pixels: a label 175 wide at a ratio of 1.25 gives 218.75, rounded to
    // 219. Setting the ratio on the pixmap makes it count as about 175 wide again, and the scaled
    // contents take up what the rounding leaves.
    QPixmap logo = QPixmap::fromImage(RenderProgramPicture(static_cast<int>(std::lround(imgLogo->width() * ratio))));
    logo.setDevicePixelRatio(ratio);
    imgLogo->setPixmap(logo);
    imgLogo->setScaledContents(true);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    QLabel* lblLicenseTo = MakeLabel(frame1, tr("Freeware"), NamedFont("Arial", 8.25), {3120, 180, 3600, 255}, right);
    QLabel* lblCompanyProduct =
        MakeLabel(frame1, tr("Here's the"), NamedFont("Arial Black", 18), {3120, 780, 3600, 510});
    QLabel* lblProductName =
        MakeLabel(frame1, tr("Vexmere"), NamedFont("Arial Black", 32.25, true), {3120, 1200, 3720, 900});
    QLabel* lblVersion = MakeLabel(frame1, tr("Version %1").arg(ProgramVersion), NamedFont("Arial Black", 12, true),
                                   {3120, 2100, 3600, 360}, right);
    QLabel* lblCopyright =
        MakeLabel(frame1, tr(shell_text::OwnerLine), NamedFont("Arial", 8.25, true), {3120, 2700, 3600, 255}, right);
    QLabel* lblCompany =
        MakeLabel(frame1, tr(shell_text::CompanyLine), NamedFont("Arial", 8.25), {3120, 2955, 3600, 255}, right);
    // A child hidden explicitly stays hidden when its window is shown; it is still named and
    // coloured below like the others.
    lblCompany->hide();
    QLabel* lblWarning = MakeLabel(frame1, tr(shell_text::SplashNotice), NamedFont("Arial", 6, true),
                                   {120, 3360, 6750, 300}, Qt::AlignHCenter | Qt::AlignTop);
    NameControls({{frame1, "Frame1"},
                  {imgLogo, "imgLogo"},
                  {lblLicenseTo, "lblLicenseTo"},
                  {lblCompanyProduct, "lblCompanyProduct"},
                  {lblProductName, "lblProductName"},
                  {lblVersion, "lblVersion"},
                  {lblCopyright, "lblCopyright"},
                  {lblCompany, "lblCompany"},
                  {lblWarning, "lblWarning"}});
    SetTextColour(lblCompanyProduct, Grey);
    SetTextColour(lblProductName, Qt::white);
    SetTextColour(lblCopyright, Qt::white);
    for (QLabel* label : {lblVersion, lblLicenseTo, lblCompany, lblWarning}) SetTextColour(label, LightGrey);
    FitTranslatedTexts(*this, *frame1);
}

// Key presses reach keyPressEvent only while the window is active and has the focus, so it asks
// for both each time it is shown.
void SplashWindow::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    activateWindow();
    setFocus();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    // Character keys only: a shift or an arrow key alone brings up nothing.
    if (event->text().isEmpty()) {
        // The base class gets the key, so it is treated as any unhandled key. Enter and Space
        // carry text and do open the main window.
        QFrame::keyPressEvent(event);
        return;
    }
    OpenMainWindow();
}

// The labels and the picture let clicks through to the window, so one handler covers them all.
void SplashWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged out of the window and released there does nothing.
    if (rect().contains(event->position().toPoint())) OpenMainWindow();
}

// The timer, a key and a click all end here, and only the first of them has an effect.
void SplashWindow::OpenMainWindow() {
    // The main window's start-up may let events run, and a tick or a click may arrive meanwhile.
    if (handedOver_) return;
    // Set before the callback runs, so that a call arriving from inside it returns at once.
    handedOver_ = true;
    timer1_->stop();
    // The splash stays up until the callback returns. Nothing may use the members after close(),
    // which gives the object up for deletion.
    openMainWindow_();
    close();
}

// ---- About window ---------------------------------------------------------------------------

DesktopLauncher SystemLauncher() {
    // The two ways out to the desktop are passed as functions, so AboutWindow can be given others
    // in their place. A detached program keeps running after the game ends.
    return {[](const QUrl& url) { return QDesktopServices::openUrl(url); },
            [](const QString& program, const QStringList& arguments) {
                return QProcess::startDetached(program, arguments);
            }};
}

// The order is the order of search: the program's own folder comes before the data folder. The
// macro must be a string literal, as it is joined to "/" at compile time, and cleanPath folds any
// ".." in the result: "/opt/game/bin" with "../share" would give "/opt/game/share".
QStringList LicenseFolders(const QString& programFolder) {
    return {programFolder, QDir::cleanPath(programFolder + "/" VEXMERE_DATA_FROM_PROGRAM)};
}

// The application object must exist before this is called, since applicationDirPath depends on it.
QStringList LicenseFolders() { return LicenseFolders(QCoreApplication::applicationDirPath()); }

// The first folder with a regular file of that name wins; a folder called License.txt is passed
// over. When none has it, the path in the first folder is returned all the same, so a result does
// not prove that the file exists.
QString FindLicenseFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = folder + "/License.txt";
        if (QFileInfo(path).isFile()) return path;
    }
    return folders.isEmpty() ? QStringLiteral("License.txt") : folders.front() + "/License.txt";
}

// CustomizeWindowHint turns off the default title bar hints, leaving just the title and the close
// button asked for here.
AboutWindow::AboutWindow(QWidget* parent, DesktopLauncher launcher, QStringList licenseFolders)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      launcher_(std::move(launcher)), licenseFolders_(std::move(licenseFolders)) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Vexmere"));
    setFixedSize(PixelSize(*this, AboutWidthTwips, AboutHeightTwips));
    // Must come before FitTranslatedTexts, which is handed the frame made here.
    CreateControls();
    FitTranslatedTexts(*this, *frame2_);
}

void AboutWindow::CreateControls() {
    frame2_ = new QFrame(this);
    frame2_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Lets moves over the bare frame arrive with no button held, so that eventFilter can return a
    // hovered name to its idle colour.
    frame2_->setMouseTracking(true);
    // Leaves 90 twips at the left, right and bottom and 60 at the top: 60 + (4140 - 150) = 4050,
    // which is 90 short of 4140.
    Place(frame2_, {90, 60, AboutWidthTwips - 180, AboutHeightTwips - 150});

    auto* picIcon = new QLabel(frame2_);
    Place(picIcon, {210, 240, 480, 480});
    picIcon->setPixmap(ProgramIcon().pixmap(picIcon->size(), devicePixelRatioF()));
    // One pixel larger on each side, so the lines lie around the icon and not over it. QRect's
    // right() and bottom() are the last column and row inside the rectangle, so the lines there
    // need no correction. White at the top left and grey at the bottom right make the icon look
    // raised.
    const QRect icon = picIcon->geometry().adjusted(-1, -1, 1, 1);
    MakeLine(frame2_, {icon.left(), icon.top(), 1, icon.height()}, Qt::white);
    MakeLine(frame2_, {icon.left(), icon.top(), icon.width(), 1}, Qt::white);
    MakeLine(frame2_, {icon.right(), icon.top(), 1, icon.height()}, Grey);
    MakeLine(frame2_, {icon.left(), icon.bottom(), icon.width(), 1}, Grey);

    QLabel* lblTitle = MakeLabel(frame2_, tr("Vexmere"), NamedFont("Verdana", 8.25, true), {900, 240, 4000, 270});
    QFont italic = NamedFont("Verdana", 6.75);
    italic.setItalic(true);
    QLabel* lblVersion = MakeLabel(frame2_, tr("version %1").arg(ProgramVersion), italic, {900, 510, 4000, 240});
    MakeRule(frame2_, {105, 840, 4965, 60});

    const QFont small = NamedFont("Verdana", 6.75);
    const std::array<QLabel*, 2> lblDescription{
        MakeLabel(frame2_, tr(Description), small, {210, 990, 4800, 720}),
        MakeLabel(frame2_, tr(shell_text::Credit), small, {210, 1740, 4800, 255})};
    // Tracking matters here for the same reason as on the frame: moving from a name onto these
    // texts must end its hover colour.
    for (QLabel* label : lblDescription) {
        label->setWordWrap(true);
        label->setMouseTracking(true);
    }

    // The positions in Contacts are tied to the links: eventFilter passes 0 for the first name and
    // 1 for the second to OpenMail.
    const auto& contacts = shell_text::Contacts;
    const QFont names = LinkFont("Verdana", 6.75);
    lblOstrin_ =
        MakeLink(frame2_, contacts[0].name, tr("Write to %1").arg(contacts[0].name), names, {210, 2010, 2200, 240});
    lblPellam_ =
        MakeLink(frame2_, contacts[1].name, tr("Write to %1").arg(contacts[1].name), names, {2520, 2010, 2200, 240});
    MakeRule(frame2_, {105, 2370, 4965, 60});

    QLabel* lblDisclaimer =
        MakeLabel(frame2_, tr(shell_text::Disclaimer), NamedFont("Arial", 6), {210, 2520, 3210, 1080});
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setMouseTracking(true);

    // OK first, so it has the focus and takes Enter when the window opens.
    auto* cmdOK = new QPushButton(tr("OK"), frame2_);
    QFont bold = cmdOK->font();
    bold.setBold(true);
    cmdOK->setFont(bold);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(tr("Close"));
    Place(cmdOK, {3600, 2580, 1440, 375});
    // accept() closes the dialog with the Accepted result.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* cmdSysInfo = new QPushButton(tr("&System Info..."), frame2_);
    cmdSysInfo->setToolTip(tr("View System Information"));
    Place(cmdSysInfo, {3600, 3060, 1440, 375});
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutWindow::StartSysInfo);

    lblLicense_ = MakeLink(frame2_, tr("License Agreement"), tr("View License Agreement"), LinkFont("Arial", 6),
                           {210, 3630, 2400, 210});
    NameControls({{frame2_, "Frame2"},
                  {picIcon, "picIcon"},
                  {lblTitle, "lblTitle"},
                  {lblVersion, "lblVersion"},
                  {lblDescription[0], "lblDescription0"},
                  {lblDescription[1], "lblDescription1"},
                  {lblOstrin_, "lblOstrin"},
                  {lblPellam_, "lblPellam"},
                  {lblDisclaimer, "lblDisclaimer"},
                  {cmdOK, "cmdOK"},
                  {cmdSysInfo, "cmdSysInfo"},
                  {lblLicense_, "lblLicense"}});

    // The links are watched for hovering and clicks, the frame and the plain texts so that a move
    // onto them clears the hover colour. The list is typed as QWidget* because it mixes a frame
    // with labels.
    for (QWidget* watched : std::initializer_list<QWidget*>{frame2_, lblDescription[0], lblDescription[1],
                                                            lblDisclaimer, lblOstrin_, lblPellam_, lblLicense_})
        watched->installEventFilter(this);
}

// Sets both names at once, so one can never be left in its hover colour when the pointer goes
// straight to the other.
void AboutWindow::ColourNames(const QColor& ostrin, const QColor& pellam) {
    SetTextColour(lblOstrin_, ostrin);
    SetTextColour(lblPellam_, pellam);
}

// The links' colours come from the window's palette, which the labels' own text colours do not change.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The filter sees every event of the watched widgets, so the others are let through before any
    // palette work. Returning false passes an event on to its widget.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    // Bound by position, so the order of the members in what LinkColoursOf returns must stay idle,
    // hover, pressed.
    const auto [idle, hover, pressed] = LinkColoursOf(palette());
    // Null when the frame is watched; the code below uses it only after isLink has been checked.
    auto* label = qobject_cast<QLabel*>(watched);
    const bool isLink = watched == lblOstrin_ || watched == lblPellam_ || watched == lblLicense_;
    switch (type) {
    case QEvent::MouseMove:
        if (watched == lblOstrin_) {
            ColourNames(hover, idle);
        } else if (watched == lblPellam_) {
            ColourNames(idle, hover);
        } else if (watched != frame2_) {
            // The license link comes here too: it has a pressed colour but no hover colour.
            ColourNames(idle, idle);
        } else {
            // A move that reached the frame from a child without handling of its own is not on the frame.
            const auto* move = static_cast<QMouseEvent*>(event);
            // The position is in the frame's coordinates, and childAt gives null only where no
            // visible child lies. Over a button or the title the colours therefore stay as they
            // are.
            if (!frame2_->childAt(move->position().toPoint())) ColourNames(idle, idle);
        }
        return false;
    case QEvent::MouseButtonPress:
        if (!isLink) return false;
        SetTextColour(label, pressed);
        // Taken here, so the press does not go on to the label or its parents.
        return true;
    case QEvent::MouseButtonRelease: {
        if (!isLink) return false;
        // Restored before the position is tested, so a link released outside its bounds does not
        // stay in its pressed colour.
        SetTextColour(label, idle);
        const auto* release = static_cast<QMouseEvent*>(event);
        // Dragging off the link before releasing cancels the click; the event is still consumed.
        if (!label->rect().contains(release->position().toPoint())) return true;
        if (watched == lblLicense_)
            OpenLicense();
        else
            OpenMail(watched == lblOstrin_ ? 0 : 1);
        return true;
    }
    default:
        return false;
    }
}

// The contact is an unchecked index into Contacts, so a caller must pass one that exists there.
void AboutWindow::OpenMail(int contact) {
    launcher_.openUrl(QUrl(QString("mailto:") + shell_text::Contacts[static_cast<std::size_t>(contact)].address));
}

void AboutWindow::OpenLicense() {
    // The path travels as one argument, never through a shell, so no folder name can alter the command.
    launcher_.startProgram("xdg-open", {FindLicenseFile(licenseFolders_)});
}

void AboutWindow::StartSysInfo() {
    // exec() runs its own event loop and returns when the box is dismissed, so the box can live on
    // the stack.
    QMessageBox box(QMessageBox::NoIcon, tr("Vexmere"), tr("System Information Is Unavailable At This Time"),
                    QMessageBox::Ok, this);
    box.exec();
}

}  // namespace vexmere
