// frmParms: the modal dialog that sets the wall length, the wall thickness and the wall height.
#pragma once

#include <QDialog>
#include <functional>

#include "maze_view.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace vexmere {

class ParamsDialog : public QDialog {
    Q_OBJECT
public:
    // The bars open on the view's parameters; OK writes back only what was changed. clock gives the
    // seconds since midnight for the seed of a new maze; requestRepaint asks the main window to redraw.
    ParamsDialog(MazeView& view, std::function<float()> clock, std::function<void()> requestRepaint,
                 QWidget* parent = nullptr);

    // The controls, by their names, for tests.
    QScrollBar* hsbAbsWallLength() const { return hsbAbsWallLength_; }
    QScrollBar* hsbRelWallThickness() const { return hsbRelWallThickness_; }
    QScrollBar* hsbRelWallHeight() const { return hsbRelWallHeight_; }
    QPushButton* cmdOk() const { return cmdOk_; }
    QPushButton* cmdDefaults() const { return cmdDefaults_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QLabel* Label(int index) const { return labels_[index]; }

private:
    void CreateControls();
    void Form_Load();
    void cmdOk_Click();
    void cmdDefaults_Click();

    MazeView& view_;
    std::function<float()> clock_;
    std::function<void()> requestRepaint_;

    QLabel* labels_[3] = {};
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
