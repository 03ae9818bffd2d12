// The splash window's hand-over, the About window's keys, links, colours and messages, and the
// program's picture they show.
#include "splash_about.h"

#include "modal_watch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "program_icon.h"
#include "window_parts.h"

namespace vexmere {
namespace {

// ---- Input as the window system delivers it: to the top-level window, which finds the widget ----

void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    // The event goes to the native window, so Qt itself looks up the widget under the point and
    // tracks which one holds the mouse. That handle is null until the window has been created, so
    // a test must show the window first.
    QWidget* window = target->window();
    const QPointF at = target->mapTo(window, local);
    // A move is caused by no button; what is held down meanwhile travels separately in buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &event);
}

// The last argument is the state after the event: the left button is down once pressed, and none
// is down once released.
void Press(QWidget* target, QPoint local) { SendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton); }
void Release(QWidget* target, QPoint local) { SendMouse(target, QEvent::MouseButtonRelease, local, Qt::NoButton); }
void Click(QWidget* target) {
    Press(target, target->rect().center());
    Release(target, target->rect().center());
}
void MoveOver(QWidget* target, QPoint local) { SendMouse(target, QEvent::MouseMove, local, Qt::NoButton); }
void MoveOver(QWidget* target) { MoveOver(target, target->rect().center()); }

// An empty text stands for a key that types no character, such as Shift; the splash tests rely on
// that difference.
void SendKey(QWidget* window, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(window->windowHandle(), &release);
}

QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

QLabel* Label(const QObject& window, const char* name) { return testing::Child<QLabel>(window, name); }
QPushButton* PushButton(const QObject& window, const char* name) { return testing::Child<QPushButton>(window, name); }

// ---- Splash window --------------------------------------------------------------------------

class SplashTest : public ::testing::Test {
protected:
    // The callback counts instead of opening anything, so a test can tell one hand-over from two.
    SplashTest() : splash(new SplashWindow([this] { ++handOvers; })) { splash->show(); }
    ~SplashTest() override {
        // The pointer is null if the window has already deleted itself, and deleting null does
        // nothing. The events still queued are then run here, so that they do not reach the next
        // test.
        delete splash.data();
        QApplication::processEvents();
    }

    // After the hand-over the window has closed and asked to be deleted.
    bool Gone() {
        // A deferred deletion waits for control to return to an event loop, which a test body
        // never does, so it is carried out here by name.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    }

    int handOvers = 0;
    // Turns null by itself when the window is destroyed, which is what Gone and the destructor
    // rely on.
    QPointer<SplashWindow> splash;
};

TEST_F(SplashTest, TimerHandsOverOnceAfterASecondAndDiesWithTheWindow) {
    QTimer* timer = testing::Child<QTimer>(*splash, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(handOvers, 0);

    // Speed the tick up rather than wait a real second.
    timer->setInterval(1);
    // An upper limit only: the loop ends at the first hand-over, and a timer that never fires
    // fails the test after five seconds instead of hanging it.
    const QDeadlineTimer deadline(5000);
    while (handOvers == 0 && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(Gone());

    // At an interval of 1 ms, a timer that was still running would tick many times in these 30 ms
    // and raise the count.
    const QDeadlineTimer settle(30);
    while (!settle.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(handOvers, 1);
}

TEST_F(SplashTest, CharacterKeyHandsOverAtOnceAndOnlyOnce) {
    SendKey(splash, Qt::Key_Shift);
    SendKey(splash, Qt::Key_Left);
    EXPECT_EQ(handOvers, 0) << "keys that type no character are ignored";
    EXPECT_TRUE(splash->isVisible());

    SendKey(splash, Qt::Key_X, "x");
    EXPECT_EQ(handOvers, 1);
    // Closing only asks for deletion, so the window and its timer can still be examined here;
    // after Gone they could not.
    EXPECT_FALSE(testing::Child<QTimer>(*splash, "Timer1")->isActive());
    // Events already queued for the closing window must not hand over again.
    QKeyEvent second(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
    // Sent to the widget itself rather than by way of the window handle as SendKey does, so
    // delivery does not depend on where the focus is.
    QApplication::sendEvent(splash, &second);
    Click(Label(*splash, "lblProductName"));
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(Gone());
}

TEST_F(SplashTest, EnterAndEscapeAreCharacterKeysToo) {
    // Escape carries a control character as its text, so unlike Shift or the arrow key it counts
    // as typing one.
    SendKey(splash, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(handOvers, 1);
}

// Does without the fixture because a window hands over once: each control needs a new window and a
// count that starts from zero.
TEST(SplashClickTest, ClickAnywhereHandsOverOnce) {
    for (const char* name : {"imgLogo", "lblProductName", "lblCompanyProduct", "lblVersion", "lblLicenseTo",
                             "lblCopyright", "lblWarning", "Frame1"}) {
        SCOPED_TRACE(name);
        int handOvers = 0;
        QPointer<SplashWindow> splash = new SplashWindow([&] { ++handOvers; });
        splash->show();
        QWidget* target = testing::Child<QWidget>(*splash, name);
        if (QString(name) == "Frame1") {
            // A point of the frame itself, clear of every label.
            const QPoint corner(4, target->height() - 4);
            // If a label lay here the click would reach that label, and the frame's own handling
            // would go untested.
            ASSERT_EQ(target->childAt(corner), nullptr);
            Press(target, corner);
            Release(target, corner);
        } else {
            Click(target);
        }
        EXPECT_EQ(handOvers, 1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull());
        // Does nothing when the window is gone as expected. If it is not, this removes it before
        // handOvers, which its callback refers to, goes out of scope.
        delete splash.data();
    }
}

// ---- What the splash shows, as the screen shows it

// How far apart two colours are, in the channel that differs most.
int Distance(QColor a, QColor b) {
    // White against the splash's background of 64, for example, gives 191. Alpha plays no part.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Where a control lies in a picture of its window.
QRect PlaceIn(const QWidget& window, const QWidget& control) {
    // The result is in window coordinates. The tests use it directly as pixel positions, which
    // holds while one window unit is one pixel of the grabbed picture.
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

// The pixels of an area nearer a text colour than the background, the box round them, and the colour of the one that
// stands out most from the background.
struct Ink {
    int pixels = 0;
    QRect box;
    // Means something only when pixels is above zero; until then it is an invalid colour.
    QColor strongest;
};

Ink InkIn(const QImage& picture, const QRect& area, QColor ink, QColor background) {
    Ink found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Smoothed edges fall on one side or the other, and a tie goes to the background. With
            // ink 192 on background 64, a grey of 129 counts (63 against 65) and one of 128 does
            // not (64 against 64).
            if (Distance(pixel, ink) >= Distance(pixel, background)) continue;
            // The first pixel is taken without comparing. An unset QColor reads as black, which is
            // 64 away from the splash's background, so grey text of 128, also 64 away, could never
            // replace it.
            if (found.pixels++ == 0 || Distance(pixel, background) > Distance(found.strongest, background))
                found.strongest = pixel;
            // Uniting with a null rectangle gives the other one, so the box needs no special
            // start.
            found.box |= QRect(x, y, 1, 1);
        }
    return found;
}

TEST_F(SplashTest, ShowsThePictureAndItsTextsWhereTheyBelong) {
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->windowType(), Qt::SplashScreen);  // no title bar buttons, not in the task bar
    // The design sizes are in 1440ths of an inch: at 96 dots per inch they come to 470 by 262
    // pixels. One pixel either way allows for rounding.
    EXPECT_NEAR(splash->width(), 7050.0 * splash->logicalDpiX() / 1440, 1);
    EXPECT_NEAR(splash->height(), 3930.0 * splash->logicalDpiY() / 1440, 1);
    // Centred on the screen.
    const QRect screen = splash->screen()->availableGeometry();
    // Halving odd sizes can put the centre off by a pixel in each direction, hence 2.
    EXPECT_LE((splash->frameGeometry().center() - screen.center()).manhattanLength(), 2);

    QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    const QColor background(64, 64, 64);

    // The program's picture over the dark frame, where imgLogo stands.
    const QRect logo = PlaceIn(*splash, *testing::Child<QWidget>(*splash, "imgLogo"));
    QImage expected(logo.size(), QImage::Format_RGB32);
    // The picture has clear corners and a clear margin, so the frame's colour must lie beneath it
    // for the two to match.
    expected.fill(background);
    // The painter is a temporary that ends with this statement, so expected can be read right
    // after it.
    QPainter(&expected).drawImage(QPoint(0, 0), RenderProgramPicture(logo.width()).scaled(logo.size()));
    int differing = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            differing += Distance(shown.pixelColor(logo.topLeft() + QPoint(x, y)), expected.pixelColor(x, y)) > 32;
    // Small differences from scaling are let through twice: a pixel counts when a channel is off
    // by more than 32, and fewer than one pixel in a hundred may count. A logo of 100 by 100 may
    // have 99.
    EXPECT_LT(differing, logo.width() * logo.height() / 100) << "the picture shown is not the program's";

    struct Text {
        const char* name;
        const char* text;
        QColor colour;
        // Where the painted pixels must lie within the label. It is checked on the picture, not on
        // the label's own property.
        Qt::Alignment alignment;
    };
    const QColor grey(128, 128, 128), lightGrey(192, 192, 192);
    const Text texts[] = {
        {"lblCompanyProduct", "Here's the", grey, Qt::AlignLeft},
        {"lblProductName", "Vexmere", Qt::white, Qt::AlignLeft},
        {"lblVersion", "Version 2.1", lightGrey, Qt::AlignRight},
        {"lblLicenseTo", "Freeware", lightGrey, Qt::AlignRight},
        {"lblCopyright", shell_text::OwnerLine, Qt::white, Qt::AlignRight},
        {"lblWarning", shell_text::SplashNotice, lightGrey, Qt::AlignHCenter},
    };
    // Starts with the logo, so the first text is already checked against the picture.
    std::vector<QRect> written{logo};
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        const QLabel* label = Label(*splash, t.name);
        EXPECT_EQ(label->text(), QString(t.text));
        // Written in its colour inside its own place, whole, at its side of it, and clear of the picture and the
        // other texts.
        const QRect place = PlaceIn(*splash, *label);
        EXPECT_TRUE(splash->rect().contains(place));
        const Ink ink = InkIn(shown, place, t.colour, background);
        // Stops the test here, because without ink the box and the strongest colour below would
        // mean nothing.
        ASSERT_GT(ink.pixels, 10) << "the text cannot be seen";
        // The strongest pixel is the one least mixed with the background by smoothing, so it comes
        // closest to the real text colour.
        EXPECT_LE(Distance(ink.strongest, t.colour), 24) << "written in " << ink.strongest.name().toStdString();
        const QRect text = label->fontMetrics().boundingRect(label->text());
        EXPECT_LE(text.width(), place.width()) << "the text is cut off";
        EXPECT_LE(text.height(), place.height()) << "the text is cut off";
        // A tenth of the label's width. In a label 200 pixels wide, left-hand text must start less
        // than 20 pixels in, and right-hand text must reach beyond 180.
        const int margin = place.width() / 10;
        if (t.alignment == Qt::AlignLeft) {
            EXPECT_LT(ink.box.left() - place.left(), margin);
        } else if (t.alignment == Qt::AlignRight) {
            EXPECT_GT(ink.box.right() - place.left(), place.width() - margin);
        } else {
            EXPECT_NEAR(ink.box.center().x(), place.center().x(), margin);
        }
        // Comparing with the earlier boxes is enough to cover every pair, since each text is added
        // once it has been checked.
        for (const QRect& other : written) EXPECT_FALSE(ink.box.intersects(other));
        written.push_back(ink.box);
    }
    // The company line stays hidden: only the frame shows where it would stand.
    const QRect company = PlaceIn(*splash, *Label(*splash, "lblCompany"));
    // The area is searched for light grey, so ink of that colour would show up even if the label
    // only looked hidden by its properties.
    EXPECT_EQ(InkIn(shown, company, lightGrey, background).pixels, 0);

    // Nothing on the window may show another pointer than the hourglass.
    for (const QWidget* part : splash->findChildren<QWidget*>())
        EXPECT_EQ(part->cursor().shape(), Qt::WaitCursor) << part->objectName().toStdString();
}

// ---- About window ---------------------------------------------------------------------------

struct Launches {
    // Stands in for the desktop: links and programs the window tries to open are written down here
    // in order, and nothing is started.
    std::vector<QUrl> urls;
    std::vector<std::pair<QString, QStringList>> programs;

    // Both functions hold this object's address, so it must stay in place and outlive the window
    // that was given them.
    DesktopLauncher Launcher() {
        return {[this](const QUrl& url) {
                    urls.push_back(url);
                    // Tells the window that the launch worked, so it has no failure to deal with.
                    return true;
                },
                [this](const QString& program, const QStringList& arguments) {
                    programs.emplace_back(program, arguments);
                    return true;
                }};
    }
};

class AboutTest : public ::testing::Test {
protected:
    AboutTest() : about(nullptr, launches.Launcher(), {"/nowhere"}) { about.show(); }

    // Declared before about because the window's constructor is given its functions; members are
    // also destroyed in reverse, so the window goes first.
    Launches launches;
    AboutWindow about;
};

TEST_F(AboutTest, EnterAndEscapeBothClose) {
    // One window serves all three keys: it is a member of the fixture, so closing just hides it
    // and show brings it back.
    for (int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
        about.show();
        ASSERT_TRUE(about.isVisible());
        SendKey(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
    // A click on OK closes it as well.
    about.show();
    PushButton(about, "cmdOK")->click();
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutTest, WindowTextsAndTooltips) {
    EXPECT_EQ(about.windowTitle(), "About Vexmere");
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    // At 96 dots per inch this is 357 by 276 pixels, by the same conversion as for the splash.
    EXPECT_NEAR(about.width(), 5355.0 * about.logicalDpiX() / 1440, 1);
    EXPECT_NEAR(about.height(), 4140.0 * about.logicalDpiY() / 1440, 1);
    EXPECT_EQ(Label(about, "lblTitle")->text(), "Vexmere");
    EXPECT_EQ(Label(about, "lblVersion")->text(), "version 2.1");
    EXPECT_EQ(Label(about, "lblDescription0")->text(),
              "Vexmere designs challenging and exciting three-dimentional mazes on the fly. Find them too difficult? "
              "The program can even solve each maze upon request.");
    EXPECT_EQ(Label(about, "lblLicense")->text(), "License Agreement");
    EXPECT_EQ(Label(about, "lblLicense")->toolTip(), "View License Agreement");
    // The ampersand is part of the stored text; on screen it marks S as the Alt shortcut.
    EXPECT_EQ(PushButton(about, "cmdSysInfo")->text(), "&System Info...");
    EXPECT_EQ(PushButton(about, "cmdSysInfo")->toolTip(), "View System Information");
    EXPECT_EQ(PushButton(about, "cmdOK")->text(), "OK");
    EXPECT_EQ(PushButton(about, "cmdOK")->toolTip(), "Close");
    EXPECT_TRUE(PushButton(about, "cmdOK")->isDefault());
    EXPECT_TRUE(PushButton(about, "cmdOK")->font().bold());
    for (QLabel* link : {Label(about, "lblOstrin"), Label(about, "lblPellam"), Label(about, "lblLicense")}) {
        EXPECT_EQ(TextColour(link), QColor(0, 0, 255)) << link->text().toStdString();
        EXPECT_TRUE(link->font().underline());
        EXPECT_TRUE(link->font().bold());
        EXPECT_EQ(link->cursor().shape(), Qt::UpArrowCursor);
    }
    // The order of Contacts matters: entry 0 belongs to the first name label and entry 1 to the
    // second, both here and in the mail test.
    EXPECT_EQ(Label(about, "lblOstrin")->text(), shell_text::Contacts[0].name);
    EXPECT_EQ(Label(about, "lblPellam")->text(), shell_text::Contacts[1].name);
    EXPECT_TRUE(Label(about, "lblOstrin")->toolTip().contains(shell_text::Contacts[0].name));
    EXPECT_TRUE(Label(about, "lblPellam")->toolTip().contains(shell_text::Contacts[1].name));
    EXPECT_FALSE(Label(about, "picIcon")->pixmap().isNull());
}

TEST_F(AboutTest, SystemInfoSaysItIsUnavailable) {
    QString text, title;
    QMessageBox::StandardButtons buttons;
    // Must be in place before the click, which does not return while the modal box is open. The
    // callback copies what it needs from the box and then accepts it, which lets the click return.
    const testing::ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        buttons = box.standardButtons();
        box.accept();
    });
    PushButton(about, "cmdSysInfo")->click();
    // Without a box the copied values would be empty or unset, so comparing them would be
    // pointless.
    ASSERT_TRUE(watch.Acted());
    EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(title, "Vexmere");
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_TRUE(about.isVisible()) << "the About window stays open";
    EXPECT_TRUE(launches.programs.empty());
}

TEST_F(AboutTest, NameLinksWriteMailToTheirContact) {
    Click(Label(about, "lblOstrin"));
    Click(Label(about, "lblPellam"));
    // Checked with ASSERT because the loop below indexes both entries.
    ASSERT_EQ(launches.urls.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(launches.urls[i].scheme(), "mailto");
        // Clicks and Contacts run in the same order, so a swapped address shows up as well as a
        // wrong one.
        EXPECT_EQ(launches.urls[i].path(), shell_text::Contacts[i].address);
    }
    EXPECT_TRUE(launches.programs.empty());
}

TEST_F(AboutTest, HoveringANameTurnsItGreenAndTheBackgroundTurnsBothBlue) {
    QLabel* ostrin = Label(about, "lblOstrin");
    QLabel* pellam = Label(about, "lblPellam");
    const QColor blue(0, 0, 255), green(0, 255, 0);

    MoveOver(ostrin);
    EXPECT_EQ(TextColour(ostrin), green);
    EXPECT_EQ(TextColour(pellam), blue);
    // The first name has to turn back although the pointer went straight from one name to the
    // other, without touching the background.
    MoveOver(pellam);
    EXPECT_EQ(TextColour(ostrin), blue);
    EXPECT_EQ(TextColour(pellam), green);

    // Onto the frame itself, at a point no control covers.
    QFrame* frame = testing::Child<QFrame>(about, "Frame2");
    const QPoint bare(frame->width() - 6, 6);
    // Makes sure the frame itself gets the move; a control here would take it instead.
    ASSERT_EQ(frame->childAt(bare), nullptr);
    MoveOver(frame, bare);
    EXPECT_EQ(TextColour(ostrin), blue);
    EXPECT_EQ(TextColour(pellam), blue);

    for (const char* background : {"lblDescription0", "lblDescription1", "lblDisclaimer"}) {
        // Turns the name green again on each pass, so that every background has a colour to undo.
        MoveOver(ostrin);
        ASSERT_EQ(TextColour(ostrin), green);
        MoveOver(Label(about, background));
        EXPECT_EQ(TextColour(ostrin), blue);
        EXPECT_EQ(TextColour(pellam), blue);
    }

    // Controls without a move handling of their own leave the colours alone.
    MoveOver(pellam);
    MoveOver(Label(about, "lblTitle"));
    MoveOver(PushButton(about, "cmdOK"));
    EXPECT_EQ(TextColour(pellam), green);
}

TEST_F(AboutTest, PressedLinkTurnsRedUntilReleased) {
    const QColor blue(0, 0, 255), red(255, 0, 0);
    for (QLabel* link : {Label(about, "lblOstrin"), Label(about, "lblPellam"), Label(about, "lblLicense")}) {
        SCOPED_TRACE(link->text().toStdString());
        Press(link, link->rect().center());
        EXPECT_EQ(TextColour(link), red);
        // Releasing inside the label completes a click, which is why the counts after the loop are
        // not zero.
        Release(link, link->rect().center());
        EXPECT_EQ(TextColour(link), blue);
    }
    // The two name links each opened an address, and the licence link started one program.
    EXPECT_EQ(launches.urls.size(), 2u);
    EXPECT_EQ(launches.programs.size(), 1u);

    // Released away from the label: blue again, and no click.
    QLabel* ostrin = Label(about, "lblOstrin");
    Press(ostrin, ostrin->rect().center());
    // Three label heights above the label's top edge. Qt still sends the release to the label that
    // was pressed, so the label has to notice for itself that the point lies outside.
    Release(ostrin, QPoint(ostrin->width() / 2, -ostrin->height() * 3));
    EXPECT_EQ(TextColour(ostrin), blue);
    // Still the two from the loop: letting go elsewhere added no third.
    EXPECT_EQ(launches.urls.size(), 2u);
}

// ---- The licence ----------------------------------------------------------------------------

class LicenseTest : public ::testing::Test {
protected:
    // The name may contain slashes: mkpath makes the parent folders too and accepts ones that
    // already exist.
    QString MakeFolder(const QString& name, bool withLicense) {
        const QString path = root.filePath(name);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QDir().mkpath(path));
        if (withLicense) {
            // Closed when this block ends, so the text is on disk before any test looks for the
            // file.
            QFile file(path + "/License.txt");
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("licence\n");
        }
        return path;
    }

    // Removes itself with everything in it when the fixture is destroyed.
    QTemporaryDir root;
};

TEST_F(LicenseTest, FirstFolderHoldingTheLicenceWins) {
    const QString program = MakeFolder("program", false);
    const QString installed = MakeFolder("installed", true);
    const QString other = MakeFolder("other", true);
    // The first folder has no licence and is passed over; the next call swaps the other two to
    // show that order, not name, decides.
    EXPECT_EQ(FindLicenseFile({program, installed, other}), installed + "/License.txt");
    EXPECT_EQ(FindLicenseFile({other, installed}), other + "/License.txt");
    // None holds it: the viewer is still pointed at the program's own folder.
    EXPECT_EQ(FindLicenseFile({program}), program + "/License.txt");
    // A folder named License.txt is not the licence.
    MakeFolder("decoy/License.txt", false);
    // The search has to ask for a regular file: a check that the path merely exists would stop at
    // the decoy.
    EXPECT_EQ(FindLicenseFile({root.filePath("decoy"), other}), other + "/License.txt");
}

TEST_F(LicenseTest, TheBuiltGameFindsItsLicenceNextToItself) {
    const QStringList folders = LicenseFolders();
    // front below needs at least one entry.
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.front(), QCoreApplication::applicationDirPath());
    const QString path = FindLicenseFile(folders);
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + "/License.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Vexmere"));
}

TEST_F(LicenseTest, AnInstalledGameFindsItsLicenceInTheDataFolderOfItsOwnPrefix) {
    // Two installations side by side: each program finds the licence of its own prefix, wherever it is.
    for (const char* prefix : {"usr", "opt/vexmere", "staging/usr/local"}) {
        SCOPED_TRACE(prefix);
        const QString program = MakeFolder(QString(prefix) + "/bin", false);
        // The macro is a string literal giving the way from the program's folder to the data
        // folder, and cleanPath folds its steps. If it were ../share/game, for instance, usr/bin
        // would lead to usr/share/game.
        const QString data = QDir::cleanPath(program + "/" VEXMERE_DATA_FROM_PROGRAM);
        // The closing slash matters: without it a neighbour whose name merely begins like the
        // prefix would pass.
        ASSERT_TRUE(data.startsWith(root.filePath(prefix) + "/")) << data.toStdString();
        // MakeFolder takes names relative to root, so the full path is turned back into one.
        MakeFolder(QDir(root.path()).relativeFilePath(data), true);
        // Folders of the earlier prefixes are still there, so a search that strayed into another
        // installation would give a different path.
        EXPECT_EQ(FindLicenseFile(LicenseFolders(program)), data + "/License.txt");
    }
}

TEST_F(LicenseTest, LicenceLinkPassesThePathAsOneArgumentWhateverTheFolderIsCalled) {
    // The last name holds quotes, a semicolon and a dollar sign, which a shell would act on and
    // which would split or change the path.
    for (const char* name : {"plain", "with space", "it's \"quoted\" & $(odd); rm -rf x"}) {
        SCOPED_TRACE(name);
        const QString folder = MakeFolder(name, true);
        Launches launches;
        AboutWindow about(nullptr, launches.Launcher(), {folder});
        about.show();
        Click(Label(about, "lblLicense"));
        ASSERT_EQ(launches.programs.size(), 1u);
        EXPECT_EQ(launches.programs[0].first, "xdg-open");
        // Comparing whole lists also checks the count: a path split at its spaces would give more
        // than one argument.
        EXPECT_EQ(launches.programs[0].second, QStringList{folder + "/License.txt"});
        EXPECT_TRUE(launches.urls.empty());
    }
}

// ---- The program's picture ------------------------------------------------------------------

TEST(ProgramPictureTest, DrawsTheMazeWithItsGreenTrackAtEverySize) {
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = RenderProgramPicture(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        int green = 0, light = 0, transparent = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts fully clear pixels only; the half-clear ones along smoothed corners are
                // left out.
                if (c.alpha() == 0) ++transparent;
                // The limits leave room for shading and smoothing. No pixel can count as both
                // green and light, since one needs red below 80 and the other above 200.
                if (c.green() > 150 && c.red() < 80 && c.blue() < 80) ++green;
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++light;
            }
        EXPECT_GT(green, 0) << "the track";
        EXPECT_GT(light, 0) << "the wall tops";
        // Only a thin margin and the rounded corners of the tile stay clear.
        EXPECT_LT(transparent, size * size / 4) << "the picture fills its square";
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255);
    }
}

TEST(ProgramPictureTest, IconIsRenderedAtDeviceResolution) {
    const QIcon icon = ProgramIcon();
    // 32 units at two pixels each need 64 real pixels; a picture of 32 would look blurred on such
    // a screen.
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    // An in-between size must come out exactly as asked, not as the nearest one from a fixed set.
    EXPECT_EQ(icon.pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20));
}

}  // namespace
}  // namespace vexmere
