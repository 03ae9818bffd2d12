// Help > Vexmere Help: how to play, in a small window of its own beside the game.
#pragma once

#include <QDialog>
#include <QStringList>

namespace vexmere {

// The text is an HTML page among the program's resources, in the user's language where a translation of it is
// there (":/help/help_de.html" beside ":/help/help.html"), so that a translation is one more file. Its control
// carries the object name "HelpText".
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

// The page for the first of the languages (as QLocale::uiLanguages() lists them, "de-AT" or "de") that has one, by
// its full name or its language alone; English, or no language with a page, has ":/help/help.html".
QString HelpPageFor(const QStringList& uiLanguages);

}  // namespace vexmere
