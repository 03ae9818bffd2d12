// The game in the player's language: its own texts and Qt's, in the first of the player's languages it speaks.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace vexmere {

// Where the game's translations are looked for, in order: beside the program (its build tree), then in the data
// folder of the installation the program sits in, found from the program's folder as the licence is.
QStringList TranslationFolders(const QString& programFolder);
// The folders for this program's own folder.
QStringList TranslationFolders();

// Installs, while it lives, the game's translation and Qt's own (the texts of standard buttons and dialogs) for
// the first of the languages, best first as QLocale::uiLanguages() gives them, that the game has a translation
// for in one of the folders. English before any of them leaves every text as written: nothing is installed.
// Qt's translation comes from Qt's own folder, or where the system has none in that language, from the game's.
class Translations {
public:
    explicit Translations(const QStringList& languages, const QStringList& folders = TranslationFolders());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language installed, as its translation's file names it ("de", "pt_BR"); empty for none.
    QString Language() const { return language_; }

private:
    bool Install(const QLocale& locale, const QStringList& folders);

    QTranslator game_;
    QTranslator qt_;
    QString language_;
};

}  // namespace vexmere
