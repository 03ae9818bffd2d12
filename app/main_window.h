// frmTollvane: the main maze window, its controls and menus, the layout step, and the window as the game reaches it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>

#include "kept_mazes.h"
#include "layout.h"
#include "maze_view.h"
#include "pointer_walk.h"
#include "window_host.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;

namespace vexmere {

class CodesAndTimes;
class HelpWindow;
class PictureWidget;
class SettingsStore;
class UndoHistory;

// Controls and commands carry the names of the form's controls and menu items as object names: "btnNew",
// "VScroll1", "Label1", "Picture1", "Timer1", the File items "mnuActionItem0" to "mnuActionItem4", the Style items
// "mnuStyleItem0" and "mnuStyleItem1", and so on.
class MainWindow : public QMainWindow, public PictureHost, public TimerHost, public ClockHost, public GameListener {
    Q_OBJECT
public:
    // The clock and the search budget are the game's own unless a test hands in others.
    MainWindow(SettingsStore& store, std::function<float()> clock = {}, double searchBudget = SearchBudgetSeconds);
    ~MainWindow() override;

    // Form_Load: settings, controls, placement and tables; then shows the window.
    void Form_Load();
    // The layout step, run on every resize, minimise and restore.
    void Form_Resize();
    // The maze on screen is about to be left, as the user chose: Undo will bring it back.
    void LeavingMaze(LeftBy why);
    void SaveAllSettings();
    // Timer1's tick: one drawing step.
    void TickTimer1();

    const MazeView& View() const { return view_; }
    MazeView& View() { return view_; }
    // The window as the game reaches it.
    GameHost Host() { return {*this, *this, *this, *this}; }

    // PictureHost
    Canvas& Picture() override;
    TwipsSize PictureTwips() const override;
    void ClearPicture() override;
    void RequestRepaint() override;
    // TimerHost
    void SetDrawTimer(bool armed) override;
    bool DrawTimerArmed() const override { return timer1_->isActive(); }
    void SetGameTimer(bool running) override;
    void LetEventsRun() override;
    // ClockHost
    float TimeOfDay() override { return clock_(); }
    double SteadySeconds() override { return steadyClock(); }
    SearchLimits MazeSearchLimits() const override { return LimitToBudget(searchBudget_); }
    // GameListener
    void StatusChanged(const GameText& text) override;
    void SolveAndClearEnabled(bool enabled) override;
    void TiltChanged(double degrees) override;
    void MoveRefused() override;
    void MainWindowShown() override;
    void MazeCompleted(const MazeCode& code, double seconds) override;
    void PauseChanged(bool paused) override;

    // A File menu item after the ones of New, Solve and Clear, above the separator before Exit.
    QAction* AddFileItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    // The style's marks show the style chosen.
    void ShowChosenStyle();
    // Draws the picture again on the screen after a command changed it.
    void ShowPicture();

    // How File > Exit ends the program once the settings are saved.
    std::function<void()> endProgram;
    // The refusal sound.
    std::function<void()> beepSound;
    // The clock of the honest time of play.
    std::function<double()> steadyClock = SteadyClockSeconds;
    // The file the mazes left are kept in across runs, read at start-up.
    QString historyPath;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* CreateAction(const char* name, const QString& caption, const QKeySequence& shortcut = {});
    void CreateActions();
    void CreateMenus();
    void CreateControls();
    void ConnectControls();
    void ApplyStoredPlacement();
    void SwitchStyle(RoomStyle style);
    QRect FitOnScreen(QRect bounds) const;
    double LeastWidthTwips() const;

    void mnuActionItem_Click(int index);
    void mnuStyleItem_Click(int index);
    void VScroll1_Change();
    void VScroll1_Scroll(int value);
    void mnuHelpChellenge_Click();
    void mnuHelpItem_Click();
    void mnuParameters_Click();
    void mnuDrawAtOnce_Toggled(bool checked);
    void mnuTrackColours_Click();
    void mnuPause_Click();
    void mnuHint_Click();
    void PauseWhenAway();
    void FocusWindowChanged(QWindow* now);
    void LayOutWindow(LeftBy why);
    void mnuPrint_Click();
    void mnuExport_Click();
    void ShowNoMazeYet();
    // The desktop's conventions: full screen, sound, the help window, the tilt keys, walking with the pointer, and
    // what the controls tell assistive technology.
    void CreateDesktopCommands();
    void DescribeControls();
    void DescribePicture();
    void ShowToolbarStyle();
    void mnuFullScreen_Triggered(bool checked);
    void mnuHelpContents_Click();
    void Picture1_Pointer(QPointF pixel, bool dragged);
    void Form_Unload();
    void ExitProgram();
    void RunScheduledRepaint();
    void ShowDrawingStep();
    WindowFit FitOfWindow() const;
    void LayOutControls(float innerWidth, float innerHeight);
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    MazeView view_;
    SettingsStore& store_;
    std::function<float()> clock_;
    double searchBudget_;
    bool settingsSaved_ = false;
    bool repaintQueued_ = false;

    // The commands: one action each, shown by the menus and, for six of them, by the toolbar's buttons.
    std::array<QAction*, 5> actionItems_{};  // New, Solve, Clear, separator, Exit
    std::array<QAction*, 2> styleItems_{};   // Hexagonal Rooms, Square Rooms
    QActionGroup* styleGroup_ = nullptr;
    QAction* parametersItem_ = nullptr;
    QAction* drawAtOnceItem_ = nullptr;
    QAction* trackColoursItem_ = nullptr;
    QAction* pauseItem_ = nullptr;
    QAction* hintItem_ = nullptr;
    QAction* pauseWhenAwayItem_ = nullptr;
    QAction* printItem_ = nullptr;
    QAction* exportItem_ = nullptr;
    QAction* challengeItem_ = nullptr;
    QAction* aboutItem_ = nullptr;
    QAction* fullScreenItem_ = nullptr;
    QAction* soundItem_ = nullptr;
    QAction* helpContentsItem_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    PointerWalk pointerWalk_;
    QMenu* fileMenu_ = nullptr;
    QAction* exitSeparator_ = nullptr;

    QWidget* inner_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QWidget*, 6> toolButtons_{};  // btnNew, btnSolve, btnClear, btnOptions, optHex, optSquare
    QScrollBar* vScroll1_ = nullptr;
    PictureWidget* picture1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* gameTimer_ = nullptr;
    QTimer* timer1_ = nullptr;
    CodesAndTimes* codesAndTimes_ = nullptr;
    UndoHistory* history_ = nullptr;
    QPointer<QWindow> lastFocusWindow_;
};

}  // namespace vexmere
