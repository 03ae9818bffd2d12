// The yardstick search, step by step as the walks are described, with no attention to speed, and single mazes
// built the same way.
#include "literal_maze.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vexmere::literal {
namespace {

// ---- Random source ------------------------------------------------------------------------------

DigitCounter DigitsFromSeedText(std::string_view seed) {
    // Only the first eight characters count, and a shorter seed is set to the right behind 8s. In
    // ASCII "42" gives 52 % 10 = 2 and 50 % 10 = 0, so the places are 8 8 8 8 8 8 2 0.
    const int n = static_cast<int>(std::min<std::size_t>(seed.size(), 8));
    std::array<std::uint8_t, 8> places;
    places.fill(8);
    for (int i = 1; i <= n; ++i)
        places[8 - n + i - 1] = static_cast<std::uint8_t>(static_cast<unsigned char>(seed[i - 1]) % 10);
    return places;
}

// Replaces the digits pair by pair through the substitution tables. Each digit must be 0..9, so
// that a pair, with its odd place as the tens, is an index of 0..99.
void HashDigitsEightPasses(DigitCounter& d) {
    for (int pass = 0; pass < 8; ++pass) {
        // All four pairs are read before any digit is written; reading one later would mix new
        // digits into the old ones.
        const int a = 10 * d[1] + d[0];
        const int b = 10 * d[3] + d[2];
        const int c = 10 * d[5] + d[4];
        const int e = 10 * d[7] + d[6];
        d[0] = PairSubstFirst[b];
        d[1] = PairSubstSecond[c];
        d[2] = PairSubstFirst[c];
        d[3] = PairSubstFirst[a];
        d[4] = PairSubstSecond[b];
        d[5] = PairSubstFirst[e];
        d[6] = PairSubstSecond[a];
        d[7] = PairSubstSecond[e];
    }
}

// Adds one to the counter, whose lowest digit is d[0]: 9 9 0 ... becomes 0 0 1 ..., and eight
// nines wrap round to eight zeros.
void StepCounter(DigitCounter& d) {
    for (int i = 0; i < 8; ++i) {
        d[i] = static_cast<std::uint8_t>(d[i] + 1);
        if (d[i] < 10) return;
        d[i] = 0;
    }
}

struct Register {
    std::int16_t W[8];
};

// The added one keeps the values within 1..10. A register of zeros would only ever draw zeros.
Register SeedFrom(const DigitCounter& d) {
    Register reg;
    for (int i = 0; i < 8; ++i) reg.W[i] = static_cast<std::int16_t>(d[i] + 1);
    return reg;
}

// Returns the sum of the eight values modulo m and shifts it in at the end as the oldest value
// drops out. With eight ones and m = 29 the draws run 8, 15, 0, the last from 6 + 8 + 15 = 29.
std::int16_t Draw(Register& reg, std::int16_t m) {
    std::int16_t s = reg.W[0];
    for (int i = 1; i <= 7; ++i) {
        reg.W[i - 1] = reg.W[i];
        s = static_cast<std::int16_t>(s + reg.W[i]);
        // One subtraction is enough because both terms are below m. This needs m above 10, the
        // largest seed value.
        if (s >= m) s = static_cast<std::int16_t>(s - m);
    }
    reg.W[7] = s;
    return s;
}

// ---- Grid, stack and direction tables -----------------------------------------------------------

struct Grid {
    // The largest coordinates, themselves inside the grid, so a row has MaxX + 1 cells.
    std::int16_t MaxX;
    std::int16_t MaxY;
    std::vector<std::uint8_t> Cells;

    Grid(std::int16_t maxX, std::int16_t maxY)
        : MaxX(maxX), MaxY(maxY), Cells(static_cast<std::size_t>(maxX + 1) * static_cast<std::size_t>(maxY + 1)) {}
    // Unchecked: callers test the bounds first or stay where the closed outer walls hold them.
    std::uint8_t& At(int x, int y) { return Cells[static_cast<std::size_t>(y) * (MaxX + 1) + x]; }
};

// One step of a walk: the position of its direction and the order that position belongs to. Solve
// fills in only the position, since it always uses order 0.
struct Record {
    std::uint8_t DirIndex;
    std::int16_t DirOrder;
};

// The o-th arrangement (p0, ...) of the positions in lexicographic order puts base direction k at position p_k.
template <int N, int Orders>
struct Directions {
    // Offsets from a room's centre to its wall; the neighbouring room lies at twice the offset.
    std::int16_t DeltaX[Orders][N];
    std::int16_t DeltaY[Orders][N];

    Directions(const std::array<std::int16_t, N>& baseX, const std::array<std::int16_t, N>& baseY) {
        std::array<int, N> p;
        // The identity comes first, so order 0 is the base order, on which Solve and ScoreWalls
        // rely. For squares order 1 is the arrangement 0 1 3 2, which swaps the last two
        // directions: (-1, 0), (0, +1), (0, -1), (+1, 0).
        for (int k = 0; k < N; ++k) p[k] = k;
        for (int o = 0; o < Orders; ++o) {
            for (int k = 0; k < N; ++k) {
                DeltaX[o][p[k]] = baseX[k];
                DeltaY[o][p[k]] = baseY[k];
            }
            std::next_permutation(p.begin(), p.end());
        }
    }
};

using HexDirectionTables = Directions<6, 720>;
using SquareDirectionTables = Directions<4, 24>;

const HexDirectionTables HexTables({-2, -2, 0, 0, +2, +2}, {-1, +1, -2, +2, -1, +1});
const SquareDirectionTables SquareTables({-1, 0, +1, 0}, {0, +1, 0, -1});

// ---- The walks both styles share -----------------------------------------------------------------

template <int N, int Orders>
std::int16_t DrawOrder(Register& reg, std::int16_t m) {
    // Draws past the last order are thrown away, 720..726 for hexagons and 24..28 for squares. A
    // remainder would fold them onto the lowest orders and change every later draw.
    std::int16_t o;
    do o = Draw(reg, m);
    while (o >= Orders);
    return o;
}

// Generation steps 3 to 7, from the start room (x, y), already marked 2.
template <int N, int Orders>
void Carve(Grid& g, std::vector<Record>& stack, int x, int y, const Directions<N, Orders>& t, Register& reg,
           std::int16_t m) {
    // Walks depth first, and top = -1 is the empty stack. Each push marks a room not yet entered,
    // so the depth stays below the number of rooms.
    int top = -1;
    std::int16_t o = DrawOrder<N, Orders>(reg, m);
    int k = 0;
    for (;;) {
        bool accepted = false;
        int nx = 0, ny = 0;
        while (k < N) {
            nx = x + 2 * t.DeltaX[o][k];
            ny = y + 2 * t.DeltaY[o][k];
            // The bounds come first because At does not check them. A 0 at a room's centre means
            // it has not been entered, so no room gets a second way in and the maze has no loops.
            if (nx > 0 && nx <= g.MaxX && ny > 0 && ny <= g.MaxY && g.At(nx, ny) == 0) {
                accepted = true;
                break;
            }
            k = k + 1;
        }
        if (accepted) {
            top = top + 1;
            stack[top] = Record{static_cast<std::uint8_t>(k), o};
            g.At(nx, ny) = 2;
            // The wall lies midway between the two centres: from (3, 2) to (7, 4) it is (5, 3).
            g.At((x + nx) / 2, (y + ny) / 2) = 2;
            x = nx;
            y = ny;
            o = DrawOrder<N, Orders>(reg, m);
            k = 0;
        } else if (top >= 0) {
            // A dead end goes back one step and resumes the earlier room's order after the
            // direction already tried. No new order is drawn here; a draw would shift the rest of
            // the sequence.
            const Record back = stack[top];
            top = top - 1;
            x = x - 2 * t.DeltaX[back.DirOrder][back.DirIndex];
            y = y - 2 * t.DeltaY[back.DirOrder][back.DirIndex];
            o = back.DirOrder;
            k = back.DirIndex + 1;
        } else {
            return;
        }
    }
}

// Counts the closed walls of one path room that have another path room, or a point outside the
// grid, behind them. A wall between two path rooms is thus counted once from each side.
template <int N, int Orders>
int ScoreWalls(Grid& g, int x, int y, const Directions<N, Orders>& t) {
    int touches = 0;
    for (int k = 0; k < N; ++k) {
        const int wx = x + t.DeltaX[0][k];
        const int wy = y + t.DeltaY[0][k];
        if (g.At(wx, wy) != 0) continue;
        const int bx = wx + t.DeltaX[0][k];
        const int by = wy + t.DeltaY[0][k];
        if (bx < 0 || bx > g.MaxX || by < 0 || by > g.MaxY)
            touches = touches + 1;
        else if (g.At(bx, by) == 1)
            touches = touches + 1;
    }
    return touches;
}

// Solving phases 1 and 2 from the start room (x, y), counting in 16 bits as the rules do, or in 32 for mazes
// larger than 16-bit counts allow.
template <typename Count, int N, int Orders>
void Solve(Grid& g, std::vector<Record>& stack, int x, int y, int lastX, int lastY, const Directions<N, Orders>& t,
           Count& length, Count& touches) {
    // Phase 1 looks for the exit through cells holding 2 and turns the current path to 1, so it
    // cannot step straight back. The maze joins all its rooms, so the exit is found before the
    // stack runs empty.
    int top = -1;
    g.At(x, y) = 1;
    int k = 0;
    for (;;) {
        while (k < N && g.At(x + t.DeltaX[0][k], y + t.DeltaY[0][k]) != 2) k = k + 1;
        if (k < N) {
            g.At(x + t.DeltaX[0][k], y + t.DeltaY[0][k]) = 1;
            const int bx = x + 2 * t.DeltaX[0][k];
            const int by = y + 2 * t.DeltaY[0][k];
            // Only the exit gap leads this far: with three square rows MaxY is 6, the last room is
            // at 5 and by is 7. Leaving before the push keeps the stack to steps between rooms.
            if (by >= g.MaxY) break;
            top = top + 1;
            stack[top].DirIndex = static_cast<std::uint8_t>(k);
            g.At(bx, by) = 1;
            x = bx;
            y = by;
            k = 0;
        } else {
            // A dead end gives its room and the passage into it back their 2, so that only the
            // solution holds 1 at the end. Going on at back + 1 keeps the reopened passage from
            // being entered again.
            const int back = stack[top].DirIndex;
            g.At(x, y) = 2;
            x = x - t.DeltaX[0][back];
            y = y - t.DeltaY[0][back];
            g.At(x, y) = 2;
            x = x - t.DeltaX[0][back];
            y = y - t.DeltaY[0][back];
            top = top - 1;
            k = back + 1;
        }
    }
    // Phase 2 follows the stack back from the last room and scores each room on the way. The
    // length counts rooms, one more than the steps: four records make a path of five.
    length = 1;
    touches = 0;
    x = lastX;
    y = lastY;
    for (;;) {
        touches = static_cast<Count>(touches + ScoreWalls(g, x, y, t));
        if (top < 0) break;
        const int back = stack[top].DirIndex;
        x = x - 2 * t.DeltaX[0][back];
        y = y - 2 * t.DeltaY[0][back];
        top = top - 1;
        length = static_cast<Count>(length + 1);
    }
}

// ---- Hexagonal rooms -----------------------------------------------------------------------------

bool HexCellClosed(int x, int y, int maxY) {
    // The pattern of walls and room centres repeats every 8 columns and 4 rows; the other cells
    // start open.
    const int a = x % 8;
    const int b = y % 4;
    // Column 7 has room centres at multiples of 4, but its points on the top and bottom edges are
    // no rooms. Carve's bounds let y = maxY through, so a closed cell there would be entered as a
    // room.
    if (b == 0) return a == 2 || a == 3 || a == 4 || (a == 7 && y != 0 && y != maxY);
    if (b == 1 || b == 3) return a == 1 || a == 5;
    return a == 0 || a == 3 || a == 6 || a == 7;
}

void GenerateHex(Grid& g, std::vector<Record>& stack, std::int16_t numColumns, std::int16_t numRows,
                 const DigitCounter& d) {
    // Every cell is set again, which lets the search use one grid for all its candidates.
    for (int y = 0; y <= g.MaxY; ++y)
        for (int x = 0; x <= g.MaxX; ++x) g.At(x, y) = HexCellClosed(x, y, g.MaxY) ? 0 : 2;
    Register reg = SeedFrom(d);
    const int c = Draw(reg, 727) % numColumns;
    const int x = 4 * c + 3;
    const int r2 = Draw(reg, 727);
    // Odd columns sit half a room lower and have one room fewer. With 5 rows and a draw of 10, an
    // odd column starts at 4 * 2 + 4 = 12 and an even one at 4 * 0 + 2 = 2.
    const int y = c % 2 == 1 ? 4 * (r2 % (numRows - 1)) + 4 : 4 * (r2 % numRows) + 2;
    g.At(x, y) = 2;
    Carve(g, stack, x, y, HexTables, reg, 727);
    // The entrance is 1, not 2, so Solve cannot walk out through it; the exit is 2 so that it can.
    g.At(3, 0) = 1;
    g.At(g.MaxX - 3, g.MaxY) = 2;
}

// ---- Square rooms --------------------------------------------------------------------------------

int TripleDraw(Register& reg) {
    // Three draws make one number of 0..24388 in base 29, since a single draw could not reach past
    // the 29th column or row. Draws 1, 2, 3 give 902. Separate statements fix the order of the
    // draws.
    const int s1 = Draw(reg, 29);
    const int s2 = Draw(reg, 29);
    const int s3 = Draw(reg, 29);
    return (s1 * 29 + s2) * 29 + s3;
}

void GenerateSquare(Grid& g, std::vector<Record>& stack, std::int16_t numColumns, std::int16_t numRows,
                    const DigitCounter& d) {
    for (int y = 0; y <= g.MaxY; ++y)
        for (int x = 0; x <= g.MaxX; ++x) g.At(x, y) = 0;
    Register reg = SeedFrom(d);
    // The column takes its three draws before the row; swapping these lines would give other mazes
    // for the same digits.
    const int x = 2 * (TripleDraw(reg) % numColumns) + 1;
    const int y = 2 * (TripleDraw(reg) % numRows) + 1;
    g.At(x, y) = 2;
    Carve(g, stack, x, y, SquareTables, reg, 29);
    g.At(1, 0) = 1;
    g.At(g.MaxX - 1, g.MaxY) = 2;
}

// ---- The search ----------------------------------------------------------------------------------

template <typename Candidate>
LiteralResult Search(std::string_view seed, std::int16_t numRooms, std::int16_t untouchable, double budgetSeconds,
                     const TimeOfDayClock& clock, Candidate candidate) {
    DigitCounter current = DigitsFromSeedText(seed);
    HashDigitsEightPasses(current);
    // Stays as the result if no candidate is long enough: the hashed seed's digits, with length 0
    // and the untouchable score.
    LiteralResult best{current, 0, untouchable, 0};
    const double t0 = clock();
    for (;;) {
        std::int16_t length = 0, touches = 0;
        candidate(current, length, touches);
        best.Candidates = best.Candidates + 1;
        // The path must pass through at least a third of the rooms, 34 of 100. Fewer touches win,
        // then the longer path, and a full tie keeps the earlier candidate.
        if (3 * length >= numRooms &&
            (touches < best.PathTouches || (touches == best.PathTouches && length > best.PathLength))) {
            best.Counter = current;
            best.PathTouches = touches;
            best.PathLength = length;
        }
        StepCounter(current);
        const double elapsed = clock() - t0;
        // Tested after the candidate, so even a budget of zero tries one. A clock that jumps back,
        // as a time of day does at midnight, makes elapsed negative and ends the search.
        if (!(elapsed < budgetSeconds && elapsed >= 0)) break;
    }
    std::int16_t length = 0, touches = 0;
    candidate(best.Counter, length, touches);
    return best;
}

}  // namespace

LiteralMaze BuildHexMaze(std::int16_t numColumns, std::int16_t numRows, const DigitCounter& digits) {
    const auto maxX = static_cast<std::int16_t>(8 * (numColumns / 2) + 6);
    const auto maxY = static_cast<std::int16_t>(4 * numRows);
    // Every second column is one room short: 5 columns of 4 rows have 20 - 2 = 18 rooms, with maxX
    // = 22 and maxY = 16.
    const std::int32_t numRooms = numColumns * numRows - numColumns / 2;
    Grid g(maxX, maxY);
    std::vector<Record> stack(static_cast<std::size_t>(numRooms) + 1);
    LiteralMaze maze{maxX, maxY, {}, 0, 0};
    GenerateHex(g, stack, numColumns, numRows, digits);
    // The 32-bit fields of maze make Solve count in 32 bits, where the search counts in 16.
    Solve(g, stack, 3, 2, maxX - 3, maxY - 2, HexTables, maze.PathLength, maze.PathTouches);
    maze.Cells = std::move(g.Cells);
    return maze;
}

LiteralMaze BuildSquareMaze(std::int16_t numColumns, std::int16_t numRows, const DigitCounter& digits) {
    // Rooms lie at odd coordinates and walls between them at even ones, so 3 columns have rooms at
    // 1, 3, 5 and edges at 0 and 6.
    const auto maxX = static_cast<std::int16_t>(2 * numColumns);
    const auto maxY = static_cast<std::int16_t>(2 * numRows);
    const std::int32_t numRooms = numColumns * numRows;
    Grid g(maxX, maxY);
    std::vector<Record> stack(static_cast<std::size_t>(numRooms) + 1);
    LiteralMaze maze{maxX, maxY, {}, 0, 0};
    GenerateSquare(g, stack, numColumns, numRows, digits);
    Solve(g, stack, 1, 1, maxX - 1, maxY - 1, SquareTables, maze.PathLength, maze.PathTouches);
    maze.Cells = std::move(g.Cells);
    return maze;
}

LiteralResult SearchHexMaze(std::string_view seed, std::int16_t numColumns, std::int16_t numRows, double budgetSeconds,
                            const TimeOfDayClock& clock) {
    const auto maxX = static_cast<std::int16_t>(8 * (numColumns / 2) + 6);
    const auto maxY = static_cast<std::int16_t>(4 * numRows);
    const auto numRooms = static_cast<std::int16_t>(numColumns * numRows - numColumns / 2);
    Grid g(maxX, maxY);
    std::vector<Record> stack(static_cast<std::size_t>(numRooms) + 1);
    // A path room has at least two of its six walls open, so 4 * numRooms + 1 is more than any
    // path can score. At 8191 rooms it is 32765, which still fits 16 bits.
    return Search(seed, numRooms, static_cast<std::int16_t>(4 * numRooms + 1), budgetSeconds, clock,
                  [&](const DigitCounter& d, std::int16_t& length, std::int16_t& touches) {
                      GenerateHex(g, stack, numColumns, numRows, d);
                      Solve(g, stack, 3, 2, maxX - 3, maxY - 2, HexTables, length, touches);
                  });
}

LiteralResult SearchSquareMaze(std::string_view seed, std::int16_t numColumns, std::int16_t numRows,
                               double budgetSeconds, const TimeOfDayClock& clock) {
    const auto maxX = static_cast<std::int16_t>(2 * numColumns);
    const auto maxY = static_cast<std::int16_t>(2 * numRows);
    const auto numRooms = static_cast<std::int16_t>(numColumns * numRows);
    Grid g(maxX, maxY);
    std::vector<Record> stack(static_cast<std::size_t>(numRooms) + 1);
    // With two of four walls open at least, a path scores 2 * numRooms at most. At 16383 rooms the
    // starting score is 32767, the largest 16-bit value.
    return Search(seed, numRooms, static_cast<std::int16_t>(2 * numRooms + 1), budgetSeconds, clock,
                  [&](const DigitCounter& d, std::int16_t& length, std::int16_t& touches) {
                      GenerateSquare(g, stack, numColumns, numRows, d);
                      Solve(g, stack, 1, 1, maxX - 1, maxY - 1, SquareTables, length, touches);
                  });
}

}  // namespace vexmere::literal
