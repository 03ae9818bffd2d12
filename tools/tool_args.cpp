// Argument parsing shared by the maze tool's modes.
#include "tool_args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "hex_maze.h"
#include "maze_search.h"
#include "square_maze.h"

namespace vexmere {

namespace {

bool Contains(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The largest count whose grid extent, count * perCount + extra, stays within MaxGridBound.
constexpr std::int64_t LargestCount(std::int64_t perCount, std::int64_t extra) {
    return (MaxGridBound - extra) / perCount;
}

std::string TooLarge(std::string_view count, std::string_view what, std::string_view extent) {
    return "maze too large: " + std::string(count) + " " + std::string(what) + " exceed the grid's limit of " +
           std::to_string(MaxGridBound + 1) + " cells " + std::string(extent);
}

}  // namespace

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                   : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::optional<double> ParseFiniteReal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Parsed<ToolOptions> ParseOptions(const std::vector<std::string>& args,
                                 std::initializer_list<std::string_view> valueOptions,
                                 std::initializer_list<std::string_view> flagOptions) {
    ToolOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (Contains(flagOptions, name)) {
            if (!options.Flags.insert(name).second) return Rejected<ToolOptions>(name + " given twice");
        } else if (Contains(valueOptions, name)) {
            if (i + 1 == args.size()) return Rejected<ToolOptions>(name + " needs a value");
            if (!options.Values.emplace(name, args[++i]).second) return Rejected<ToolOptions>(name + " given twice");
        } else if (name.starts_with("-")) {
            return Rejected<ToolOptions>("unknown option " + Quoted(name));
        } else {
            return Rejected<ToolOptions>("unexpected argument " + Quoted(name));
        }
    }
    return Parsed<ToolOptions>{std::move(options), {}};
}

Parsed<MazeStyle> ParseStyle(std::string_view text) {
    if (text == "hex") return Parsed<MazeStyle>{MazeStyle::Hex, {}};
    if (text == "square") return Parsed<MazeStyle>{MazeStyle::Square, {}};
    return Rejected<MazeStyle>("unknown style " + Quoted(text) + ", expected hex or square");
}

Parsed<std::int32_t> ParseCounter(std::string_view text) {
    const std::optional<std::int64_t> value = ParseWholeNumber(text);
    if (!value || *value < 0 || *value > 99999999)
        return Rejected<std::int32_t>("--counter must be a number from 0 to 99999999, not " + Quoted(text));
    return Parsed<std::int32_t>{static_cast<std::int32_t>(*value), {}};
}

Parsed<double> ParseBudget(std::string_view text) {
    const std::optional<double> value = ParseFiniteReal(text);
    if (!value || *value < 0)
        return Rejected<double>("--budget must be a number of seconds, 0 or more, not " + Quoted(text));
    return Parsed<double>{*value, {}};
}

Parsed<MazeSize> ParseMazeSize(MazeStyle style, std::string_view columnsText, std::string_view rowsText) {
    const std::optional<std::int64_t> columns = ParseWholeNumber(columnsText);
    if (!columns) return Rejected<MazeSize>("--columns must be a whole number, not " + Quoted(columnsText));
    const std::optional<std::int64_t> rows = ParseWholeNumber(rowsText);
    if (!rows) return Rejected<MazeSize>("--rows must be a whole number, not " + Quoted(rowsText));
    const bool hex = style == MazeStyle::Hex;
    if (hex && (*columns < 3 || *columns % 2 == 0))
        return Rejected<MazeSize>("a hexagonal maze needs an odd number of columns, at least 3, not " +
                                  Quoted(columnsText));
    if (!hex && *columns < 2)
        return Rejected<MazeSize>("a square maze needs at least 2 columns, not " + Quoted(columnsText));
    if (*rows < 2) return Rejected<MazeSize>("a maze needs at least 2 rows, not " + Quoted(rowsText));
    // MaxX is 4 C + 2 (hexagonal) or 2 C (square), MaxY 4 R or 2 R.
    if (*columns > (hex ? LargestCount(4, 2) : LargestCount(2, 0)))
        return Rejected<MazeSize>(TooLarge(columnsText, "columns", "across"));
    if (*rows > (hex ? LargestCount(4, 0) : LargestCount(2, 0)))
        return Rejected<MazeSize>(TooLarge(rowsText, "rows", "down"));
    const auto c = static_cast<std::int32_t>(*columns);
    const auto r = static_cast<std::int32_t>(*rows);
    return Parsed<MazeSize>{hex ? HexMazeSize(c, r) : SquareMazeSize(c, r), {}};
}

Parsed<MazeRequest> ParseMazeRequest(const ToolOptions& options) {
    for (std::string_view required : {"--style", "--columns", "--rows"})
        if (!options.Values.contains(required)) return Rejected<MazeRequest>(std::string(required) + " is missing");
    const bool counter = options.Values.contains("--counter");
    const bool seed = options.Values.contains("--seed");
    if (counter == seed)
        return Rejected<MazeRequest>(counter ? "give --counter or --seed, not both" : "give --counter or --seed");
    if (counter && options.Values.contains("--budget")) return Rejected<MazeRequest>("--budget goes with --seed only");

    const Parsed<MazeStyle> style = ParseStyle(options.Values.find("--style")->second);
    if (!style.Value) return Rejected<MazeRequest>(style.Error);
    const Parsed<MazeSize> size =
        ParseMazeSize(*style.Value, options.Values.find("--columns")->second, options.Values.find("--rows")->second);
    if (!size.Value) return Rejected<MazeRequest>(size.Error);
    MazeRequest request{*style.Value, *size.Value, std::nullopt, std::nullopt, SearchBudgetSeconds};
    if (counter) {
        const Parsed<std::int32_t> value = ParseCounter(options.Values.find("--counter")->second);
        if (!value.Value) return Rejected<MazeRequest>(value.Error);
        request.Counter = value.Value;
    } else {
        request.Seed = options.Values.find("--seed")->second;
        if (const auto budget = options.Values.find("--budget"); budget != options.Values.end()) {
            const Parsed<double> value = ParseBudget(budget->second);
            if (!value.Value) return Rejected<MazeRequest>(value.Error);
            request.Budget = *value.Value;
        }
    }
    return Parsed<MazeRequest>{request, {}};
}

int ReportBadInput(std::ostream& err, std::string_view error) {
    err << "vexmere-maze: " << error << '\n';
    return 2;
}

}  // namespace vexmere
