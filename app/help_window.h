// Help > Vexmere Help: how to play, in a small window of its own beside the game.
#pragma once

#include <QDialog>
#include <QString>

namespace vexmere {

// The text is an HTML page among the program's resources, in the language of the installed translation where
// that has a page (":/help/help_de.html" beside ":/help/help.html"), so that the help names the menus as the
// window shows them. Its control carries the object name "HelpText".
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

// The page the installed translation names, when it is among the resources; else the English ":/help/help.html".
QString HelpPage();

}  // namespace vexmere
