// frmTollvane: the main maze window, its controls and menus, the layout step and the window host.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>

#include "layout.h"
#include "maze_view.h"
#include "window_host.h"

class QAction;
class QLabel;
class QScrollBar;
class QToolButton;
class QFrame;

namespace vexmere {

class GameExtras;
class PictureWidget;
class SettingsStore;

class MainWindow : public QMainWindow, public PictureHost, public TimerHost, public ClockHost, public GameListener {
    Q_OBJECT
public:
    // The clock and the search budget are the game's own unless a test hands in others.
    MainWindow(SettingsStore& store, std::function<float()> clock = {}, double searchBudget = SearchBudgetSeconds);
    ~MainWindow() override;

    // Form_Load: settings, controls, placement and tables; then shows the window.
    void Form_Load();

    MazeView& View() { return view_; }
    const MazeView& View() const { return view_; }

    // The window as the game reaches it.
    GameHost Host() { return {*this, *this, *this, *this}; }

    // PictureHost
    Canvas& Picture() override;
    TwipsSize PictureTwips() const override;
    void ClearPicture() override;
    void RequestRepaint() override;
    // TimerHost
    void SetDrawTimer(bool armed) override;
    bool DrawTimerArmed() const override { return timer1_.isActive(); }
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

    // The controls, by their names, for the handlers and for tests.
    QScrollBar* VScroll1() const { return vScroll1_; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    PictureWidget* Picture1() const { return picture1_; }
    QToolButton* Button(int index) const { return toolButtons_[static_cast<std::size_t>(index)]; }
    QAction* ActionItem(int index) const { return actionItems_[static_cast<std::size_t>(index)]; }
    QAction* StyleItem(int index) const { return styleItems_[static_cast<std::size_t>(index)]; }
    QTimer& Timer1() { return timer1_; }
    QTimer& GameTimer() { return gameTimer_; }
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    void Form_Resize();
    void SaveAllSettings();

    // Timer1's tick: one drawing step.
    void TickTimer1();

    // A File menu item after the ones of New, Solve and Clear, above the separator before Exit.
    QAction* AddFileItem(const QString& caption, const QKeySequence& shortcut = {});
    // The maze codes, best times and pause of the File menu.
    GameExtras& Extras() { return *extras_; }
    // The style's marks show the style chosen.
    void ShowChosenStyle();

    // How File > Exit ends the program once the settings are saved.
    std::function<void()> endProgram;
    // The refusal sound.
    std::function<void()> beepSound;
    // The clock of the honest time of play.
    std::function<double()> steadyClock = SteadyClockSeconds;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreateControls();
    void ConnectControls();
    void ApplyStoredPlacement();
    void SwitchStyle(RoomStyle style);
    QRect FitOnScreen(QRect bounds) const;

    void mnuActionItem_Click(int index);
    void mnuStyleItem_Click(int index);
    void optHex_Click();
    void optSquare_Click();
    void VScroll1_Change();
    void VScroll1_Scroll(int value);
    void mnuHelpChellenge_Click();
    void mnuHelpItem_Click();
    void mnuParameters_Click();
    void mnuDrawAtOnce_Toggled(bool checked);
    void mnuTrackColours_Click();
    void AddPrintItems();
    void mnuPrint_Click();
    void mnuExport_Click();
    void ShowNoMazeYet();
    void Form_Unload();
    void ExitProgram();
    void RunScheduledRepaint();
    void ShowPicture();
    WindowFit FitOfWindow() const;
    void LayOutControls(float innerWidth, float innerHeight);

    MazeView view_;
    SettingsStore& store_;
    std::function<float()> clock_;
    double searchBudget_;
    bool settingsSaved_ = false;
    bool repaintQueued_ = false;

    QWidget* inner_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QToolButton*, 6> toolButtons_{};  // btnNew, btnSolve, btnClear, btnOptions, optHex, optSquare
    QScrollBar* vScroll1_ = nullptr;
    PictureWidget* picture1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    std::array<QAction*, 5> actionItems_{};  // New, Solve, Clear, separator, Exit
    QMenu* fileMenu_ = nullptr;
    QAction* exitSeparator_ = nullptr;
    std::array<QAction*, 2> styleItems_{};  // Hexagonal Rooms, Square Rooms
    QAction* drawAtOnceItem_ = nullptr;
    QTimer gameTimer_;
    QTimer timer1_;
    GameExtras* extras_ = nullptr;
};

enum ToolButtonIndex { BtnNew = 0, BtnSolve, BtnClear, BtnOptions, OptHex, OptSquare };

}  // namespace vexmere
