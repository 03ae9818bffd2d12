// File > Export…: the plan of the maze as PDF, SVG or PNG, or the picture exactly as shown as PNG or SVG.
#pragma once

#include <QDialog>

#include "image_canvas.h"
#include "maze_view.h"
#include "window_host.h"

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

namespace vexmere {

// What to export: the plan, with or without its solution, or the picture.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // The picture can be chosen only while it shows a finished drawing.
    explicit ExportDialog(bool pictureFinished, QWidget* parent = nullptr);

    QRadioButton* PlanChoice() const { return planChoice_; }
    QCheckBox* SolutionChoice() const { return solutionChoice_; }
    QRadioButton* PictureChoice() const { return pictureChoice_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

private:
    QRadioButton* planChoice_;
    QCheckBox* solutionChoice_;
    QRadioButton* pictureChoice_;
    QDialogButtonBox* buttons_;
};

// Asks what to export and where, then writes the file whole or not at all, in the format its name ends in; a file
// that cannot be written gets a message box. picture is the picture area's canvas, twips its size. True when a plan
// with the solution was written.
bool ExportMaze(const MazeView& view, ImageCanvas& picture, TwipsSize twips, QWidget* parent);

}  // namespace vexmere
