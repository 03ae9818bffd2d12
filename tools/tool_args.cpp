// Argument parsing shared by the maze tool's modes.
#include "tool_args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "maze_code.h"
#include "maze_search.h"

namespace vexmere {

namespace {

bool Contains(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Why a text names no maze, as the tool says it.
std::string WhyNoMaze(std::string_view text) {
    // Called after ParseMazeCode has refused the text. A fault of form is explained first, since
    // without a readable style letter there are no counts to judge; of the other faults, HexCounts
    // gets the hexagonal limits and the rest get the square ones.
    const CodeFault fault = FaultOf(text);
    if (fault == CodeFault::Form)
        return "a maze code is the style letter H or S, the columns, x, the rows, a dash and the eight digits of the "
               "counter, as in H51x23-36470322";
    const MazeRules& rules = MazeRulesOf(fault == CodeFault::HexCounts ? RoomStyle::Hex : RoomStyle::Square);
    const std::string rows = " and from 2 to " + std::to_string(rules.MostRows) + " rows";
    if (fault == CodeFault::HexCounts)
        return "a hexagonal maze has an odd number of columns from 3 to " + std::to_string(rules.MostColumns) + rows;
    return "a square maze has from 2 to " + std::to_string(rules.MostColumns) + " columns" + rows;
}

// --code names the style, the size and the counter: a request of the code's maze.
Parsed<MazeRequest> ParseCodeRequest(const ToolOptions& options, std::string_view text) {
    // Refuses the search options as well as the four that the code replaces, and names the first
    // one found in the order of this list. An option is never silently overridden by the code.
    for (std::string_view named :
         {"--style", "--columns", "--rows", "--counter", "--seed", "--budget", "--candidates", "--threads"})
        if (options.Find(named))
            return Rejected<MazeRequest>("--code takes the place of --style, --columns, --rows and --counter; " +
                                         std::string(named) + " goes without it");
    const std::optional<MazeCode> code = ParseMazeCode(text);
    if (!code) return Rejected<MazeRequest>("--code " + Quoted(text) + " names no maze: " + WhyNoMaze(text));
    const MazeSize size = MazeRulesOf(code->Style).SizeOf(code->Columns, code->Rows);
    // The seed stays empty and the limits keep their defaults, because the counter alone settles
    // which maze is built.
    return Parsed<MazeRequest>{MazeRequest{code->Style, size, MazeSource{CounterValue(code->Counter), {}, {}}}, {}};
}

// MaxGridBound is the last index of the grid, so the number of cells is one more. The count is the
// text as given, so a number too long for 64 bits is still shown in full, not as the value it was
// clamped to.
std::string TooLarge(std::string_view count, std::string_view what, std::string_view extent) {
    return "maze too large: " + std::string(count) + " " + std::string(what) + " exceed the grid's limit of " +
           std::to_string(MaxGridBound + 1) + " cells " + std::string(extent);
}

}  // namespace

const std::string* ToolOptions::Find(std::string_view name) const {
    // The map's transparent comparison allows a lookup by string_view without building a string.
    // The pointer returned leads into Values, so it holds only as long as the options live and
    // that entry stays.
    const auto found = Values.find(name);
    return found == Values.end() ? nullptr : &found->second;
}

std::string Quoted(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // The byte is taken as unsigned so that the bytes of UTF-8 letters, 0x80 and above, are
        // not negative where char is signed. They would otherwise count as below 0x20 and index
        // Hex out of range. An escape byte 0x1b splits into 1 and b and gives \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            quoted += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xf];
        else
            quoted += c;
    }
    return quoted + "\"";
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are not numbers here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This test comes before the one for range. For a number that is too long from_chars still
    // moves past all its digits, so "99999999999999999999" reaches the end and is clamped, while
    // the same digits followed by a letter are not a number at all.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                   : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::optional<double> ParseFiniteReal(std::string_view text) {
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point, and it accepts forms such as
    // 1e3. It also reads "inf" and "nan", which is why isfinite is needed. A number out of range
    // is refused here, not clamped as in ParseWholeNumber.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool GivesOption(const std::vector<std::string>& args, std::string_view name,
                 std::initializer_list<std::string_view> valueOptions) {
    // The name is compared before a value is skipped, so a value option can itself be found. A
    // value option at the very end moves i past the last argument, which simply ends the loop;
    // reporting the lack of a value is left to ParseOptions.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) return true;
        if (Contains(valueOptions, args[i])) ++i;
    }
    return false;
}

Parsed<ToolOptions> ParseOptions(const std::vector<std::string>& args,
                                 std::initializer_list<std::string_view> valueOptions,
                                 std::initializer_list<std::string_view> flagOptions) {
    ToolOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the argument itself, so it still means the option's name after ++i has
        // moved on to the value.
        const std::string& name = args[i];
        if (Contains(flagOptions, name)) {
            // insert and emplace leave an existing entry alone and return false in second, which
            // is how a repeated option is noticed.
            if (!options.Flags.insert(name).second) return Rejected<ToolOptions>(name + " given twice");
        } else if (Contains(valueOptions, name)) {
            if (i + 1 == args.size()) return Rejected<ToolOptions>(name + " needs a value");
            // The next argument is taken as the value whatever it looks like: "--seed --ops"
            // stores "--ops" as the seed and sets no flag.
            if (!options.Values.emplace(name, args[++i]).second) return Rejected<ToolOptions>(name + " given twice");
        } else if (name.starts_with("-")) {
            return Rejected<ToolOptions>("unknown option " + Quoted(name));
        } else {
            return Rejected<ToolOptions>("unexpected argument " + Quoted(name));
        }
    }
    return Parsed<ToolOptions>{std::move(options), {}};
}

Parsed<RoomStyle> ParseStyle(std::string_view text) {
    if (text == "hex") return Parsed<RoomStyle>{RoomStyle::Hex, {}};
    if (text == "square") return Parsed<RoomStyle>{RoomStyle::Square, {}};
    return Rejected<RoomStyle>("unknown style " + Quoted(text) + ", expected hex or square");
}

Parsed<std::int32_t> ParseCounter(std::string_view text) {
    const std::optional<std::int64_t> value = ParseWholeNumber(text);
    // The upper bound is the largest number of eight digits, the width in which ScoreLine prints
    // the counter.
    if (!value || *value < 0 || *value > 99999999)
        return Rejected<std::int32_t>("--counter must be a number from 0 to 99999999, not " + Quoted(text));
    return Parsed<std::int32_t>{static_cast<std::int32_t>(*value), {}};
}

Parsed<double> ParseBudget(std::string_view text) {
    const std::optional<double> value = ParseFiniteReal(text);
    // Zero is a valid budget. Infinity and NaN have already been refused by ParseFiniteReal, so
    // the single comparison is enough.
    if (!value || *value < 0)
        return Rejected<double>("--budget must be a number of seconds, 0 or more, not " + Quoted(text));
    return Parsed<double>{*value, {}};
}

Parsed<MazeSize> ParseMazeSize(RoomStyle style, std::string_view columnsText, std::string_view rowsText) {
    const std::optional<std::int64_t> columns = ParseWholeNumber(columnsText);
    if (!columns) return Rejected<MazeSize>("--columns must be a whole number, not " + Quoted(columnsText));
    const std::optional<std::int64_t> rows = ParseWholeNumber(rowsText);
    if (!rows) return Rejected<MazeSize>("--rows must be a whole number, not " + Quoted(rowsText));
    const bool hex = style == RoomStyle::Hex;
    // The parity test comes before the upper limit, yet a number too long for 64 bits still gets
    // the "too large" message: it is clamped to 9223372036854775807, which is odd. A negative
    // number fails the test against 3 whatever its remainder.
    if (hex && (*columns < 3 || *columns % 2 == 0))
        return Rejected<MazeSize>("a hexagonal maze needs an odd number of columns, at least 3, not " +
                                  Quoted(columnsText));
    if (!hex && *columns < 2)
        return Rejected<MazeSize>("a square maze needs at least 2 columns, not " + Quoted(columnsText));
    if (*rows < 2) return Rejected<MazeSize>("a maze needs at least 2 rows, not " + Quoted(rowsText));
    const MazeRules& rules = MazeRulesOf(style);
    // The limits are checked on the 64-bit values, before the casts to 32 bits below; casting
    // first could turn a huge count into a small one that passes.
    if (*columns > rules.MostColumns) return Rejected<MazeSize>(TooLarge(columnsText, "columns", "across"));
    if (*rows > rules.MostRows) return Rejected<MazeSize>(TooLarge(rowsText, "rows", "down"));
    return Parsed<MazeSize>{rules.SizeOf(static_cast<std::int32_t>(*columns), static_cast<std::int32_t>(*rows)), {}};
}

Parsed<std::int64_t> ParseCandidates(std::string_view text) {
    const std::optional<std::int64_t> value = ParseWholeNumber(text);
    if (!value || *value < 1 || *value > MostSearchCandidates)
        return Rejected<std::int64_t>("--candidates must be a whole number from 1 to " +
                                      std::to_string(MostSearchCandidates) + ", not " + Quoted(text));
    return Parsed<std::int64_t>{*value, {}};
}

Parsed<unsigned> ParseThreads(std::string_view text) {
    const std::optional<std::int64_t> value = ParseWholeNumber(text);
    if (!value || *value < 1 || *value > MostSearchThreads)
        return Rejected<unsigned>("--threads must be a whole number from 1 to " + std::to_string(MostSearchThreads) +
                                  ", not " + Quoted(text));
    return Parsed<unsigned>{static_cast<unsigned>(*value), {}};
}

namespace {

// The limits of a search from a seed: a budget or a count of candidates, and the threads.
Parsed<SearchLimits> ParseSearchLimits(const ToolOptions& options) {
    const std::string* budget = options.Find("--budget");
    const std::string* candidates = options.Find("--candidates");
    const std::string* threads = options.Find("--threads");
    // Judged on the presence of the options, before either value is parsed, so the conflict is
    // reported even when one of the values is bad too.
    if (budget && candidates) return Rejected<SearchLimits>("give --budget or --candidates, not both");
    // A field whose option is absent keeps the default that SearchLimits gives it. With
    // --candidates, BudgetSeconds is therefore left at its default, not cleared.
    SearchLimits limits;
    if (budget) {
        const Parsed<double> value = ParseBudget(*budget);
        if (!value.Value) return Rejected<SearchLimits>(value.Error);
        limits.BudgetSeconds = *value.Value;
    }
    if (candidates) {
        const Parsed<std::int64_t> value = ParseCandidates(*candidates);
        if (!value.Value) return Rejected<SearchLimits>(value.Error);
        limits.Candidates = *value.Value;
    }
    if (threads) {
        const Parsed<unsigned> value = ParseThreads(*threads);
        if (!value.Value) return Rejected<SearchLimits>(value.Error);
        limits.Threads = *value.Value;
    }
    return Parsed<SearchLimits>{limits, {}};
}

}  // namespace

Parsed<MazeSource> ParseMazeSource(const ToolOptions& options) {
    const std::string* counter = options.Find("--counter");
    const std::string* seed = options.Find("--seed");
    // The two negations are equal when both options are given or neither is; counter then tells
    // these two cases apart for the message. Presence is what counts, so an empty text after
    // --seed is still a seed.
    if (!counter == !seed)
        return Rejected<MazeSource>(counter ? "give --counter or --seed, not both" : "give --counter or --seed");
    if (counter) {
        for (std::string_view limit : {"--budget", "--candidates", "--threads"})
            if (options.Find(limit)) return Rejected<MazeSource>(std::string(limit) + " goes with --seed only");
        const Parsed<std::int32_t> value = ParseCounter(*counter);
        if (!value.Value) return Rejected<MazeSource>(value.Error);
        return Parsed<MazeSource>{MazeSource{value.Value, {}, {}}, {}};
    }
    const Parsed<SearchLimits> limits = ParseSearchLimits(options);
    if (!limits.Value) return Rejected<MazeSource>(limits.Error);
    // An empty Counter marks the source as a search from the seed; ParseRenderSource tests it to
    // choose between the two kinds.
    return Parsed<MazeSource>{MazeSource{std::nullopt, *seed, *limits.Value}, {}};
}

Parsed<MazeRequest> ParseMazeRequest(const ToolOptions& options) {
    // A code is handled first and entirely on its own, since it stands in for the options that the
    // loop below demands.
    if (const std::string* code = options.Find("--code")) return ParseCodeRequest(options, *code);
    for (std::string_view required : {"--style", "--columns", "--rows"})
        if (!options.Find(required)) return Rejected<MazeRequest>(std::string(required) + " is missing");
    // The source is parsed before the style and size, so when several arguments are bad its
    // message is the one shown. ParseRenderRequest goes the other way and leaves the source until
    // last.
    const Parsed<MazeSource> source = ParseMazeSource(options);
    if (!source.Value) return Rejected<MazeRequest>(source.Error);
    const Parsed<RoomStyle> style = ParseStyle(*options.Find("--style"));
    if (!style.Value) return Rejected<MazeRequest>(style.Error);
    const Parsed<MazeSize> size = ParseMazeSize(*style.Value, *options.Find("--columns"), *options.Find("--rows"));
    if (!size.Value) return Rejected<MazeRequest>(size.Error);
    return Parsed<MazeRequest>{MazeRequest{*style.Value, *size.Value, *source.Value}, {}};
}

int ReportBadInput(std::ostream& err, std::string_view error) {
    err << "vexmere-maze: " << error << '\n';
    // The status is returned so that a caller can report and leave in one statement.
    return 2;
}

int FinishOutput(std::ostream& out, std::ostream& err) {
    // Output may sit in the stream's buffer until now, so a full disk can first show up at this
    // flush. A write that failed earlier has also left its mark in the stream's state, and the one
    // test below catches both.
    out.flush();
    if (out) return 0;
    return ReportBadInput(err, "cannot write to the standard output");
}

}  // namespace vexmere
