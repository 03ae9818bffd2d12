// The settings store: defaults, text forms, round trips, bad stored values, and damaged or unwritable files.
// The orders of the reads and writes are the window's, and its tests pin them.
#include "settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "full_disk.h"
#include "special_files.h"

namespace vexmere {
namespace {

// Gives each test a temporary folder of its own, so store files with the same name in two tests
// never meet. Locals of a test body are destroyed before the fixture, so a store still open at the
// end of a body closes while its folder is there.
class SettingsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with paths in
    // a folder that was not made.
    void SetUp() override { ASSERT_TRUE(directory_.isValid()); }
    QString StorePath() const { return directory_.filePath("store.ini"); }
    QString PathInDirectory(const QString& name) const { return directory_.filePath(name); }

private:
    QTemporaryDir directory_;
};

// Every value read, by key (the keys are unique across the sections).
struct ReadValues {
    // Whole numbers, fractions and flags (0 or 1) all fit a double, so one map can be compared
    // with an expected map in a single EXPECT_EQ.
    std::map<std::string, double> numbers;
    RoomStyle style;
};

// Runs the readers on one view and gathers their results under the spelling the store uses for its
// keys. Tests compare the whole map with DefaultNumbers or GoodNumbers, so a key added here must
// be added to those as well.
ReadValues ReadEverything(SettingsStore& store) {
    MazeParameters view;
    // Values no setting can have, so a field the reading skipped shows.
    view.RelativeHeightOfWall = view.RelativeWidthOfWall = view.MinWallLengthInInches = -9;
    // -9 lies outside what the readers accept: the walls start at 0.2, the tilt at 30 and a colour
    // at 0. A field left alone therefore matches neither a default nor a good value.
    view.TiltValue = view.AdvanceRed = view.AdvanceGreen = view.AdvanceBlue = -9;
    view.BackoutRed = view.BackoutGreen = view.BackoutBlue = -9;
    view.SolutionRed = view.SolutionGreen = view.SolutionBlue = -9;
    ReadParameterSettings(store, view);
    const RoomStyle style = view.Style;
    const WindowPlacement placement = ReadWindowPlacement(store);
    ReadColourSettings(store, view);
    const bool drawAtOnce = ReadDrawAtOnce(store);
    const bool pauseWhenAway = ReadPauseWhenAway(store);
    const bool sound = ReadSound(store);
    return {{{"RelativeHeightOfWall", view.RelativeHeightOfWall},
             {"RelativeWidthOfWall", view.RelativeWidthOfWall},
             {"MinWallLengthInInches", view.MinWallLengthInInches},
             {"Tilt", view.TiltValue},
             {"Top", placement.Top},
             {"Left", placement.Left},
             {"Height", placement.Height},
             {"Width", placement.Width},
             {"WindowState", placement.WindowState},
             {"AdvanceBlue", view.AdvanceBlue},
             {"AdvanceGreen", view.AdvanceGreen},
             {"AdvanceRed", view.AdvanceRed},
             {"BackoutBlue", view.BackoutBlue},
             {"BackoutGreen", view.BackoutGreen},
             {"BackoutRed", view.BackoutRed},
             {"SolutionBlue", view.SolutionBlue},
             {"SolutionGreen", view.SolutionGreen},
             {"SolutionRed", view.SolutionRed},
             {"DrawAtOnce", drawAtOnce},
             {"PauseWhenAway", pauseWhenAway},
             {"Sound", sound}},
            style};
}

// A file that cannot be opened gives an empty array, just as an empty file does. A comparison with
// known text thus fails when the file is missing.
QByteArray FileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The data is flushed when the QFile goes out of scope, so a
// store opened after the call finds all of it. A failed ASSERT leaves this helper but not the test
// that called it.
void WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The defaults are spelled out here rather than taken from the settings code, so a changed default
// fails a test. The keys also drive the bad-value cases, which need an entry in GoodValues for
// each of them.
const std::map<std::string, double> DefaultNumbers = {
    {"RelativeHeightOfWall", 2.0},
    {"RelativeWidthOfWall", 0.25},
    {"MinWallLengthInInches", 0.25},
    {"Tilt", 45},
    {"Top", 1356},
    {"Left", 1512},
    {"Height", 5136},
    {"Width", 6096},
    {"WindowState", 0},
    {"AdvanceBlue", 0},
    {"AdvanceGreen", 255},
    {"AdvanceRed", 0},
    {"BackoutBlue", 0},
    {"BackoutGreen", 255},
    {"BackoutRed", 255},
    {"SolutionBlue", 0},
    {"SolutionGreen", 0},
    {"SolutionRed", 255},
    {"DrawAtOnce", 0},
    {"PauseWhenAway", 1},
    {"Sound", 1},
};

// One setting as it lies in the store and as it should be read. The two can differ in more than
// type: "-0.4" for a colour reads as 0, and "123456.7" for a width reads as the nearest single.
struct StoredValue {
    std::string section, key, text;
    double number;  // what the text stands for
};

// A valid value for every number, none of them the default.
const std::vector<StoredValue> GoodValues = {
    {"parms", "RelativeHeightOfWall", "3.5", 3.5},
    {"parms", "RelativeWidthOfWall", "0.3", 0.3},
    {"parms", "MinWallLengthInInches", "0.45", 0.45},
    {"tilt", "Tilt", "50", 50},
    {"frmTollvane", "Top", "100", 100},
    {"frmTollvane", "Left", "-200", -200},
    {"frmTollvane", "Height", "4000", 4000},
    {"frmTollvane", "Width", "5000", 5000},
    {"frmTollvane", "WindowState", "2", 2},
    {"colors", "AdvanceBlue", "11", 11},
    {"colors", "AdvanceGreen", "12", 12},
    {"colors", "AdvanceRed", "13", 13},
    {"colors", "BackoutBlue", "21", 21},
    {"colors", "BackoutGreen", "22", 22},
    {"colors", "BackoutRed", "23", 23},
    {"colors", "SolutionBlue", "31", 31},
    {"colors", "SolutionGreen", "32", 32},
    {"colors", "SolutionRed", "33", 33},
    {"play", "DrawAtOnce", "1", 1},
    {"play", "PauseWhenAway", "0", 0},
    {"play", "Sound", "0", 0},
};

// Drops the section and keeps the key, which suffices because no key occurs in two sections. The
// map is a fresh copy, so a test may change one entry to what it expects.
std::map<std::string, double> GoodNumbers() {
    std::map<std::string, double> numbers;
    for (const StoredValue& value : GoodValues) numbers[value.key] = value.number;
    return numbers;
}

// Writes raw text with WriteSetting instead of the typed writers, so the readers are tested
// without relying on those. The style is "H" because square rooms are the default and would hide a
// style that was not read.
void StoreGoodValues(SettingsStore& store) {
    for (const StoredValue& value : GoodValues) store.WriteSetting(value.section, value.key, value.text);
    store.WriteSetting("style", "Style", "H");
}

// Gives the empty string for a key that is not in GoodValues. The bad-value test passes keys from
// DefaultNumbers and its own list, and all of them have an entry.
std::string SectionOf(const std::string& key) {
    for (const StoredValue& value : GoodValues)
        if (value.key == key) return value.section;
    return "";
}

TEST_F(SettingsTest, EmptyStoreGivesEveryDefault) {
    SettingsStore store(StorePath());
    const ReadValues values = ReadEverything(store);
    EXPECT_EQ(values.style, RoomStyle::Square) << "square rooms";
    EXPECT_EQ(values.numbers, DefaultNumbers);
}

// No good value equals its default, so a setting that is not read shows up. The nine colour
// numbers differ from one another, so two swapped channels show up too.
TEST_F(SettingsTest, StoredValuesAreReadIntoTheirFields) {
    SettingsStore store(StorePath());
    StoreGoodValues(store);
    const ReadValues values = ReadEverything(store);
    EXPECT_EQ(values.style, RoomStyle::Hex);
    EXPECT_EQ(values.numbers, GoodNumbers());
}

// Writes through the typed writers, closes the store, and opens a second one on the same file.
// That one is checked twice: the raw text with ReadSetting, and the numbers with the readers.
TEST_F(SettingsTest, ValuesAreWrittenInTheirTextFormsAndReadBackUnchanged) {
    MazeParameters view;
    view.MinWallLengthInInches = 0.37;
    view.RelativeWidthOfWall = 0.5;
    view.RelativeHeightOfWall = 2.0;
    view.TiltValue = 33;
    // Nine different channel values, so a colour written under another's key cannot pass.
    view.AdvanceRed = 1, view.AdvanceGreen = 2, view.AdvanceBlue = 3;
    view.BackoutRed = 4, view.BackoutGreen = 5, view.BackoutBlue = 6;
    view.SolutionRed = 7, view.SolutionGreen = 8, view.SolutionBlue = 255;
    // The last value, 2, differs from the state 1 written on its own below. The others try a whole
    // number, a negative one, a fraction, and one that a single cannot hold exactly.
    const WindowPlacement placement{1356.0, -1512.5, 5136.25, 123456.7, 2};
    {
        SettingsStore store(StorePath());
        view.Style = RoomStyle::Hex;
        WriteParameterSettings(store, view);
        // The state is written before the placement, and the text expected further down is "1". So
        // writing the placement must leave the stored state alone, although the placement carries
        // a 2.
        WriteWindowState(store, 1);
        WriteWindowPlacement(store, placement);
        WriteColourSettings(store, view);
        WriteDrawAtOnce(store, true);
        WritePauseWhenAway(store, false);
        WriteSound(store, false);
        // Sync and the closing brace both come before the second store is opened, so what that one
        // reads has been through the file.
        store.Sync();
    }
    SettingsStore store(StorePath());
    // Width is read back as a single: 123456.7 becomes 123456.703125, the nearest value it can
    // hold, which is why the number is given as a float literal widened to double.
    const std::vector<StoredValue> expected = {
        {"parms", "MinWallLengthInInches", "0.37", 0.37},
        {"parms", "RelativeWidthOfWall", "0.5", 0.5},
        {"parms", "RelativeHeightOfWall", "2", 2.0},
        {"tilt", "Tilt", "33", 33},
        {"frmTollvane", "WindowState", "1", 1},
        {"frmTollvane", "Top", "1356", 1356.0},
        {"frmTollvane", "Left", "-1512.5", -1512.5},
        {"frmTollvane", "Height", "5136.25", 5136.25},
        {"frmTollvane", "Width", "123456.7", double(123456.7f)},
        {"colors", "AdvanceRed", "1", 1},
        {"colors", "AdvanceGreen", "2", 2},
        {"colors", "AdvanceBlue", "3", 3},
        {"colors", "BackoutRed", "4", 4},
        {"colors", "BackoutGreen", "5", 5},
        {"colors", "BackoutBlue", "6", 6},
        {"colors", "SolutionRed", "7", 7},
        {"colors", "SolutionGreen", "8", 8},
        {"colors", "SolutionBlue", "255", 255},
        {"play", "DrawAtOnce", "1", 1},
        {"play", "PauseWhenAway", "0", 0},
        {"play", "Sound", "0", 0},
    };
    const ReadValues values = ReadEverything(store);
    for (const StoredValue& value : expected) {
        // "absent" is the fallback for a missing key and no expected text equals it, so a setting
        // that was never written fails with a plain message.
        EXPECT_EQ(store.ReadSetting(value.section, value.key, "absent"), value.text) << value.key;
        EXPECT_EQ(values.numbers.at(value.key), value.number) << value.key;
    }
    EXPECT_EQ(store.ReadSetting("style", "Style", "absent"), "H");
    EXPECT_EQ(values.style, RoomStyle::Hex);
}

TEST_F(SettingsTest, DrawAtOnceIsWrittenAsZeroOrOneAndReadsBackUnchanged) {
    SettingsStore store(StorePath());
    // Starts with true because the default is false: a write that did nothing would fail at the
    // first step. The next two steps overwrite a stored value in both directions.
    for (const bool drawAtOnce : {true, false, true}) {
        WriteDrawAtOnce(store, drawAtOnce);
        EXPECT_EQ(store.ReadSetting("play", "DrawAtOnce", "absent"), drawAtOnce ? "1" : "0");
        EXPECT_EQ(ReadDrawAtOnce(store), drawAtOnce);
    }
}

TEST_F(SettingsTest, SoundIsWrittenAsZeroOrOneAndReadsBackUnchanged) {
    SettingsStore store(StorePath());
    // The default is on, so the first value written is off, and a write that was dropped shows at
    // once.
    for (const bool sound : {false, true, false}) {
        WriteSound(store, sound);
        EXPECT_EQ(store.ReadSetting("play", "Sound", "absent"), sound ? "1" : "0");
        EXPECT_EQ(ReadSound(store), sound);
    }
}

TEST_F(SettingsTest, EveryHundredthOfTheWallRangesReadsBackAsTheSameNumber) {
    SettingsStore store(StorePath());
    for (int hundredths = 20; hundredths <= 400; ++hundredths) {
        MazeParameters written;
        written.RelativeHeightOfWall = hundredths / 100.0;
        // These two settings end at 0.5, so the count is capped at 50. At 137 the height is 1.37
        // while both of these stay at 0.50, since a larger value would be read as the default.
        written.RelativeWidthOfWall = written.MinWallLengthInInches = std::min(hundredths, 50) / 100.0;
        written.Style = RoomStyle::Square;
        WriteParameterSettings(store, written);
        const std::string text = store.ReadSetting("parms", "RelativeHeightOfWall", "");
        EXPECT_LE(text.size(), 4u) << text;  // at most "3.99": no exponent, no long tail of digits
        MazeParameters read;
        ReadParameterSettings(store, read);
        EXPECT_EQ(read.RelativeHeightOfWall, written.RelativeHeightOfWall) << text;
        EXPECT_EQ(read.RelativeWidthOfWall, written.RelativeWidthOfWall);
        EXPECT_EQ(read.MinWallLengthInInches, written.MinWallLengthInInches);
    }
}

// Each number is cut to seven significant digits: 1234.5678 gives "1234.568" and 1440 / 7 =
// 205.71428... gives "205.7143". A whole number such as 15 * 347 = 5205 is written without a
// point.
TEST_F(SettingsTest, SinglesKeepSevenSignificantDigitsAndWriteBackTheSameText) {
    SettingsStore store(StorePath());
    WriteWindowPlacement(store, {1234.5678, 98765.4321, 15.0 * 347, 1440.0 / 7, 0});
    EXPECT_EQ(store.ReadSetting("frmTollvane", "Top", ""), "1234.568");
    EXPECT_EQ(store.ReadSetting("frmTollvane", "Left", ""), "98765.43");
    EXPECT_EQ(store.ReadSetting("frmTollvane", "Height", ""), "5205");
    EXPECT_EQ(store.ReadSetting("frmTollvane", "Width", ""), "205.7143");
    // What was read is written again as the same text, so the store does not drift from run to run.
    const WindowPlacement read = ReadWindowPlacement(store);
    // A second, empty file takes the values that were read, so equal texts must come from writing
    // them again and cannot be left over from the first write.
    SettingsStore again(PathInDirectory("again.ini"));
    WriteWindowPlacement(again, read);
    for (const char* key : {"Top", "Left", "Height", "Width"})
        EXPECT_EQ(again.ReadSetting("frmTollvane", key, ""), store.ReadSetting("frmTollvane", key, "")) << key;
}

// A half goes to the even neighbour: 44.5 gives 44 and 45.5 gives 46. The range is judged after
// rounding, so 29.5 and 60.5 are kept as 30 and 60. No expected result is 45, the default, so a
// refused text cannot pass as a rounded one.
TEST_F(SettingsTest, IntegersAreRoundedHalfToEven) {
    struct Case {
        std::string text;
        double tilt;
    };
    const Case cases[] = {{"44.5", 44}, {"45.5", 46},   {"30.4", 30}, {"29.5", 30},
                          {"60.5", 60}, {"4.45e1", 44}, {" 52 ", 52}, {"+31", 31}};
    int file = 0;
    for (const Case& c : cases) {
        // A new file for each case, so no value from the case before can be read in its place.
        SettingsStore store(PathInDirectory(QString("tilt%1.ini").arg(file++)));
        store.WriteSetting("tilt", "Tilt", c.text);
        MazeParameters view;
        ReadParameterSettings(store, view);
        EXPECT_EQ(view.TiltValue, c.tilt) << '"' << c.text << '"';
    }
}

// Each case fills a new store with good values, spoils one of them, and expects that one alone to
// read as its default. As good values and defaults differ everywhere, both the fallback and any
// damage to a neighbour show.
TEST_F(SettingsTest, BadStoredValueFallsBackToItsDefaultAndLeavesTheOthers) {
    std::vector<std::pair<std::string, std::string>> cases;  // key, stored text
    // Tries seven texts on each of the 21 keys, 147 cases in all. "1e400" is too large for a
    // double, and "12abc" must be refused whole, not read as 12. An empty text counts as bad as
    // well, though the key is there.
    for (const auto& [key, number] : DefaultNumbers)
        for (const char* text : {"abc", "", "nan", "inf", "-inf", "1e400", "12abc"}) cases.emplace_back(key, text);
    // Mostly values just past an end. Rounding decides some of them: 29.4 becomes 29, 60.6 becomes
    // 61 and 255.6 becomes 256, all outside. "1e39" fits a double but is too large for a single.
    const std::vector<std::pair<std::string, std::string>> outOfRange = {
        {"MinWallLengthInInches", "0"},
        {"MinWallLengthInInches", "0.19"},
        {"MinWallLengthInInches", "0.51"},
        {"RelativeWidthOfWall", "0.19"},
        {"RelativeWidthOfWall", "0.51"},
        {"RelativeHeightOfWall", "0.19"},
        {"RelativeHeightOfWall", "4.01"},
        {"RelativeHeightOfWall", "-2"},
        {"Tilt", "500"},
        {"Tilt", "29.4"},
        {"Tilt", "60.6"},
        {"Tilt", "70000"},
        {"AdvanceRed", "-3"},
        {"AdvanceRed", "256"},
        {"BackoutGreen", "255.6"},
        {"SolutionBlue", "-1"},
        {"WindowState", "7"},
        {"WindowState", "-1"},
        {"WindowState", "3"},
        {"Width", "0"},
        {"Height", "0"},
        {"Height", "-5"},
        {"Top", "1e7"},
        {"Left", "-1e7"},
        {"Width", "1e39"},
        // A flag is only ever "0" or "1".
        {"DrawAtOnce", "2"},
        {"DrawAtOnce", "-1"},
        {"DrawAtOnce", "0.6"},
        {"DrawAtOnce", "1.0"},
        {"DrawAtOnce", "+1"},
        {"DrawAtOnce", " 1"},
        {"DrawAtOnce", "true"},
        {"DrawAtOnce", "yes"},
        {"DrawAtOnce", "01"},
    };
    cases.insert(cases.end(), outOfRange.begin(), outOfRange.end());

    int file = 0;
    for (const auto& [key, text] : cases) {
        SettingsStore store(PathInDirectory(QString("bad%1.ini").arg(file++)));
        StoreGoodValues(store);
        // Comes after the good values, so the bad text replaces the good one under the same key.
        store.WriteSetting(SectionOf(key), key, text);
        std::map<std::string, double> expected = GoodNumbers();
        expected[key] = DefaultNumbers.at(key);
        const ReadValues values = ReadEverything(store);
        EXPECT_EQ(values.numbers, expected) << key << " = \"" << text << '"';
        EXPECT_EQ(values.style, RoomStyle::Hex);
    }
}

// The counterpart of the out-of-range cases: both ends of a range belong to it. "-0.4" rounds to
// zero and so is a valid colour. Each expected number differs from the setting's default, so a
// value wrongly refused cannot pass.
TEST_F(SettingsTest, ValuesAtTheEndsOfTheirRangesAreKept) {
    const std::vector<StoredValue> cases = {
        {"parms", "RelativeHeightOfWall", "0.2", 0.2},
        {"parms", "RelativeHeightOfWall", "4", 4.0},
        {"parms", "RelativeWidthOfWall", "0.50", 0.5},
        {"parms", "MinWallLengthInInches", "0.20", 0.2},
        {"tilt", "Tilt", "30", 30},
        {"tilt", "Tilt", "60", 60},
        {"colors", "AdvanceRed", "255", 255},
        {"colors", "AdvanceGreen", "0", 0},
        {"colors", "SolutionRed", "-0.4", 0},
        {"frmTollvane", "WindowState", "1", 1},
        {"frmTollvane", "Left", "-1440", -1440},
        {"frmTollvane", "Width", "1", 1},
        {"play", "DrawAtOnce", "1", 1},
    };
    int file = 0;
    for (const StoredValue& value : cases) {
        SettingsStore store(PathInDirectory(QString("edge%1.ini").arg(file++)));
        store.WriteSetting(value.section, value.key, value.text);
        EXPECT_EQ(ReadEverything(store).numbers.at(value.key), value.number) << value.key << " = " << value.text;
    }
}

// "S" stands for square rooms and any other text for hexagonal ones, which are written back as "H".
TEST_F(SettingsTest, StyleReadsAsSquareOnlyForSAndIsWrittenAsHOrS) {
    // The stored text is kept as bytes, since one case is not valid UTF-8. The last field is the
    // letter expected in the file after the style has been read and written back.
    struct StyleCase {
        QByteArray stored;
        RoomStyle style;
        const char* written;
    };
    const StyleCase cases[] = {
        {"S", RoomStyle::Square, "S"},
        {"H", RoomStyle::Hex, "H"},
        {"X", RoomStyle::Hex, "H"},
        {"", RoomStyle::Hex, "H"},
        {"s", RoomStyle::Hex, "H"},
        {"square", RoomStyle::Hex, "H"},
        {QByteArray(100000, 'Q'), RoomStyle::Hex, "H"},
        {"\xff\xfe not UTF-8", RoomStyle::Hex, "H"},
    };
    int file = 0;
    for (const StyleCase& c : cases) {
        const QString path = PathInDirectory(QString("style%1.ini").arg(file++));
        // Written straight into the file, because the bytes have to reach the reader without first
        // passing through the store's own writing.
        WriteFile(path, "[style]\nStyle=" + c.stored + "\n");
        {
            SettingsStore store(path);
            MazeParameters view;
            ReadParameterSettings(store, view);
            const RoomStyle style = view.Style;
            EXPECT_EQ(style, c.style) << c.stored.left(20).toStdString();
            // Writes back the view just read, so any odd text is replaced by "H". The store closes
            // at the brace below, before the file is opened again for checking.
            WriteParameterSettings(store, view);
        }
        SettingsStore store(path);
        EXPECT_EQ(store.ReadSetting("style", "Style", "absent"), c.written) << c.stored.left(20).toStdString();
    }
}

// The header "[style" lacks its closing bracket, which makes the file malformed, while the section
// before it can still be read. The copy has to hold the original bytes, both before and after the
// store rewrites the file.
TEST_F(SettingsTest, DamagedFileIsBackedUpBeforeItIsRewritten) {
    const QByteArray damaged = "[parms]\nRelativeHeightOfWall=3\n[style\nStyle=X\n";
    WriteFile(StorePath(), damaged);
    {
        SettingsStore store(StorePath());
        // Checked before anything is read or written, so opening the store must be what makes the
        // copy.
        EXPECT_EQ(FileContents(StorePath() + ".bak"), damaged);
        MazeParameters view;
        ReadParameterSettings(store, view);
        EXPECT_EQ(view.RelativeHeightOfWall, 3.0) << "what could be read is kept";
        view.Style = RoomStyle::Square;
        WriteParameterSettings(store, view);
        store.Sync();
    }
    // Shows that the file really was rewritten; otherwise finding the old bytes in the copy would
    // prove little.
    EXPECT_NE(FileContents(StorePath()), damaged);
    EXPECT_EQ(FileContents(StorePath() + ".bak"), damaged);
}

// The counterpart of the damaged file: opening and reading a well-formed one must leave no copy
// beside it.
TEST_F(SettingsTest, SoundFileIsNotBackedUp) {
    WriteFile(StorePath(), "[tilt]\nTilt=50\n");
    SettingsStore store(StorePath());
    MazeParameters view;
    ReadParameterSettings(store, view);
    EXPECT_EQ(view.TiltValue, 50);
    EXPECT_FALSE(QFile::exists(StorePath() + ".bak"));
}

// Opening, writing and syncing must all pass without an exception. Drawing at once and silence are
// not the defaults, so when the second store reads only defaults, the writes were indeed dropped.
TEST_F(SettingsTest, StoreInAnUnwritablePlaceReadsDefaultsAndDropsWrites) {
    // A directory cannot be made beneath a plain file, whoever runs the test.
    const QString plainFile = PathInDirectory("plain");
    WriteFile(plainFile, "not a directory");
    const QString path = plainFile + "/store.ini";
    EXPECT_NO_THROW({
        SettingsStore store(path);
        MazeParameters view;
        view.Style = RoomStyle::Square;
        WriteParameterSettings(store, view);
        WriteWindowState(store, 0);
        WriteWindowPlacement(store, ReadWindowPlacement(store));
        WriteColourSettings(store, view);
        WriteDrawAtOnce(store, true);
        WriteSound(store, false);
        store.Sync();
    });
    SettingsStore store(path);
    EXPECT_EQ(ReadEverything(store).numbers, DefaultNumbers);
}

// ---- Special files in place of the store's own ---------------------------------------------------------

using namespace std::chrono_literals;
using testing::ClearAway;
using testing::MakeFifo;
using testing::StderrCapture;
using testing::Watchdog;

// Counts line ends in what was caught from stderr. Tests expect one line for each failure and none
// otherwise, without depending on its wording.
long LineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// What is at a path, without following a link: its type, and where a link leads.
using EntryKind = std::pair<unsigned, std::string>;

// Keeps the type bits and leaves out the permissions. A path with nothing there gives type 0 and
// no target, which differs from every real entry.
EntryKind Entry(const QString& path) {
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) return {0, {}};
    return {status.st_mode & S_IFMT, QFileInfo(path).symLinkTarget().toStdString()};
}

// Everything in a folder and what each entry is.
std::map<std::string, EntryKind> Listing(const QString& folder) {
    // The System filter takes in FIFOs and links that lead nowhere, and Hidden takes in names with
    // a leading dot. Without them a leftover of that kind would be missing from the map.
    std::map<std::string, EntryKind> entries;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries[name.toStdString()] = Entry(folder + '/' + name);
    return entries;
}

// Follows links, unlike Entry, so a link to a device counts as one. A path that cannot be examined
// gives false.
bool IsCharacterDevice(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

enum class NotAFile { Fifo, Folder, LinkToFifo, LinkToDevice, LinkToNowhere };

// The text is both the trace message and the name of the case's folder, so it must be unique in
// the table and hold no slash.
struct NotAFileCase {
    NotAFile kind;
    const char* what;
};

const NotAFileCase NotAFileCases[] = {
    {NotAFile::Fifo, "a FIFO"},
    {NotAFile::Folder, "a folder"},
    {NotAFile::LinkToFifo, "a link to a FIFO"},
    {NotAFile::LinkToDevice, "a link to a device"},
    {NotAFile::LinkToNowhere, "a link that leads nowhere"},
};

// Puts the case at path, with what a link leads to beside it; returns what a blocked reader waits on.
QString MakeNotAFile(NotAFile kind, const QString& path) {
    // Lies in the same folder as the store's path, so Listing also notices when a target is made,
    // replaced or removed.
    const QString aside = path + ".target";
    switch (kind) {
    case NotAFile::Fifo:
        EXPECT_TRUE(MakeFifo(path));
        return path;
    case NotAFile::Folder:
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    case NotAFile::LinkToFifo:
        EXPECT_TRUE(MakeFifo(aside));
        break;
    case NotAFile::LinkToDevice: {
        // A device of our own where we may make one, so that a store that replaced it harmed nothing; none
        // (empty) where neither that nor /dev/null is safe.
        const QString device = testing::NullDevice(aside);
        // With no device to point at, no link is made, and the empty string returned tells the
        // caller to pass over the case.
        if (!device.isEmpty()) {
            EXPECT_TRUE(QFile::link(device, path));
        }
        return device;
    }
    // Nothing is made at the target, so the link dangles. A store that wrote through it would
    // create the target, and the folder's listing would change.
    case NotAFile::LinkToNowhere:
        break;
    }
    EXPECT_TRUE(QFile::link(aside, path));
    return aside;
}

// For each kind, the store is opened, read, written, synced and closed. It must give the defaults,
// finish in time, print a single line for all of that, and leave the folder as it was.
TEST_F(SettingsTest, AnythingButARegularFileReadsAsDefaultsAndIsNeverWritten) {
    // Noted here and reported after the loop, because skipping at once would leave out the cases
    // that follow.
    bool noDevice = false;
    for (const NotAFileCase& c : NotAFileCases) {
        SCOPED_TRACE(c.what);
        const QString folder = PathInDirectory(c.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/store.ini";
        const QString blocker = MakeNotAFile(c.kind, path);
        if (blocker.isEmpty()) {
            noDevice = true;
            continue;
        }
        const auto before = Listing(folder);
        // The listing covers the case's folder only, and a device may lie outside it. So whether
        // the blocker is a device is compared separately, before and after.
        const bool device = IsCharacterDevice(blocker);
        StderrCapture err;
        // Opening a FIFO can wait for ever for the other end. Clearing the blocker away after ten
        // seconds lets a stuck store go on, so the test fails instead of hanging.
        Watchdog watch(10s, [&] { ClearAway(blocker); });
        {
            SettingsStore store(path);
            const ReadValues values = ReadEverything(store);
            EXPECT_EQ(values.numbers, DefaultNumbers);
            EXPECT_EQ(values.style, RoomStyle::Square);
            StoreGoodValues(store);
            store.Sync();
        }
        EXPECT_TRUE(watch.Stop()) << "the store blocked";
        // Taken after the store has closed, so anything printed while closing is counted too.
        EXPECT_EQ(LineCount(err.Take()), 1);
        EXPECT_EQ(Listing(folder), before) << "nothing is written, made or replaced";
        EXPECT_EQ(IsCharacterDevice(blocker), device);
    }
    if (noDevice)
        GTEST_SKIP() << "the other cases passed; a link to a device needs a device node of the test's own, which "
                        "this root user may not make (no CAP_MKNOD), and it may not point at /dev/null, which a "
                        "faulty store running as root could replace";
}

// A save has to change the file the link leads to. If it put a new file in the link's place, the
// link check would fail and the target would still say 50.
TEST_F(SettingsTest, ALinkToARegularFileIsReadAndWrittenThrough) {
    const QString target = PathInDirectory("dotfiles/vexmere.ini");
    ASSERT_TRUE(QDir().mkpath(PathInDirectory("dotfiles")));
    WriteFile(target, "[tilt]\nTilt=50\n");
    ASSERT_TRUE(QFile::link(target, StorePath()));
    StderrCapture err;
    {
        SettingsStore store(StorePath());
        MazeParameters view;
        ReadParameterSettings(store, view);
        EXPECT_EQ(view.TiltValue, 50);
        store.WriteSetting("tilt", "Tilt", "40");
        store.Sync();
    }
    EXPECT_EQ(err.Take(), "");
    EXPECT_EQ(QFileInfo(StorePath()).symLinkTarget(), target) << "the link stays";
    EXPECT_TRUE(FileContents(target).contains("Tilt=40"));
    SettingsStore store(StorePath());
    EXPECT_EQ(store.ReadSetting("tilt", "Tilt", ""), "40");
}

enum class LockProblem { Folder, Fifo, HeldByAnother, StaleWithFifoBesideIt, Stale, Empty, NamingNoProcess };

// The last field says whether the save should succeed in spite of the lock. It settles both checks
// at the end: the number of lines on stderr and whether the new value is in the file.
struct LockCase {
    LockProblem problem;
    const char* what;
    bool saved;
};

// A lock left behind by a program that has ended, as QLockFile writes one: its process, name and host.
void WriteStaleLock(const QString& path) {
    // The process number is far above those Linux gives out, so no running program can match it.
    WriteFile(path, "2147483646\nvexmere\n\n");
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // Sets the file a day back, so that the lock looks old as well as ownerless. The file must be
    // open for its time to be set, hence the second QFile.
    lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

// Each case puts an obstacle where the lock goes and then saves. The save must end within the
// watchdog's time whether it succeeds or not, and reading must work either way.
TEST_F(SettingsTest, ASaveThatCannotTakeTheLockGivesUpPromptly) {
    const LockCase cases[] = {
        {LockProblem::Folder, "a folder in place of the lock", false},
        {LockProblem::Fifo, "a FIFO in place of the lock", false},
        {LockProblem::HeldByAnother, "a lock another writer holds", false},
        {LockProblem::StaleWithFifoBesideIt, "a stale lock with a FIFO where its remover locks", false},
        {LockProblem::Stale, "a stale lock", true},
        {LockProblem::Empty, "an empty lock, as a crash between making and writing it leaves", true},
        {LockProblem::NamingNoProcess, "a fresh lock that names no process", true},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = PathInDirectory(c.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/store.ini";
        const QString lockPath = path + ".lock";
        WriteFile(path, "[tilt]\nTilt=50\n");
        // Exists in every case but takes the lock in one of them. It is declared before the
        // rescue, which refers to it.
        QLockFile other(lockPath);
        // What the watchdog does to free a blocked save. Clearing the lock's path suits most
        // cases; two replace it, one to release a held lock and one to clear the FIFO beside the
        // lock.
        std::function<void()> rescue = [&] { ClearAway(lockPath); };
        switch (c.problem) {
        case LockProblem::Folder:
            ASSERT_TRUE(QDir().mkpath(lockPath));
            break;
        case LockProblem::Fifo:
            ASSERT_TRUE(MakeFifo(lockPath));
            break;
        case LockProblem::HeldByAnother:
            ASSERT_TRUE(other.tryLock());
            rescue = [&] { other.unlock(); };
            break;
        case LockProblem::StaleWithFifoBesideIt:
            WriteStaleLock(lockPath);
            // QLockFile takes this second lock while it removes a stale one, so the obstacle is
            // met only after the lock has been judged stale.
            ASSERT_TRUE(MakeFifo(lockPath + ".rmlock"));
            rescue = [&] { ClearAway(lockPath + ".rmlock"); };
            break;
        case LockProblem::Stale:
            WriteStaleLock(lockPath);
            break;
        case LockProblem::Empty:
            WriteFile(lockPath, "");
            break;
        case LockProblem::NamingNoProcess:
            // The first line should be a process number and is a name instead. Unlike the stale
            // lock, this file has just been written, so its age does not give it away.
            WriteFile(lockPath, "vexmere\n\n");
            break;
        }
        StderrCapture err;
        Watchdog watch(6s, rescue);
        {
            SettingsStore store(path);
            // Reading needs no lock, so the old value is found even where the save is going to
            // fail.
            EXPECT_EQ(store.ReadSetting("tilt", "Tilt", ""), "50");
            store.WriteSetting("tilt", "Tilt", "40");
            store.Sync();
        }
        EXPECT_TRUE(watch.Stop()) << "the save blocked";
        EXPECT_EQ(LineCount(err.Take()), c.saved ? 0 : 1);
        EXPECT_EQ(FileContents(path).contains("Tilt=40"), c.saved);
    }
}

// Seeds a store, notes its bytes, fills the disk and then saves a change. A save that emptied the
// file before writing it anew would lose the old settings here.
TEST_F(SettingsTest, ASaveOnAFullDiskKeepsTheFileAsItWasAndSaysSo) {
    for (const testing::FullDiskKind kind : testing::FullDisk::Kinds()) {
        SCOPED_TRACE(testing::NameOf(kind));
        testing::FullDisk disk(kind);
        const QString path = disk.Folder() + "/store.ini";
        {
            // In a scope of its own and without a Sync, so closing the store is what saves it.
            // That must happen before the bytes are noted.
            SettingsStore seed(path);
            StoreGoodValues(seed);
            // More than a lock file takes, as a store with the user's own notes in it can be.
            seed.WriteSetting("notes", "Kept", std::string(600, 'n'));
        }
        const QByteArray before = FileContents(path);
        SettingsStore store(path);
        // Changed while there is still room, so the full disk is met by the save itself.
        store.WriteSetting("tilt", "Tilt", "40");

        StderrCapture err;
        // Leaves room for a lock file but not for the store, which the 600-character note makes
        // larger. The save therefore gets past the lock and fails on the data.
        disk.Fill(testing::RoomLeft::ForALock);
        store.Sync();
        // Read before the disk is emptied, so the bytes are those the failed save left behind.
        const QByteArray after = FileContents(path);
        disk.Empty();

        EXPECT_EQ(after, before) << "not a byte lost";
        EXPECT_EQ(LineCount(err.Take()), 1);
        // Hidden files are listed too, so a leftover with a leading dot would be found.
        EXPECT_EQ(QDir(disk.Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.ini"})
            << "no temporary file or lock is left";
    }
}

// Points the user's configuration folder elsewhere for as long as it lives.
class ConfigurationFolder {
public:
    // The old value is fetched in the initialiser, before the body overwrites the variable.
    explicit ConfigurationFolder(const QString& folder) : previous_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~ConfigurationFolder() {
        // A variable that was not set came back as a null array, so it is removed again. Testing
        // for an empty one would also remove a variable that had been set to nothing.
        if (previous_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", previous_);
    }
    // A copy would restore the variable a second time, perhaps after another object had changed
    // it.
    ConfigurationFolder(const ConfigurationFolder&) = delete;
    ConfigurationFolder& operator=(const ConfigurationFolder&) = delete;

private:
    QByteArray previous_;
};

TEST_F(SettingsTest, TheUsersStoreIsTheIniFileInTheirConfigurationFolder) {
    const QString config = PathInDirectory("config");  // not there yet: the first save makes it
    const ConfigurationFolder folder(config);
    const QString path = config + "/Brackwen Vexmere.ini";
    // Checks that Qt itself now looks in the test's folder, which is where the store made without
    // a path is expected to save.
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "Brackwen Vexmere").fileName(), path);
    {
        // No Sync here: closing the store must both make the missing folder and write the file.
        SettingsStore store;
        store.WriteSetting("tilt", "Tilt", "40");
    }
    EXPECT_TRUE(FileContents(path).contains("Tilt=40"));

    // A FIFO there stopped the game before it showed a window.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(MakeFifo(path));
    StderrCapture err;
    Watchdog watch(10s, [&] { ClearAway(path); });
    {
        SettingsStore store;
        EXPECT_EQ(ReadEverything(store).numbers, DefaultNumbers);
    }
    EXPECT_TRUE(watch.Stop()) << "the store blocked";
    EXPECT_EQ(LineCount(err.Take()), 1);
}

// ---- Under a locale that writes numbers with a decimal comma ------------------------------------------

class CommaLocaleSettings : public SettingsTest {
protected:
    void SetUp() override {
        // The base class makes the folder the tests write to, so its SetUp has to run as well.
        SettingsTest::SetUp();
        // A fatal failure inside the helper would leave only the helper. The wrapper makes it end
        // SetUp too, so the tests do not run without the comma locale.
        ASSERT_NO_FATAL_FAILURE(testing::ExpectCommaLocale());
    }
};

// The store reads the same on every desktop: a point in the file, and a comma is no number.
TEST_F(CommaLocaleSettings, NumbersAreWrittenAndReadWithAPoint) {
    MazeParameters written;
    written.MinWallLengthInInches = 0.37;
    written.RelativeWidthOfWall = 0.45;
    written.RelativeHeightOfWall = 3.25;
    // All four fractions are exact in a single, so they can be compared after reading without
    // allowing for rounding.
    const WindowPlacement placement{1356.5, -1512.25, 5136.75, 6096.5, 0};
    {
        SettingsStore store(StorePath());
        written.Style = RoomStyle::Square;
        WriteParameterSettings(store, written);
        WriteWindowPlacement(store, placement);
        store.Sync();
    }
    // The raw bytes are searched, because a store that both wrote and read commas would still
    // agree with itself.
    const QByteArray file = FileContents(StorePath());
    for (const char* line : {"MinWallLengthInInches=0.37", "RelativeWidthOfWall=0.45", "RelativeHeightOfWall=3.25",
                             "Top=1356.5", "Left=-1512.25", "Height=5136.75", "Width=6096.5"})
        EXPECT_TRUE(file.contains(line)) << line << " in\n" << file.toStdString();

    SettingsStore store(StorePath());
    MazeParameters read;
    ReadParameterSettings(store, read);
    EXPECT_EQ(read.MinWallLengthInInches, 0.37);
    EXPECT_EQ(read.RelativeWidthOfWall, 0.45);
    EXPECT_EQ(read.RelativeHeightOfWall, 3.25);
    const WindowPlacement readPlacement = ReadWindowPlacement(store);
    EXPECT_EQ(readPlacement.Top, placement.Top);
    EXPECT_EQ(readPlacement.Left, placement.Left);
    EXPECT_EQ(readPlacement.Height, placement.Height);
    EXPECT_EQ(readPlacement.Width, placement.Width);

    // Under this locale "3,5" would be a number to code that follows the locale. The field holds
    // 3.25 from the read before, so 2.0 shows that the text was refused and the default put in,
    // with neither 3 nor 3.5 taken from it.
    store.WriteSetting("parms", "RelativeHeightOfWall", "3,5");
    ReadParameterSettings(store, read);
    EXPECT_EQ(read.RelativeHeightOfWall, 2.0) << "the default";
}

}  // namespace
}  // namespace vexmere
