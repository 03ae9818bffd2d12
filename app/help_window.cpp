// The help window: a text browser on the help page of the language the menus speak.
#include "help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vexmere {

// Each translation names its own page, so the help never speaks another language than the menus it names.
QString HelpPage() {
    //: Not a text the player reads: the file name of this translation's help page in app/help, help_ and the
    //: language as this translation's own file name has it ("help_de.html", "help_pt_BR.html").
    const QString page = ":/help/" + HelpWindow::tr("help.html");
    return QFile::exists(page) ? page : ":/help/help.html";
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Vexmere Help"));
    auto* text = new QTextBrowser(this);
    text->setObjectName("HelpText");
    text->setOpenExternalLinks(true);
    text->setSource(QUrl("qrc" + HelpPage()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(540, 600);
}

}  // namespace vexmere
