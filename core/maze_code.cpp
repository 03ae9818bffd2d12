// Maze codes, written and read.
#include "maze_code.h"

#include <algorithm>
#include <charconv>

namespace vexmere {

namespace {

// Converts maze codes to text and back. ParseMazeCode and FaultOf both split the text with
// ReadCodeForm and then test its counts with RoomCountsFit, so a text parses exactly when its
// fault is None. Form and counts are judged separately, which lets FaultOf tell a malformed text
// from a well-formed one with impossible counts.
constexpr std::size_t CounterDigits = 8;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A run of digits as a count; a run too long for 64 bits is too large for any grid.
std::optional<std::int64_t> CountOf(std::string_view digits) {
    if (!AllDigits(digits)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // On overflow from_chars leaves value at 0, so 32768 stands in for it; the text keeps its
    // valid form and is refused for its counts.
    return error == std::errc::result_out_of_range ? MaxGridBound + std::int64_t{1} : value;
}

struct CodeParts {
    RoomStyle Style;
    std::int64_t Columns, Rows;
    std::int32_t Counter;
};

// The form alone, ^[HS][0-9]+x[0-9]+-[0-9]{8}$, read into its parts whatever the counts.
std::optional<CodeParts> ReadCodeForm(std::string_view text) {
    if (text.empty() || (text.front() != 'H' && text.front() != 'S')) return std::nullopt;
    const std::size_t cross = text.find('x');
    const std::size_t dash = text.find('-');
    // In S15x9-00001234 cross is 3 and dash is 5, giving columns "15" and rows "9". A dash before
    // the cross would make the unsigned length of the rows wrap.
    if (cross == text.npos || dash == text.npos || dash < cross) return std::nullopt;
    const std::optional<std::int64_t> columns = CountOf(text.substr(1, cross - 1));
    const std::optional<std::int64_t> rows = CountOf(text.substr(cross + 1, dash - cross - 1));
    const std::string_view counter = text.substr(dash + 1);
    // A second x or dash ends up inside one of the parts and fails its digit test. Eight digits
    // reach at most 99999999, which fits 32 bits.
    if (!columns || !rows || counter.size() != CounterDigits || !AllDigits(counter)) return std::nullopt;
    std::int32_t value = 0;
    std::from_chars(counter.data(), counter.data() + counter.size(), value);
    return CodeParts{StyleFromLetter(text.substr(0, 1)), *columns, *rows, value};
}

}  // namespace

std::string FormatMazeCode(const MazeCode& code) {
    std::string counter = std::to_string(CounterValue(code.Counter));
    // 1234 gains four zeros. The subtraction is unsigned, so the value must not exceed eight
    // digits.
    counter.insert(0, CounterDigits - counter.size(), '0');
    return StyleLetter(code.Style) + std::to_string(code.Columns) + "x" + std::to_string(code.Rows) + "-" + counter;
}

std::optional<MazeCode> ParseMazeCode(std::string_view text) {
    const std::optional<CodeParts> parts = ReadCodeForm(text);
    // The counts are checked as 64-bit values, before the casts below could wrap a huge one into
    // range.
    if (!parts || !RoomCountsFit(parts->Style, parts->Columns, parts->Rows)) return std::nullopt;
    return MazeCode{parts->Style, static_cast<std::int32_t>(parts->Columns), static_cast<std::int32_t>(parts->Rows),
                    DigitsFromValue(parts->Counter)};
}

bool RoomCountsFit(RoomStyle style, std::int64_t columns, std::int64_t rows) {
    const MazeRules& rules = MazeRulesOf(style);
    const bool hex = style == RoomStyle::Hex;
    const bool enoughColumns = hex ? columns >= 3 && columns % 2 == 1 : columns >= 2;
    return enoughColumns && rows >= 2 && columns <= rules.MostColumns && rows <= rules.MostRows;
}

CodeFault FaultOf(std::string_view text) {
    const std::optional<CodeParts> parts = ReadCodeForm(text);
    if (!parts) return CodeFault::Form;
    if (RoomCountsFit(parts->Style, parts->Columns, parts->Rows)) return CodeFault::None;
    return parts->Style == RoomStyle::Hex ? CodeFault::HexCounts : CodeFault::SquareCounts;
}

}  // namespace vexmere
