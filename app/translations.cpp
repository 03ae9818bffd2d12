// Finding and installing the game's translation and Qt's for the player's languages.
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace vexmere {

namespace {

//: Not a text the player reads: "RTL" in a language written from right to left, else "LTR". Qt lays the windows
//: out in that direction.
[[maybe_unused]] constexpr char LayoutDirection[] = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The part of a translation's file name that names its language: vexmere_pt_BR.qm is "pt_BR".
QString LanguageOf(const QTranslator& translator) {
    const QString name = QFileInfo(translator.filePath()).completeBaseName();
    return name.mid(name.indexOf('_') + 1);
}

}  // namespace

QStringList TranslationFolders(const QString& programFolder) {
    return {programFolder + "/translations",
            QDir::cleanPath(programFolder + "/" VEXMERE_DATA_FROM_PROGRAM "/translations")};
}

QStringList TranslationFolders() { return TranslationFolders(QCoreApplication::applicationDirPath()); }

Translations::Translations(const QStringList& languages, const QStringList& folders) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || Install(locale, folders)) return;
    }
}

Translations::~Translations() {
    if (language_.isEmpty()) return;
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

bool Translations::Install(const QLocale& locale, const QStringList& folders) {
    const auto loadFrom = [&](QTranslator& translator, const QString& name, const QStringList& from) {
        for (const QString& folder : from)
            if (translator.load(locale, name, "_", folder)) return true;
        return false;
    };
    if (!loadFrom(game_, "vexmere", folders)) return false;
    language_ = LanguageOf(game_);
    // Qt's in the same language, so that no dialog speaks two; without it Qt's texts stay English.
    if (!loadFrom(qt_, "qtbase", {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
        loadFrom(qt_, "qtbase", folders);
    QCoreApplication::installTranslator(&game_);
    QCoreApplication::installTranslator(&qt_);
    return true;
}

}  // namespace vexmere
