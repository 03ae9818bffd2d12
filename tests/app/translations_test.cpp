// The game's translation and Qt's, chosen from the player's languages and found beside the game or in its data
// folder.
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace vexmere {
namespace {

const QStringList BuiltFolder{VEXMERE_BUILD_TRANSLATIONS};

QString FileMenu() { return QCoreApplication::translate("vexmere::MainWindow", "&File"); }
QString CancelButton() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(Translations, TheFirstLanguageTheGameSpeaksIsInstalledAndEnglishBeforeItLeavesTheTexts) {
    struct Case {
        QStringList languages;
        const char* installed;
        const char* fileMenu;
    };
    // The order of the list decides: {"eo", "fr-CA", "de"} passes over eo, for which nothing is
    // found, and settles on fr before de is considered. A region is dropped where only the
    // language matches, as de-AT gives de, and kept where the translation carries it, as pt-BR
    // gives pt_BR. English ends the choice with nothing installed, so {"en-GB", "de"} keeps
    // "&File".
    const Case cases[] = {
        {{"de"}, "de", "&Datei"},
        {{"de-AT", "fr"}, "de", "&Datei"},
        {{"eo", "fr-CA", "de"}, "fr", "&Fichier"},
        {{"pt-BR"}, "pt_BR", "&Arquivo"},
        {{"zh-Hans-CN"}, "zh_CN", "文件(&F)"},
        {{"ja-JP", "en-US"}, "ja", "ファイル(&F)"},
        {{"en-GB", "de"}, "", "&File"},
        {{"en"}, "", "&File"},
        {{"C"}, "", "&File"},
        {{}, "", "&File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages.join(':').toStdString());
        // Lives for one case only: its destruction has to take the translators out again, or the
        // next case and the checks after the loop would still see this language.
        const Translations translations(c.languages, BuiltFolder);
        EXPECT_EQ(translations.Language(), c.installed);
        EXPECT_EQ(FileMenu(), QString::fromUtf8(c.fileMenu));
    }
    EXPECT_EQ(FileMenu(), "&File") << "nothing stays installed";
    EXPECT_EQ(CancelButton(), "Cancel");
}

TEST(Translations, QtsOwnTextsComeInTheSameLanguage) {
    // Swedish, of which Debian's Qt has no translation, from the game's own copy of Qt's texts.
    for (const auto& [language, cancel] : {std::pair{"de", "Abbrechen"}, {"ja", "キャンセル"}, {"sv", "Avbryt"}}) {
        SCOPED_TRACE(language);
        const Translations translations({language}, BuiltFolder);
        EXPECT_EQ(CancelButton(), QString::fromUtf8(cancel));
    }
}

TEST(Translations, WithoutTheGamesTranslationNeitherItNorQtsIsInstalled) {
    const QTemporaryDir empty;
    // Only the empty folder is searched, so the button must stay English too, rather than
    // "Abbrechen" turning up among English menus.
    const Translations translations({"de"}, {empty.path()});
    EXPECT_EQ(translations.Language(), "");
    EXPECT_EQ(CancelButton(), "Cancel");
}

TEST(Translations, ARightToLeftLanguageLaysTheApplicationOutRightToLeft) {
    {
        const Translations hebrew({"he"}, BuiltFolder);
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    // The Hebrew object ended with its block, so this checks that its destruction puts the
    // direction back.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const Translations german({"de"}, BuiltFolder);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(Translations, AnInstalledGameFindsThemInTheDataFolderOfItsOwnPrefix) {
    const QTemporaryDir root;
    for (const char* prefix : {"usr", "opt/vexmere", "staging/usr/local"}) {
        SCOPED_TRACE(prefix);
        const QString program = root.filePath(QString(prefix) + "/bin");
        // The macro is a path relative to the program's folder; cleaning resolves its steps
        // upwards, without which the textual comparison with the prefix would prove nothing.
        const QString data = QDir::cleanPath(program + "/" VEXMERE_DATA_FROM_PROGRAM "/translations");
        ASSERT_TRUE(data.startsWith(root.filePath(prefix) + "/")) << data.toStdString();
        ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(data));
        // QFile::copy refuses to overwrite, which does not matter here because each prefix has its
        // own data folder under the fresh root.
        ASSERT_TRUE(QFile::copy(BuiltFolder.front() + "/vexmere_nl.qm", data + "/vexmere_nl.qm"));
        const Translations translations({"nl"}, TranslationFolders(program));
        EXPECT_EQ(translations.Language(), "nl");
        EXPECT_EQ(FileMenu(), "&Bestand");
    }
}

// The tests stand beside the built game, where make run starts it.
TEST(Translations, TheBuiltGameFindsThemBesideItself) {
    const Translations translations({"de"});
    EXPECT_EQ(translations.Language(), "de");
}

}  // namespace
}  // namespace vexmere
