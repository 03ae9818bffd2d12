// Maze codes, written and read.
#include "maze_code.h"

#include <charconv>
#include <regex>

namespace vexmere {

namespace {

constexpr std::size_t CounterDigits = 8;

// The form alone: the style letter, the columns, the rows and the counter, each caught.
bool MatchCodeForm(std::string_view text, std::cmatch& parts) {
    static const std::regex form("([HS])([0-9]+)x([0-9]+)-([0-9]{8})");
    return std::regex_match(text.data(), text.data() + text.size(), parts, form);
}

// A run of digits as a count; a run too long for 64 bits is too large for any grid.
std::int64_t CountOf(const std::csub_match& digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.first, digits.second, value);
    return error == std::errc::result_out_of_range ? MaxGridBound + std::int64_t{1} : value;
}

}  // namespace

std::string FormatMazeCode(const MazeCode& code) {
    std::string counter = std::to_string(CounterValue(code.Counter));
    counter.insert(0, CounterDigits - counter.size(), '0');
    return StyleLetter(code.Style) + std::to_string(code.Columns) + "x" + std::to_string(code.Rows) + "-" + counter;
}

std::optional<MazeCode> ParseMazeCode(std::string_view text) {
    std::cmatch parts;
    if (!MatchCodeForm(text, parts)) return std::nullopt;
    const RoomStyle style = StyleFromLetter(parts[1].str());
    const std::int64_t columns = CountOf(parts[2]);
    const std::int64_t rows = CountOf(parts[3]);
    if (!RoomCountsFit(style, columns, rows)) return std::nullopt;
    std::int32_t value = 0;
    std::from_chars(parts[4].first, parts[4].second, value);
    return MazeCode{style, static_cast<std::int32_t>(columns), static_cast<std::int32_t>(rows),
                    DigitsFromValue(value)};
}

bool RoomCountsFit(RoomStyle style, std::int64_t columns, std::int64_t rows) {
    const MazeRules& rules = MazeRulesOf(style);
    const bool hex = style == RoomStyle::Hex;
    const bool enoughColumns = hex ? columns >= 3 && columns % 2 == 1 : columns >= 2;
    return enoughColumns && rows >= 2 && columns <= rules.MostColumns && rows <= rules.MostRows;
}

std::string WhyNoMaze(std::string_view text) {
    std::cmatch parts;
    if (!MatchCodeForm(text, parts))
        return "a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the "
               "counter, as in H51x23-36470322";
    if (ParseMazeCode(text)) return {};
    const RoomStyle style = StyleFromLetter(parts[1].str());
    const MazeRules& rules = MazeRulesOf(style);
    const std::string rows = " and from 2 to " + std::to_string(rules.MostRows) + " rows";
    if (style == RoomStyle::Hex)
        return "a hexagonal maze has an odd number of columns from 3 to " + std::to_string(rules.MostColumns) + rows;
    return "a square maze has from 2 to " + std::to_string(rules.MostColumns) + " columns" + rows;
}

}  // namespace vexmere
