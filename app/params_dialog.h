// frmParms: the modal dialog that sets the wall length, the wall thickness and the wall height. Its controls carry
// their form names as object names: Label1 to Label3, hsbAbsWallLength, hsbRelWallThickness, hsbRelWallHeight,
// cmdOk, cmdDefaults and cmdCancel.
#pragma once

#include <QDialog>
#include "maze_view.h"
#include "parameters.h"

class QFocusFrame;
class QPushButton;
class QScrollBar;

namespace vexmere {

class ParamsDialog : public QDialog {
    Q_OBJECT
public:
    // The bars open on the parameters. OK accepts the dialog; what it confirms is applied by the caller.
    explicit ParamsDialog(const MazeParameters& params, QWidget* parent = nullptr);

    // The bar values when the dialog opened, and as they stand.
    WallBars OpenedBars() const { return {InitialWallLength, InitialWallThickness, InitialWallHeight}; }
    WallBars ChosenBars() const;

private:
    void CreateControls();
    void Form_Load(const MazeParameters& params);
    void cmdDefaults_Click();
    void ShowBarValue(QScrollBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rings the bar that has the keyboard focus, outside the bar, so that nothing moves.
    QFocusFrame* focusRing_ = nullptr;

    QScrollBar* hsbAbsWallLength_ = nullptr;
    QScrollBar* hsbRelWallThickness_ = nullptr;
    QScrollBar* hsbRelWallHeight_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdDefaults_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

    // The bar values when the dialog opened.
    int InitialWallLength = 0;
    int InitialWallThickness = 0;
    int InitialWallHeight = 0;
};

}  // namespace vexmere
