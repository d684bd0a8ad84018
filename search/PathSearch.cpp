// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathSearch.h"

#include "SearchRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace {

std::int8_t SearchCode(std::int32_t code)
{
    return static_cast<std::int8_t>(std::clamp<std::int32_t>(code, std::numeric_limits<std::int8_t>::min(),
                                                             std::numeric_limits<std::int8_t>::max()));
}

// Copies the part of the maze the search can enter; the rest of the area reads as blocked.
void FillSearchCells(MazeGrid &grid, const SearchArea &area)
{
    SearchTable &cells = grid.SearchCells;
    if (cells.Columns() != area.Columns || cells.Rows() != area.Rows)
        cells.Reset(area.Columns, area.Rows);
    const std::int32_t columns = std::min(area.Columns, grid.MazeSizeX);
    for (std::int32_t y = 0; y < area.Rows; ++y) {
        std::int8_t *row = cells.Row(y);
        std::int32_t x = 0;
        if (y < grid.MazeSizeY) {
            const std::int32_t *maze = grid.MazeCells.Row(y);
            for (; x < columns; ++x)
                row[x] = SearchCode(maze[x]);
        }
        std::fill(row + x, row + area.Columns, static_cast<std::int8_t>(CellWall));
    }
}

// The cells a search may enter lie below these: inside the area, the maze and SearchCells.
struct Bounds {
    std::int32_t columns = 0;
    std::int32_t rows = 0;

    bool Contain(std::int32_t x, std::int32_t y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
};

Bounds BoundsOf(const MazeGrid &grid, const SearchArea &area)
{
    return {std::min({area.Columns, grid.MazeSizeX, grid.SearchCells.Columns()}),
            std::min({area.Rows, grid.MazeSizeY, grid.SearchCells.Rows()})};
}

// Told from the maze itself: SearchCells reads walls outside the maze and may hold -1 from a file.
Refusal RefusalOf(const MazeGrid &grid, const Bounds &bounds, std::int32_t x, std::int32_t y)
{
    if (!bounds.Contain(x, y))
        return Refusal::Outside;
    const std::int32_t code = grid.MazeCells(x, y);
    if (code == CellWall)
        return Refusal::Wall;
    return code == CellPathway ? Refusal::Visited : Refusal::Blocked;
}

// The four directions in the order of DirX/DirY, packed as a SearchFrame holds them.
constexpr std::uint8_t TableOrder = 0b11'10'01'00;

std::size_t DirectionAt(std::uint8_t order, std::size_t rank)
{
    return (order >> (2 * rank)) & 3U;
}

// OrderDirections' ranking, packed. The distances are compared as their squares, without four
// square roots a cell: the root keeps their order, and distinct 32-bit squares have distinct
// roots as doubles, so order and ties are those of the distances.
std::uint8_t RankDirections(CellXY goal, std::int32_t x, std::int32_t y, UserMessages &messages)
{
    std::array<std::int32_t, 4> squares{};
    for (std::size_t d = 0; d < squares.size(); ++d) {
        const std::int32_t a = x + DirX[d] - goal.x;
        const std::int32_t b = y + DirY[d] - goal.y;
        squares[d] = b * b + a * a;
    }
    std::array<bool, 4> taken{};
    std::size_t chosen = 0;
    std::uint8_t order = 0;
    for (std::size_t rank = 0; rank < squares.size(); ++rank) {
        std::int32_t best = std::numeric_limits<std::int32_t>::max();
        for (std::size_t p = 0; p < squares.size(); ++p) {
            if (!taken[p] && squares[p] <= best) {
                best = squares[p];
                chosen = p;
            }
        }
        // A guard kept from the method's description; chosen always holds 0 to 3 here.
        if (chosen > 3) {
            messages.ShowMessage(UserMessage{MessageId::MaxDouble, {}, MaxDoubleMessage});
            chosen = 0;
        }
        taken[chosen] = true;
        order = static_cast<std::uint8_t>(order | (chosen << (2 * rank)));
    }
    return order;
}

// Makes room for entry `pos` of the route and one more, which the runner reads past the
// route's end; the arrays never shrink.
void MakeRoom(PathBuffer &path, std::int32_t pos)
{
    const std::size_t needed = std::min(static_cast<std::size_t>(pos) + 2, static_cast<std::size_t>(path.Capacity));
    if (needed <= path.PathX.size())
        return;
    const std::size_t size = std::min(std::max(needed, 2 * path.PathX.size()), static_cast<std::size_t>(path.Capacity));
    path.PathX.resize(size);
    path.PathY.resize(size);
}

// Built twice: without recording it is the search as it was, untouched by the checks for a
// record (those cost a fifth of the time on an open window). The events and their order are
// those of the recursion it stands for: enter a cell, try its directions in turn, search from
// each neighbour entered, back out of it unless the destination was found. What the loop
// reads and writes is held in locals, so that the byte stores into SearchCells, which may
// alias anything, do not make it read all of it again.
template <bool Recording>
void SearchCells(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, const CellXY root,
                 SearchRecord *record)
{
    if (root.x == search.GoalX && root.y == search.GoalY) {
        search.PathFound = true;
        if constexpr (Recording)
            record->AddReached(root, path.PathPos);
        return;
    }
    const bool apriori = search.UseApriori;
    const CellXY goal{search.GoalX, search.GoalY};
    const auto orderFrom = [&](CellXY cell) {
        return apriori ? RankDirections(goal, cell.x, cell.y, messages) : TableOrder;
    };
    const std::uint8_t rootOrder = orderFrom(root);
    if (search.PathFound)
        return;

    const Bounds bounds = BoundsOf(grid, search.Area);
    std::int8_t *const cells = grid.SearchCells.Row(0);
    const auto stride = static_cast<std::size_t>(grid.SearchCells.Columns());
    const std::int32_t maxPos = path.MaxPos();
    const std::int32_t rootPos = path.PathPos;
    std::int32_t pos = rootPos;
    std::int32_t *routeX = path.PathX.data();
    std::int32_t *routeY = path.PathY.data();
    std::size_t routeSize = path.PathX.size();
    std::vector<SearchFrame> &stack = path.Frames;
    if (stack.size() < 64)
        stack.resize(64);
    SearchFrame *frames = stack.data();
    std::size_t depth = 0;
    frames[0] = {rootOrder, 0};
    CellXY cell = root;

    for (;;) {
        SearchFrame &frame = frames[depth];
        if (frame.tried == 4) {
            // A dead end: back to the cell one step nearer the start.
            if (depth == 0)
                break;
            --depth;
            const CellXY parent = pos - 1 == rootPos ? root : CellXY{routeX[pos - 1], routeY[pos - 1]};
            if constexpr (Recording)
                record->AddBacktrack(cell, parent, pos);
            --pos;
            cell = parent;
            continue;
        }
        const std::size_t d = DirectionAt(frame.order, frame.tried++);
        const CellXY next{cell.x + DirX[d], cell.y + DirY[d]};
        const auto at = [&](CellXY c) -> std::int8_t & {
            return cells[static_cast<std::size_t>(c.y) * stride + static_cast<std::size_t>(c.x)];
        };
        if (!bounds.Contain(next.x, next.y) || at(next) != CellPathway) {
            // The reason is read from the maze, far from SearchCells in memory, only to be kept.
            if constexpr (Recording) {
                const bool keep = record->KeepsEvents();
                record->AddRefusal(cell, d, keep ? RefusalOf(grid, bounds, next.x, next.y) : Refusal::Outside);
            }
            continue;
        }
        ++pos;
        const bool full = pos > maxPos;
        if (full) {
            path.PathPos = pos;
            messages.ShowMessage(UserMessage{MessageId::PathCapacity, {}, PathCapacityMessage});
            messages.RequestTerminate();
        }
        if (static_cast<std::size_t>(pos) + 1 >= routeSize) {
            MakeRoom(path, pos);
            routeX = path.PathX.data();
            routeY = path.PathY.data();
            routeSize = path.PathX.size();
        }
        routeX[pos] = next.x;
        routeY[pos] = next.y;
        at(next) = CellVisited;
        if constexpr (Recording) {
            record->AddEnter(next, cell, d, pos);
            if (full)
                record->AddCapacityStop(next, cell, pos);
        }
        if (full) {
            // The last entry of the arrays is taken: going deeper would write past them.
            if constexpr (Recording)
                record->AddBacktrack(next, cell, pos);
            --pos;
            continue;
        }
        if (next == goal) {
            search.PathFound = true;
            if constexpr (Recording)
                record->AddReached(next, pos);
            break;
        }
        if (++depth == stack.size()) {
            stack.resize(2 * stack.size());
            frames = stack.data();
        }
        frames[depth] = {orderFrom(next), 0};
        cell = next;
    }
    path.PathPos = pos;
}

// Route positions [first, end) as they stand before the pass rewrites the route.
void RecordCuts(SearchRecord &record, const PathBuffer &path, std::int32_t first, std::int32_t end)
{
    for (std::int32_t cut = first; cut < end; ++cut)
        record.AddCut(cut, {path.PathX[cut], path.PathY[cut]});
}

bool IsDirectNeighbour(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by)
{
    for (std::size_t d = 0; d < DirX.size(); ++d) {
        if (ax + DirX[d] == bx && ay + DirY[d] == by)
            return true;
    }
    return false;
}

// Both passes work in place: cell i is kept at an index no greater than i, so the cells the
// pass still reads, those after i, are as the pass found them. The entries past the new
// length keep the old route's tail.

// One pass as described: from every cell, a scan of the rest of the route.
std::int32_t ScanningPass(PathBuffer &path, SearchRecord *record)
{
    std::int32_t i = 0;
    std::int32_t kept = 0;
    while (i <= path.PathLength) {
        path.PathX[kept] = path.PathX[i];
        path.PathY[kept] = path.PathY[i];
        ++kept;
        std::int32_t next = i + 1;
        for (std::int32_t j = i + 2; j <= path.PathLength; ++j) {
            if (IsDirectNeighbour(path.PathX[i], path.PathY[i], path.PathX[j], path.PathY[j])) {
                next = j;
                break;
            }
        }
        if (record != nullptr)
            RecordCuts(*record, path, i + 1, next);
        i = next;
    }
    return kept - 1;
}

// Where each cell stands in the route, one entry a cell of the route's bounding box, laid out
// in tiles of 32 x 32 cells (4 KiB): the table is reserved whole, but only the tiles the route
// passes through take memory. An entry may be stale, left from an earlier pass or never
// written: every lookup is checked against the route.
class RoutePositions {
public:
    // False when the box is too large to be worth a table; the scanning pass does then.
    bool Cover(const PathBuffer &path)
    {
        const auto [minX, maxX] = std::minmax_element(path.PathX.begin(), path.PathX.begin() + path.PathLength + 1);
        const auto [minY, maxY] = std::minmax_element(path.PathY.begin(), path.PathY.begin() + path.PathLength + 1);
        left_ = *minX;
        top_ = *minY;
        width_ = std::int64_t{*maxX} - left_ + 1;
        height_ = std::int64_t{*maxY} - top_ + 1;
        // A route's cells follow each other, so its box is at most its length squared; one as
        // large as the largest maze is still cheap.
        const std::int64_t tilesX = (width_ + TileSide - 1) / TileSide;
        const std::int64_t tilesY = (height_ + TileSide - 1) / TileSide;
        const std::int64_t cells = std::int64_t{path.PathLength} + 1;
        const std::int64_t limit = std::max<std::int64_t>(std::int64_t{1} << 26, 16 * cells);
        if (tilesX * tilesY * TileSide * TileSide > limit)
            return false;
        tilesX_ = tilesX;
        const auto entries = static_cast<std::size_t>(tilesX * tilesY * TileSide * TileSide);
        entries_.reset(static_cast<std::int32_t *>(std::calloc(entries, sizeof(std::int32_t))));
        if (!entries_)
            throw std::bad_alloc();
        return true;
    }

    // Writes the positions of the route's cells; false when a cell comes twice, which the
    // lookups cannot tell apart.
    bool Index(const PathBuffer &path)
    {
        for (std::int32_t i = 0; i <= path.PathLength; ++i) {
            const std::int64_t dx = std::int64_t{path.PathX[i]} - left_;
            std::int32_t &entry = entries_[Slot(dx, std::int64_t{path.PathY[i]} - top_)];
            if (entry < i && path.PathX[entry] == path.PathX[i] && path.PathY[entry] == path.PathY[i])
                return false;
            entry = i;
        }
        return true;
    }

    // The position of (x, y) in the route after `after` + 1, or `none` when it is not there.
    std::int32_t Find(const PathBuffer &path, std::int32_t x, std::int32_t y, std::int32_t after,
                      std::int32_t none) const
    {
        const std::int64_t dx = std::int64_t{x} - left_;
        const std::int64_t dy = std::int64_t{y} - top_;
        if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_)
            return none;
        const std::int32_t j = entries_[Slot(dx, dy)];
        return j > after + 1 && j <= path.PathLength && path.PathX[j] == x && path.PathY[j] == y ? j : none;
    }

private:
    static constexpr std::int64_t TileSide = 32;

    struct Free {
        void operator()(std::int32_t *entries) const { std::free(entries); }
    };

    // (dx, dy) from the box's top-left corner.
    std::size_t Slot(std::int64_t dx, std::int64_t dy) const
    {
        const std::int64_t tile = (dy / TileSide) * tilesX_ + dx / TileSide;
        return static_cast<std::size_t>((tile * TileSide + dy % TileSide) * TileSide + dx % TileSide);
    }

    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    std::int64_t tilesX_ = 0;
    std::unique_ptr<std::int32_t[], Free> entries_;
};

// One pass with the route's positions looked up: for a route without repeated cells the
// nearest later neighbour is the nearest of the four neighbours' positions.
std::int32_t LookupPass(PathBuffer &path, const RoutePositions &positions, SearchRecord *record)
{
    const std::int32_t length = path.PathLength;
    std::int32_t i = 0;
    std::int32_t kept = 0;
    while (i <= length) {
        const std::int32_t x = path.PathX[i];
        const std::int32_t y = path.PathY[i];
        std::int32_t next = length + 1;
        for (std::size_t d = 0; d < DirX.size(); ++d)
            next = std::min(next, positions.Find(path, x + DirX[d], y + DirY[d], i, length + 1));
        if (next > length)
            next = i + 1;
        if (record != nullptr)
            RecordCuts(*record, path, i + 1, next);
        path.PathX[kept] = x;
        path.PathY[kept] = y;
        ++kept;
        i = next;
    }
    return kept - 1;
}

} // namespace

void OrderDirections(const PathSearch &search, std::int32_t x, std::int32_t y, std::array<std::int32_t, 4> &ordX,
                     std::array<std::int32_t, 4> &ordY, UserMessages &messages)
{
    const std::uint8_t order = RankDirections({search.GoalX, search.GoalY}, x, y, messages);
    for (std::size_t rank = 0; rank < ordX.size(); ++rank) {
        ordX[rank] = DirX[DirectionAt(order, rank)];
        ordY[rank] = DirY[DirectionAt(order, rank)];
    }
}

std::int32_t RouteCapacity(const SearchArea &area)
{
    const std::size_t cells = area.CellCount();
    if (cells + 2 <= static_cast<std::size_t>(PathCapacity))
        return PathCapacity;
    return static_cast<std::int32_t>(std::min<std::size_t>(cells + 2, std::numeric_limits<std::int32_t>::max()));
}

void SearchFrom(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, std::int32_t x,
                std::int32_t y, SearchRecord *record)
{
    if (record != nullptr)
        SearchCells<true>(grid, search, path, messages, {x, y}, record);
    else
        SearchCells<false>(grid, search, path, messages, {x, y}, nullptr);
}

namespace {

// FindPath but for its closing message; a record given is filled from where it stands.
void SearchAndShorten(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages,
                      SearchRecord *record)
{
    FillSearchCells(grid, search.Area);
    path.Capacity = RouteCapacity(search.Area);
    search.PathFound = false;
    path.PathPos = 0;
    path.PathX[0] = search.StartX;
    path.PathY[0] = search.StartY;
    if (search.Area.Contains(search.StartX, search.StartY))
        grid.SearchCells(search.StartX, search.StartY) = CellVisited;
    if (record != nullptr)
        record->AddStart({search.StartX, search.StartY});

    SearchFrom(grid, search, path, messages, search.StartX, search.StartY, record);
    path.PathLength = path.PathPos;

    if (!search.PathFound) {
        if (record != nullptr)
            record->AddNoRoute({search.StartX, search.StartY});
    } else if (search.EliminateLoops) {
        RemoveLoops(path, record);
    }
}

} // namespace

void FindPath(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, SearchRecord *record)
{
    if (record != nullptr && !SearchRecord::SurelyFits(search.Area)) {
        // Counted first, and recorded only if it fits: a search too long to replay then costs
        // what one without a record does, and touches none of the record's memory.
        record->CountOnly(search.Area);
        SearchAndShorten(grid, search, path, messages, record);
        if (!record->TooLongToReplay()) {
            // The same search again; its messages have been shown.
            SilentMessages shown;
            record->Clear(search.Area);
            SearchAndShorten(grid, search, path, shown, record);
        }
    } else {
        if (record != nullptr)
            record->Clear(search.Area);
        SearchAndShorten(grid, search, path, messages, record);
    }

    ReportRoute(search, path, messages);
}

void ReportRoute(const PathSearch &search, PathBuffer &path, UserMessages &messages)
{
    if (!search.PathFound) {
        messages.ShowMessage(UserMessage{MessageId::NoPath, {}, NoPathMessage});
    } else {
        const std::string length = std::to_string(path.PathLength);
        messages.ShowMessage(UserMessage{MessageId::PathLength, {length}, PathLengthMessage + length});
    }
    path.PathPos = 0;
}

void RemoveLoops(PathBuffer &path, SearchRecord *record)
{
    RoutePositions positions;
    bool lookup = positions.Cover(path);
    for (std::int32_t pass = 1;; ++pass) {
        const std::int32_t oldLength = path.PathLength;
        if (record != nullptr)
            record->AddLoopPass(pass);
        // A route with a repeated cell is one no search makes; it is scanned as described.
        lookup = lookup && positions.Index(path);
        path.PathLength = lookup ? LookupPass(path, positions, record) : ScanningPass(path, record);
        if (path.PathLength == oldLength)
            return;
    }
}
