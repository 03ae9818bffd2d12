// Argument parsing shared by the maze tool's modes. Every check rejects a bad argument with one
// line that names the problem; ReportBadInput writes it and gives the exit status of bad input.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "maze_grid.h"
#include "maze_search.h"
#include "room_style.h"

namespace vexmere {

// A parsed value, or the line that rejects the argument (Value empty).
template <typename T>
struct Parsed {
    std::optional<T> Value;
    std::string Error;
};

template <typename T>
Parsed<T> Rejected(std::string error) {
    return Parsed<T>{std::nullopt, std::move(error)};
}

// text in double quotes, for naming a bad value; control characters are written as escapes (\n, \t, \x1b), so
// that the message stays on one line.
std::string Quoted(std::string_view text);
// A whole number; one too large for 64 bits reads as the largest of its sign, so that range checks
// call it too large rather than not a number.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);
// A finite decimal number.
std::optional<double> ParseFiniteReal(std::string_view text);

// The options as given: "--name value" for the names in valueOptions, bare flags for flagOptions.
struct ToolOptions {
    std::map<std::string, std::string, std::less<>> Values;
    std::set<std::string, std::less<>> Flags;

    // The value given for a value option, or null.
    const std::string* Find(std::string_view name) const;
};

// Whether name stands among the arguments as an option rather than as the value of one of valueOptions (so a seed
// that reads "--picture" is a seed).
bool GivesOption(const std::vector<std::string>& args, std::string_view name,
                 std::initializer_list<std::string_view> valueOptions);

// Rejects an unknown option, a value option at the end without its value, an option given twice
// and any argument that is not an option.
Parsed<ToolOptions> ParseOptions(const std::vector<std::string>& args,
                                 std::initializer_list<std::string_view> valueOptions,
                                 std::initializer_list<std::string_view> flagOptions);

// "hex" or "square".
Parsed<RoomStyle> ParseStyle(std::string_view text);
// A counter value 0..99999999.
Parsed<std::int32_t> ParseCounter(std::string_view text);
// A search budget: a finite number of seconds, 0 or more.
Parsed<double> ParseBudget(std::string_view text);
// A count of candidates for the search in place of a budget: a whole number, 1 to MostSearchCandidates.
Parsed<std::int64_t> ParseCandidates(std::string_view text);
// The threads the search runs on: 1 to MostSearchThreads.
inline constexpr std::int64_t MostSearchThreads = 1024;
Parsed<unsigned> ParseThreads(std::string_view text);
// The size of a maze of style: hexagonal mazes need an odd column count of at least 3, square
// mazes at least 2 columns, both at least 2 rows, and the grid must stay within MaxGridBound.
Parsed<MazeSize> ParseMazeSize(RoomStyle style, std::string_view columns, std::string_view rows);

// What the maze is built from: the maze of a counter, or the difficulty search from a seed within limits.
struct MazeSource {
    std::optional<std::int32_t> Counter;
    std::string Seed;
    SearchLimits Limits;
};

// Exactly one of --counter or --seed. With --seed, --budget (0.25 seconds unless given) or --candidates (a count in
// place of the budget) and --threads (every CPU the process may run on unless given); none of them with --counter.
Parsed<MazeSource> ParseMazeSource(const ToolOptions& options);

// A maze of a style and size, and what it is built from.
struct MazeRequest {
    RoomStyle Style;
    MazeSize Size;
    MazeSource Source;
};

// Reads --style, --columns, --rows and the maze source, or --code in the place of all four, which names the style,
// the size and the counter (and goes without --seed and the search's limits).
Parsed<MazeRequest> ParseMazeRequest(const ToolOptions& options);

// Writes the line on err, prefixed with the program's name; returns 2, the status of every failure.
int ReportBadInput(std::ostream& err, std::string_view error);
// Flushes what the tool printed; a report that could not be written all (a full disk, a closed output) is a failure.
int FinishOutput(std::ostream& out, std::ostream& err);

}  // namespace vexmere
