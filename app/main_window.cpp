// The main window: controls and menus, the layout step, the tilt and style controls, and the host
// through which the drawing and play code reach the window.
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "commands.h"
#include "drawing_cycle.h"
#include "help_window.h"
#include "hint.h"
#include "history_file.h"
#include "honest_play.h"
#include "game_texts.h"
#include "codes_and_times.h"
#include "key_mapping.h"
#include "keyboard.h"
#include "maze_export.h"
#include "maze_print.h"
#include "params_dialog.h"
#include "parameters.h"
#include "picture_widget.h"
#include "program_icon.h"
#include "settings.h"
#include "shades.h"
#include "splash_about.h"
#include "toolbar_icons.h"
#include "track_colours.h"
#include "track_colours_dialog.h"
#include "twips.h"
#include "undo_history.h"

namespace vexmere {

namespace {

// Design sizes in twips that the layout keeps.
constexpr float LabelHeight = 300;
constexpr float Label2Width = 375;
constexpr float VScroll1Width = 210;
constexpr float VScroll1Top = 540;
// The status line leaves this many tilt readouts' widths beside it.
constexpr float Label1Margin = 1.08f;

constexpr int Timer1Interval = 55;
constexpr int GameTimerInterval = 1000;

// No wave output is looked for on this platform, so refused moves always beep.
std::int16_t DetectSound() { return 0; }

// The toolbar's buttons, their pictures and their places across Frame1.
struct ToolButtonLook {
    const char* name;
    ToolbarIconKind icon;
    float left;
};

constexpr ToolButtonLook ToolButtonLooks[] = {
    {"btnNew", ToolbarIconKind::New, 45},       {"btnSolve", ToolbarIconKind::Solve, 345},
    {"btnClear", ToolbarIconKind::Clear, 645},  {"btnOptions", ToolbarIconKind::Configure, 945},
    {"optHex", ToolbarIconKind::Hexagon, 1350}, {"optSquare", ToolbarIconKind::Square, 1650},
};

QFont LabelFont(bool bold) {
    QFont font("Arial");
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QTimer* CreateTimer(QObject* parent, const char* name, int interval) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}

}  // namespace

MainWindow::MainWindow(SettingsStore& store, std::function<float()> clock, double searchBudget)
    : store_(store), clock_(clock ? std::move(clock) : std::function<float()>(LocalSecondsSinceMidnight)),
      searchBudget_(searchBudget) {
    setObjectName("frmTollvane");
    setWindowTitle(tr("Vexmere"));
    setWindowIcon(ProgramIcon());
    resize(404, 298);  // design size 6060 x 4470 twips at 15 twips per pixel; start-up replaces it
    gameTimer_ = CreateTimer(this, "GameTimer", GameTimerInterval);
    timer1_ = CreateTimer(this, "Timer1", Timer1Interval);
    timer1_->setSingleShot(true);
    CreateActions();
    CreateMenus();
    CreateControls();
    ConnectControls();
    codesAndTimes_ = new CodesAndTimes(*this);
    pauseItem_ = AddFileItem("mnuPause", tr("P&ause"));
    pauseItem_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(pauseItem_, &QAction::triggered, this, &MainWindow::mnuPause_Click);
    // Paper and files, a group of their own after the items of play.
    fileMenu_->insertSeparator(exitSeparator_);
    printItem_ = AddFileItem("mnuPrint", tr("&Print…"), QKeySequence("Ctrl+P"));
    exportItem_ = AddFileItem("mnuExport", tr("&Export…"));
    connect(printItem_, &QAction::triggered, this, &MainWindow::mnuPrint_Click);
    connect(exportItem_, &QAction::triggered, this, &MainWindow::mnuExport_Click);
    // Going back and being helped on, a group of their own before Exit.
    fileMenu_->insertSeparator(exitSeparator_);
    history_ = new UndoHistory(*this);
    historyPath = DefaultHistoryPath();
    hintItem_ = AddFileItem("mnuHint", tr("&Hint"), QKeySequence(Qt::Key_H));
    hintItem_->setEnabled(false);
    connect(hintItem_, &QAction::triggered, this, &MainWindow::mnuHint_Click);
    CreateDesktopCommands();
    endProgram = [] { QCoreApplication::exit(0); };
    beepSound = [] { QApplication::beep(); };
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

// ---- Construction ---------------------------------------------------------------------------

QAction* MainWindow::CreateAction(const char* name, const QString& caption, const QKeySequence& shortcut) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The menus show captions; the pictures are for the toolbar.
    action->setIconVisibleInMenu(false);
    return action;
}

// Every command the menus and the toolbar share, enabled, checked and shown in one place. Solve and Clear wait
// for the first drawing.
void MainWindow::CreateActions() {
    const QString captions[] = {tr("&New"), tr("&Solve"), tr("&Clear"), {}, tr("E&xit")};
    const QKeySequence shortcuts[] = {QKeySequence("Ctrl+N"), QKeySequence("Ctrl+S"), QKeySequence(Qt::Key_Delete),
                                      QKeySequence(), QKeySequence()};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "mnuActionItem" + QByteArray::number(i);
        QAction* item = CreateAction(name.constData(), captions[i], shortcuts[i]);
        item->setSeparator(i == 3);
        connect(item, &QAction::triggered, this, [this, i] { mnuActionItem_Click(i); });
        actionItems_[static_cast<std::size_t>(i)] = item;
    }
    actionItems_[0]->setToolTip(tr("Generate new maze"));
    actionItems_[1]->setToolTip(tr("Solve current maze"));
    actionItems_[2]->setToolTip(tr("Clear current maze tracks"));
    actionItems_[1]->setEnabled(false);
    actionItems_[2]->setEnabled(false);
    actionItems_[4]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    styleGroup_ = new QActionGroup(this);
    const QString styleCaptions[] = {tr("&Hexagonal Rooms"), tr("&Square Rooms")};
    const QString styleTips[] = {tr("Hexagonal rooms"), tr("Square rooms")};
    for (int i = 0; i < 2; ++i) {
        const QByteArray name = "mnuStyleItem" + QByteArray::number(i);
        QAction* item = CreateAction(name.constData(), styleCaptions[i]);
        item->setToolTip(styleTips[i]);
        item->setCheckable(true);
        styleGroup_->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { mnuStyleItem_Click(i); });
        styleItems_[static_cast<std::size_t>(i)] = item;
    }
    parametersItem_ = CreateAction("mnuParameters", tr("&Parameters…"));
    parametersItem_->setToolTip(tr("Configure maze"));
    connect(parametersItem_, &QAction::triggered, this, &MainWindow::mnuParameters_Click);
    drawAtOnceItem_ = CreateAction("mnuDrawAtOnce", tr("&Draw at Once"));
    drawAtOnceItem_->setCheckable(true);
    connect(drawAtOnceItem_, &QAction::toggled, this, &MainWindow::mnuDrawAtOnce_Toggled);
    trackColoursItem_ = CreateAction("mnuTrackColours", tr("&Track Colours…"));
    connect(trackColoursItem_, &QAction::triggered, this, &MainWindow::mnuTrackColours_Click);
    pauseWhenAwayItem_ = CreateAction("mnuPauseWhenAway", tr("Pause &When Away"));
    pauseWhenAwayItem_->setCheckable(true);
    challengeItem_ = CreateAction("mnuHelpChellenge", tr("&More Challenging…"));
    connect(challengeItem_, &QAction::triggered, this, &MainWindow::mnuHelpChellenge_Click);
    aboutItem_ = CreateAction("mnuHelpItem", tr("&About…"));
    connect(aboutItem_, &QAction::triggered, this, &MainWindow::mnuHelpItem_Click);
}

void MainWindow::CreateMenus() {
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->setObjectName("mnuAction");
    fileMenu_->addActions({actionItems_[0], actionItems_[1], actionItems_[2], actionItems_[3], actionItems_[4]});
    // Items added later stand between the separator after Clear and this one, so that Exit stays last.
    exitSeparator_ = fileMenu_->insertSeparator(actionItems_[4]);

    QMenu* optionsMenu = menuBar()->addMenu(tr("&Options"));
    optionsMenu->setObjectName("mnuOptions");
    QMenu* styleMenu = optionsMenu->addMenu(tr("&Style"));
    styleMenu->setObjectName("mnuStyle");
    styleMenu->addActions(styleGroup_->actions());
    optionsMenu->addActions({parametersItem_, drawAtOnceItem_, trackColoursItem_});
    optionsMenu->addAction(pauseWhenAwayItem_);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName("mnuHelp");
    helpMenu->addActions({challengeItem_, aboutItem_});
}

void MainWindow::CreateControls() {
    inner_ = new QWidget(this);
    setCentralWidget(inner_);

    frame1_ = new QFrame(inner_);
    frame1_->setObjectName("Frame1");
    frame1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    actionItems_[0]->setIcon(ToolbarIcon(ToolbarIconKind::New));
    actionItems_[1]->setIcon(ToolbarIcon(ToolbarIconKind::Solve));
    actionItems_[2]->setIcon(ToolbarIcon(ToolbarIconKind::Clear));
    parametersItem_->setIcon(ToolbarIcon(ToolbarIconKind::Configure));
    styleItems_[0]->setIcon(ToolbarIcon(ToolbarIconKind::Hexagon));
    styleItems_[1]->setIcon(ToolbarIcon(ToolbarIconKind::Square));
    QAction* const commands[] = {actionItems_[0], actionItems_[1], actionItems_[2],
                                 parametersItem_, styleItems_[0],  styleItems_[1]};
    for (std::size_t i = 0; i < toolButtons_.size(); ++i) {
        auto* button = new QToolButton(frame1_);
        button->setObjectName(ToolButtonLooks[i].name);
        button->setDefaultAction(commands[i]);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::TabFocus);
        toolButtons_[i] = button;
    }

    vScroll1_ = new QScrollBar(Qt::Vertical, inner_);
    vScroll1_->setObjectName("VScroll1");
    vScroll1_->setRange(30, 60);
    vScroll1_->setPageStep(5);
    vScroll1_->setSingleStep(1);
    vScroll1_->setValue(45);
    // Change comes when the value is set; the drag itself only moves the readout.
    vScroll1_->setTracking(false);

    picture1_ = new PictureWidget(inner_);
    picture1_->setObjectName("Picture1");

    label1_ = new QLabel(inner_);
    label1_->setObjectName("Label1");
    label1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label1_->setFont(LabelFont(false));
    label2_ = new QLabel(inner_);
    label2_->setObjectName("Label2");
    label2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label2_->setFont(LabelFont(true));
    label2_->setAlignment(Qt::AlignCenter);
}

void MainWindow::ConnectControls() {
    connect(vScroll1_, &QScrollBar::valueChanged, this, &MainWindow::VScroll1_Change);
    connect(vScroll1_, &QScrollBar::sliderMoved, this, &MainWindow::VScroll1_Scroll);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::TickTimer1);
    connect(gameTimer_, &QTimer::timeout, this, [this] { TickGameTimer(view_.Timer); });
    picture1_->onImageLost = [this] { RequestRepaint(); };
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::FocusWindowChanged);
}

QAction* MainWindow::AddFileItem(const QString& name, const QString& caption, const QKeySequence& shortcut) {
    QAction* item = CreateAction(name.toLatin1().constData(), caption, shortcut);
    fileMenu_->insertAction(exitSeparator_, item);
    return item;
}

// ---- Start-up and shutdown ------------------------------------------------------------------

void MainWindow::Form_Load() {
    view_.Shell.SoundAvailable = DetectSound();
    ReadParameterSettings(store_, view_.Params);
    TiltChanged(view_.Params.TiltDegrees());
    {
        const QSignalBlocker blocker(vScroll1_);
        vScroll1_->setValue(view_.Params.TiltValue);
    }
    ShowChosenStyle();
    // The drawing state starts clear: nothing pending, drawn or solved.
    ApplyStoredPlacement();
    view_.Shell.WasMinimized = windowState().testFlag(Qt::WindowMinimized);
    // A window that starts minimised lays out its first maze only when restored; it is seeded now.
    AskForNewMaze(view_, *this, *this);
    BeginShadeTable(view_.Shades, picture1_->Canvas());
    ReadColourSettings(store_, view_.Params);
    FinishShadeTable(view_.Shades, view_.Params, picture1_->Canvas());
    drawAtOnceItem_->setChecked(ReadDrawAtOnce(store_));
    pauseWhenAwayItem_->setChecked(ReadPauseWhenAway(store_));
    soundItem_->setChecked(ReadSound(store_));
    // A new maze is built as at every start; Undo brings back the one left at the end of the last run.
    history_->Load(historyPath);
    show();
}

void MainWindow::ApplyStoredPlacement() {
    const WindowPlacement placement = ReadWindowPlacement(store_);
    QRect bounds(static_cast<int>(std::lround(placement.Left / TwipsPerPixelX())),
                 static_cast<int>(std::lround(placement.Top / TwipsPerPixelY())),
                 static_cast<int>(std::lround(placement.Width / TwipsPerPixelX())),
                 static_cast<int>(std::lround(placement.Height / TwipsPerPixelY())));
    // Made now rather than when shown, the platform window reports its frame where the platform knows it
    // before the window appears. It is then told the bounds itself: it keeps those it was made with until
    // the window shows, and would restore a window maximised before that to them.
    create();
    const QRect fitted = FitOnScreen(bounds);
    setGeometry(fitted);
    windowHandle()->setGeometry(fitted);
    view_.Shell.SavedWindowState = placement.WindowState;
    if (placement.WindowState == 2)
        setWindowState(Qt::WindowMaximized);
    else if (placement.WindowState == 1)
        setWindowState(Qt::WindowMinimized);
}

void MainWindow::SaveAllSettings() {
    WriteParameterSettings(store_, view_.Params);
    WriteWindowState(store_, view_.Shell.SavedWindowState);
    // The placement of the normal window, whatever the state now.
    const QRect normal = isMaximized() || isMinimized() || isFullScreen() ? normalGeometry() : geometry();
    WriteWindowPlacement(
        store_, {normal.top() * TwipsPerPixelY(), normal.left() * TwipsPerPixelX(), normal.height() * TwipsPerPixelY(),
                 normal.width() * TwipsPerPixelX(), view_.Shell.SavedWindowState});
    WriteColourSettings(store_, view_.Params);
    WriteDrawAtOnce(store_, drawAtOnceItem_->isChecked());
    WritePauseWhenAway(store_, pauseWhenAwayItem_->isChecked());
    WriteSound(store_, soundItem_->isChecked());
    store_.Sync();
    settingsSaved_ = true;
}

void MainWindow::Form_Unload() {
    StopDrawing(view_.Cursor, *this);
    if (!settingsSaved_) SaveAllSettings();
    history_->Save();
    ReleaseMazeArrays(view_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void MainWindow::ExitProgram() {
    Form_Unload();
    endProgram();
}

// ---- Layout ---------------------------------------------------------------------------------

double MainWindow::TwipsPerPixelX() const { return vexmere::TwipsPerPixelX(*this); }
double MainWindow::TwipsPerPixelY() const { return vexmere::TwipsPerPixelY(*this); }

// The stored bounds of the normal window, made reachable and usable: at least the design size, at which
// every control and a maze of the default parameters fit (the stored default is larger), and no larger
// than the available area of the screen the window is on, which the whole window, frame included where
// Qt reports it, is moved onto. A window stored on a screen that is gone is centred on the primary one.
QRect MainWindow::FitOnScreen(QRect bounds) const {
    constexpr double DesignHeight = 4470;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The screen under the title bar.
    const QScreen* screen = QGuiApplication::screenAt(bounds.topLeft() + QPoint(std::min(bounds.width(), 40), 10));
    const QRect available = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry() - frame;
    const QSize least(static_cast<int>(std::lround(LeastWidthTwips() / TwipsPerPixelX())),
                      static_cast<int>(std::lround(DesignHeight / TwipsPerPixelY())));
    bounds.setSize(bounds.size().expandedTo(least).boundedTo(available.size()));
    if (!screen) {
        bounds.moveCenter(available.center());
        return bounds;
    }
    const QPoint farthest =
        available.topLeft() + QPoint(available.width() - bounds.width(), available.height() - bounds.height());
    bounds.moveTo(std::clamp(bounds.left(), available.left(), farthest.x()),
                  std::clamp(bounds.top(), available.top(), farthest.y()));
    return bounds;
}

// The design width, at which the longest English status text just fits the status line; wider where the
// language's longest needs more, so that every status text shows whole.
double MainWindow::LeastWidthTwips() const {
    constexpr double DesignWidth = 6060;
    int widest = 0;
    for (const GameText& text : EveryStatusText())
        widest = std::max(widest, label1_->fontMetrics().horizontalAdvance(TextOf(text)));
    const int frame = 2 * label1_->frameWidth();
    return std::max(DesignWidth, (widest + frame) * TwipsPerPixelX() + Label1Margin * Label2Width);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The chosen style's highlight follows a new palette; none is shown before the controls exist.
    if (event->type() == QEvent::PaletteChange && fullScreenItem_) ShowToolbarStyle();
    if (event->type() != QEvent::WindowStateChange) return;
    fullScreenItem_->setChecked(isFullScreen());
    // Minimising, and restoring from minimised, send no resize; the layout step must still see them.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimised = change->oldState().testFlag(Qt::WindowMinimized);
    // Paused first, so that the layout that hides the maze finds it paused.
    if (isMinimized() && !wasMinimised) PauseWhenAway();
    if (isMinimized() || wasMinimised) Form_Resize();
}

void MainWindow::Form_Resize() { LayOutWindow(LeftBy::Resize); }

void MainWindow::LeavingMaze(LeftBy why) { history_->Leaving(why); }

// The window's side of the layout step: its state and controls. What the layout does to the game is LayOutGame's.
// A layout that builds a new maze leaves the one on screen, as the user chose by why.
void MainWindow::LayOutWindow(LeftBy why) {
    const WindowFit fit = FitOfWindow();
    if (!view_.Cursor.Closing() && fit != WindowFit::Minimised) {
        view_.Shell.SavedWindowState = isMaximized() ? 2 : 0;
        if (fit == WindowFit::Usable) {
            if (!view_.Shell.WasMinimized) history_->Leaving(why);
            LayOutControls(static_cast<float>(inner_->width() * TwipsPerPixelX()),
                           static_cast<float>(inner_->height() * TwipsPerPixelY()));
        }
    }
    LayOutGame(view_, Host(), fit);
}

// An inner height below three status lines leaves no room for a maze.
WindowFit MainWindow::FitOfWindow() const {
    if (isMinimized()) return WindowFit::Minimised;
    const auto innerHeight = static_cast<float>(inner_->height() * TwipsPerPixelY());
    return 3 * LabelHeight > innerHeight ? WindowFit::TooSmall : WindowFit::Usable;
}

void MainWindow::LayOutControls(float innerWidth, float innerHeight) {
    // Right to left, the controls mirror as a layout would mirror them; the picture is not mirrored.
    const auto place = [this](QWidget* widget, float left, float top, float width, float height) {
        const QRect design = PixelRect(*this, {left, top, std::max(width, 0.0f), std::max(height, 0.0f)});
        widget->setGeometry(QStyle::visualRect(layoutDirection(), widget->parentWidget()->rect(), design));
    };
    const float scrollHeight = innerHeight - LabelHeight - VScroll1Top - 45;
    const float scrollLeft = innerWidth - VScroll1Width - 15;
    // Below 405 twips across the status line would get a negative width; it shrinks to nothing instead.
    const float label1Width = std::max(innerWidth - Label1Margin * Label2Width, 0.0f);
    place(frame1_, 0, -90, 2010, 495);
    for (std::size_t i = 0; i < toolButtons_.size(); ++i)
        place(toolButtons_[i], ToolButtonLooks[i].left, 135, 315, 315);
    place(vScroll1_, scrollLeft, VScroll1Top, VScroll1Width, scrollHeight);
    place(label1_, 0, innerHeight - LabelHeight, label1Width, LabelHeight);
    place(label2_, innerWidth - Label2Width, innerHeight - LabelHeight, Label2Width, LabelHeight);
    place(picture1_, 0, VScroll1Top, label1Width + 0.4f * Label2Width, scrollHeight);
}

// ---- Window host ----------------------------------------------------------------------------

Canvas& MainWindow::Picture() { return picture1_->Canvas(); }

TwipsSize MainWindow::PictureTwips() const {
    return {picture1_->width() * TwipsPerPixelX(), picture1_->height() * TwipsPerPixelY()};
}

void MainWindow::StatusChanged(const GameText& text) { label1_->setText(TextOf(text)); }

void MainWindow::TiltChanged(double degrees) {
    label2_->setText(QString::number(degrees) + QChar(0x00B0));
    vScroll1_->setAccessibleDescription(tr("The view looks down on the maze at %1°, from 30° to 60°.").arg(degrees));
    if (picture1_->isVisible()) picture1_->setFocus();
}

void MainWindow::ClearPicture() { picture1_->ClearPicture(); }

// The toolbar's buttons show the same two actions.
void MainWindow::SolveAndClearEnabled(bool enabled) {
    actionItems_[1]->setEnabled(enabled);
    actionItems_[2]->setEnabled(enabled);
    // A hint waits for the drawing as they do.
    hintItem_->setEnabled(enabled);
}

void MainWindow::SetGameTimer(bool running) {
    if (!running)
        gameTimer_->stop();
    else if (!gameTimer_->isActive())
        gameTimer_->start();
}

void MainWindow::SetDrawTimer(bool armed) {
    if (armed)
        timer1_->start();
    else
        timer1_->stop();
}

void MainWindow::LetEventsRun() {
    ShowDrawingStep();
    QCoreApplication::processEvents();
}

// Drawn at once, the picture is shown when the cycle is over rather than at every step: copying a picture as large
// as the screen onto it at every step would take many times longer than the drawing itself.
void MainWindow::ShowDrawingStep() {
    if (!drawAtOnceItem_->isChecked() || !view_.Cursor.DrawPending) ShowPicture();
}

void MainWindow::ShowPicture() {
    picture1_->update();
    DescribePicture();
}

void MainWindow::MainWindowShown() { show(); }

void MainWindow::RequestRepaint() {
    // Coalesced and run from the event loop, so drawing never asks for itself again.
    if (repaintQueued_) return;
    repaintQueued_ = true;
    QTimer::singleShot(0, this, &MainWindow::RunScheduledRepaint);
}

void MainWindow::RunScheduledRepaint() {
    repaintQueued_ = false;
    if (view_.Cursor.Closing()) return;
    ScheduleDrawing(view_, *this, *this);
}

void MainWindow::MoveRefused() {
    if (soundItem_->isChecked()) beepSound();
}

void MainWindow::MazeCompleted(const MazeCode& code, double seconds) { codesAndTimes_->RecordBestTime(code, seconds); }

// The pause hides the maze, so neither paper nor a file may show it meanwhile.
void MainWindow::PauseChanged(bool paused) {
    printItem_->setEnabled(!paused);
    exportItem_->setEnabled(!paused);
}

void MainWindow::TickTimer1() {
    // The hint's way would stand over a picture drawn anew.
    picture1_->HideHint();
    RunDrawingStep(view_, Host());
    ShowDrawingStep();
}

// ---- Commands, tilt and style ---------------------------------------------------------------

void MainWindow::mnuActionItem_Click(int index) {
    switch (index) {
    case 0:
        NewMaze(view_);
        LayOutWindow(LeftBy::NewMaze);
        break;
    case 1:
        ShowSolution(view_, Host());
        break;
    case 2:
        history_->Leaving(LeftBy::Clear);
        ClearTracks(view_, *this, *this, *this);
        break;
    case 4:
        ExitProgram();
        return;
    default:
        return;
    }
    ShowPicture();
}

void MainWindow::VScroll1_Change() { ChangeTilt(view_, Host(), vScroll1_->value()); }

void MainWindow::VScroll1_Scroll(int value) { FollowTiltDrag(view_, Host(), value); }

// The check marks and the option buttons show the chosen style.
void MainWindow::ShowChosenStyle() {
    const bool hexRooms = view_.Params.Style == RoomStyle::Hex;
    styleItems_[hexRooms ? 0 : 1]->setChecked(true);
}

// Choosing the style in force changes nothing but keeps its check mark.
void MainWindow::SwitchStyle(RoomStyle style) {
    if (style != view_.Params.Style) history_->Leaving(LeftBy::Style);
    const bool changed = ChangeRoomStyle(view_, style);
    ShowChosenStyle();
    if (changed) Form_Resize();
}

void MainWindow::mnuStyleItem_Click(int index) { SwitchStyle(index == 0 ? RoomStyle::Hex : RoomStyle::Square); }

void MainWindow::mnuHelpChellenge_Click() {
    QMessageBox::information(this, tr("How to Make Vexmere More Challenging"),
                             tr("To make Vexmere more challenging try maximizing the window to make the maze bigger.\n"
                                "Or, go into the program parameters and change the 'Absolute Wall Length'."));
}

void MainWindow::mnuHelpItem_Click() {
    AboutWindow about(this);
    about.exec();
}

// Both need a maze, which the first layout of a window large enough builds.
void MainWindow::mnuPrint_Click() {
    if (view_.Built.Empty()) return ShowNoMazeYet();
    if (PrintMazePlan(view_.Built, this)) MarkSolutionSeen(view_.Play);
}

void MainWindow::mnuExport_Click() {
    if (view_.Built.Empty()) return ShowNoMazeYet();
    if (ExportMaze(view_, picture1_->Canvas(), PictureTwips(), this)) MarkSolutionSeen(view_.Play);
}

void MainWindow::ShowNoMazeYet() {
    QMessageBox::information(this, tr("Vexmere"), tr("There is no maze yet: make the window larger to build one."));
}

void MainWindow::mnuParameters_Click() {
    ParamsDialog dialog(view_.Params, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.ChosenBars().Length != dialog.OpenedBars().Length) history_->Leaving(LeftBy::WallLength);
    ApplyWallBars(view_, Host(), dialog.OpenedBars(), dialog.ChosenBars());
}

// Without the waits each step is still a tick of its own, so that input and the window's other events run between
// the steps.
void MainWindow::mnuDrawAtOnce_Toggled(bool checked) { timer1_->setInterval(checked ? 0 : Timer1Interval); }

void MainWindow::mnuTrackColours_Click() {
    TrackColoursDialog dialog(view_, this);
    if (dialog.exec() == QDialog::Accepted) ChangeTrackColours(view_, *this, dialog.Colours());
}

void MainWindow::mnuPause_Click() {
    TogglePause(view_, Host());
    ShowPicture();
}

// ---- The desktop's conventions --------------------------------------------------------------

namespace {

// A command's caption as words, without its mnemonic and its ellipsis: the name assistive technology reads.
QString PlainCaption(QString caption) {
    caption.remove('&');
    if (caption.endsWith(QChar(0x2026))) caption.chop(1);
    return caption;
}

// + and - (on the keypad too) step the tilt bar as a click on it above or below its thumb does. The arrows walk
// whatever modifier is held, so the tilt takes keys that do nothing else.
struct TiltKey {
    const char* name;
    const char* caption;
    Qt::Key key;
    QAbstractSlider::SliderAction step;
};

constexpr TiltKey TiltKeys[] = {
    {"actTiltSteeper", QT_TRANSLATE_NOOP("vexmere::MainWindow", "Tilt Steeper"), Qt::Key_Plus,
     QAbstractSlider::SliderPageStepSub},
    {"actTiltFlatter", QT_TRANSLATE_NOOP("vexmere::MainWindow", "Tilt Flatter"), Qt::Key_Minus,
     QAbstractSlider::SliderPageStepAdd},
};

}  // namespace

void MainWindow::CreateDesktopCommands() {
    fullScreenItem_ = CreateAction("mnuFullScreen", tr("&Full Screen"), QKeySequence(Qt::Key_F11));
    fullScreenItem_->setCheckable(true);
    connect(fullScreenItem_, &QAction::triggered, this, &MainWindow::mnuFullScreen_Triggered);
    soundItem_ = CreateAction("mnuSound", tr("S&ound"));
    soundItem_->setCheckable(true);
    soundItem_->setChecked(true);
    findChild<QMenu*>("mnuOptions")->addActions({fullScreenItem_, soundItem_});

    helpContentsItem_ = CreateAction("mnuHelpContents", tr("&Vexmere Help"), QKeySequence(Qt::Key_F1));
    connect(helpContentsItem_, &QAction::triggered, this, &MainWindow::mnuHelpContents_Click);
    QMenu* helpMenu = findChild<QMenu*>("mnuHelp");
    helpMenu->addSeparator();
    helpMenu->addAction(helpContentsItem_);

    for (const TiltKey& tilt : TiltKeys) {
        QAction* action = CreateAction(tilt.name, tr(tilt.caption), QKeySequence(tilt.key));
        action->setShortcuts({QKeySequence(tilt.key), QKeySequence(Qt::KeypadModifier | tilt.key)});
        addAction(action);
        connect(action, &QAction::triggered, this, [this, step = tilt.step] { vScroll1_->triggerAction(step); });
    }

    picture1_->onPointer = [this](QPointF pixel, bool dragged) { Picture1_Pointer(pixel, dragged); };
    for (QAction* style : styleItems_) connect(style, &QAction::toggled, this, &MainWindow::ShowToolbarStyle);
    DescribeControls();
}

// The toolbar's buttons are named by their commands (Qt describes them by their tool tips), the tilt bar by what
// it tilts, the picture as the maze, which describes where the user stands.
void MainWindow::DescribeControls() {
    for (QWidget* widget : toolButtons_)
        widget->setAccessibleName(PlainCaption(static_cast<QToolButton*>(widget)->defaultAction()->text()));
    vScroll1_->setAccessibleName(tr("Tilt"));
    picture1_->setAccessibleName(tr("Maze"));
}

// Qt tells assistive technology of each change of the description; the drawing steps change nothing.
void MainWindow::DescribePicture() {
    const QString situation = DescribeSituation(SituationOf(view_), view_.Built.Style);
    if (situation != picture1_->accessibleDescription()) picture1_->setAccessibleDescription(situation);
}

// The button of the chosen style stands out in the palette's highlight, beside the other's plain one.
void MainWindow::ShowToolbarStyle() {
    for (std::size_t i = 0; i < styleItems_.size(); ++i) {
        QWidget* button = toolButtons_[4 + i];
        QPalette look = palette();
        if (styleItems_[i]->isChecked()) look.setColor(QPalette::Button, look.color(QPalette::Highlight));
        button->setPalette(look);
    }
}

// A full screen is laid out for, with a new maze, as a maximised window is.
void MainWindow::mnuFullScreen_Triggered(bool checked) {
    setWindowState(checked ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

// A window of its own beside the game, which stays playable while it is open.
void MainWindow::mnuHelpContents_Click() {
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(this);
        // Beside the game where the screen has room for both; elsewhere the desktop places it.
        const QRect game = frameGeometry();
        const QRect room = screen()->availableGeometry();
        if (game.right() + helpWindow_->width() + 16 < room.right()) helpWindow_->move(game.right() + 8, game.top());
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::Picture1_Pointer(QPointF pixel, bool dragged) {
    if (dragged)
        pointerWalk_.Drag(view_, Host(), pixel.x(), pixel.y());
    else
        pointerWalk_.Press(view_, Host(), pixel.x(), pixel.y());
    ShowPicture();
}

// A maze being walked pauses when the user leaves the game, unless the user chose otherwise.
void MainWindow::PauseWhenAway() {
    if (!pauseWhenAwayItem_->isChecked() || !InPlay(view_)) return;
    TogglePause(view_, Host());
    ShowPicture();
}

// The focus going from a window of the game that is still shown to none, or to another program's, is the user
// turning away. A dialog of the game's own that closes leaves the focus for the desktop to give back: that is not.
void MainWindow::FocusWindowChanged(QWindow* now) {
    const auto ofTheGame = [now] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [now](const QWidget* w) { return w->windowHandle() == now; });
    };
    const bool turnedAway = lastFocusWindow_ && lastFocusWindow_->isVisible() && (!now || !ofTheGame());
    lastFocusWindow_ = now;
    if (turnedAway) PauseWhenAway();
}

// The first hint of a maze that could still record a time asks whether to give the time up.
void MainWindow::mnuHint_Click() {
    if (!CanHint(view_)) return;
    if (HintCostsBestTime(view_.Play) &&
        QMessageBox::question(this, tr("Hint"),
                              tr("A hint gives up this maze's best time: walked out, it records no time, as after "
                                 "Solve, even after Clear. Show the way on?")) != QMessageBox::Yes)
        return;
    // The question let events run: the maze may be hidden or gone meanwhile.
    if (!CanHint(view_)) return;
    picture1_->HideHint();
    ShowHint(view_, picture1_->HintLayer());
    ShowPicture();
}

// ---- Key preview ----------------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut is asked for before its key is pressed.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || QApplication::activeModalWidget()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Once per key: at its first receiver, the focus widget of this window (or the window itself).
    const QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (!widget || widget != first || widget->window() != this) return false;
    // A hint shows until the next key.
    picture1_->HideHint();
    if (event->type() != QEvent::KeyPress) return false;
    const auto* pressed = static_cast<QKeyEvent*>(event);
    std::int16_t code = VirtualKeyFromQt(pressed->key(), pressed->modifiers());
    if (code == 0) return false;
    if (code == VkEscape && EscapeClears(view_)) history_->Leaving(LeftBy::Clear);
    Form_KeyDown(view_, Host(), code);
    ShowPicture();
    return code == 0;
}

}  // namespace vexmere
