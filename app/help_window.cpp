// The help window: a text browser on the help page of the user's language.
#include "help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vexmere {

namespace {

constexpr char EnglishPage[] = ":/help/help.html";

QString PageOf(const QString& language) { return ":/help/help_" + language + ".html"; }

}  // namespace

QString HelpPageFor(const QStringList& uiLanguages) {
    for (QString language : uiLanguages) {
        language.replace('-', '_');
        const QString alone = language.section('_', 0, 0);
        if (alone == "en") return EnglishPage;
        for (const QString& name : {language, alone})
            if (QFile::exists(PageOf(name))) return PageOf(name);
    }
    return EnglishPage;
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Vexmere Help"));
    auto* text = new QTextBrowser(this);
    text->setObjectName("HelpText");
    text->setOpenExternalLinks(true);
    text->setSource(QUrl("qrc" + HelpPageFor(QLocale::system().uiLanguages())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(540, 600);
}

}  // namespace vexmere
