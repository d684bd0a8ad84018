// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathSearch.h"

#include "SearchRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Copies the part of the maze the search can enter; the rest reads as blocked.
void FillSearchCells(MazeGrid &grid)
{
    for (std::int32_t x = 0; x <= MaxSearchX; ++x) {
        for (std::int32_t y = 0; y <= MaxSearchY; ++y)
            grid.SearchCells[x][y] = grid.Contains(x, y) ? grid.MazeCells(x, y) : CellWall;
    }
}

bool IsInSearchWindow(std::int32_t x, std::int32_t y)
{
    return x >= 0 && x <= MaxSearchX && y >= 0 && y <= MaxSearchY;
}

bool IsEnterable(const MazeGrid &grid, std::int32_t x, std::int32_t y)
{
    return IsInSearchWindow(x, y) && x < grid.MazeSizeX && y < grid.MazeSizeY
           && grid.SearchCells[x][y] == CellPathway;
}

// Told from the maze itself: SearchCells reads walls outside the maze and may hold -1 from a file.
Refusal RefusalOf(const MazeGrid &grid, std::int32_t x, std::int32_t y)
{
    if (!IsInSearchWindow(x, y) || x >= grid.MazeSizeX || y >= grid.MazeSizeY)
        return Refusal::Outside;
    const std::int32_t code = grid.MazeCells(x, y);
    if (code == CellWall)
        return Refusal::Wall;
    return code == CellPathway ? Refusal::Visited : Refusal::Blocked;
}

std::size_t DirectionOf(std::int32_t dx, std::int32_t dy)
{
    std::size_t d = 0;
    while (d + 1 < DirX.size() && !(DirX[d] == dx && DirY[d] == dy))
        ++d;
    return d;
}

bool IsDirectNeighbour(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by)
{
    for (std::size_t d = 0; d < DirX.size(); ++d) {
        if (ax + DirX[d] == bx && ay + DirY[d] == by)
            return true;
    }
    return false;
}

// Route positions [first, end) as they stand before the pass rewrites the route.
void RecordCuts(SearchRecord &record, const PathBuffer &path, std::int32_t first, std::int32_t end)
{
    for (std::int32_t cut = first; cut < end; ++cut)
        record.AddCut(cut, {path.PathX[cut], path.PathY[cut]});
}

// One pass of loop elimination; returns the new PathLength.
std::int32_t RemoveLoopsPass(PathBuffer &path, SearchRecord *record)
{
    std::int32_t i = 0;
    std::int32_t kept = 0;
    while (i <= path.PathLength) {
        path.LoopFreeX[kept] = path.PathX[i];
        path.LoopFreeY[kept] = path.PathY[i];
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
    const std::int32_t length = kept - 1;
    std::copy_n(path.LoopFreeX.begin(), kept, path.PathX.begin());
    std::copy_n(path.LoopFreeY.begin(), kept, path.PathY.begin());
    return length;
}

} // namespace

void OrderDirections(const PathSearch &search, std::int32_t x, std::int32_t y, std::array<std::int32_t, 4> &ordX,
                     std::array<std::int32_t, 4> &ordY, UserMessages &messages)
{
    std::array<double, 4> dist{};
    for (std::size_t d = 0; d < dist.size(); ++d) {
        const std::int32_t a = x + DirX[d] - search.GoalX;
        const std::int32_t b = y + DirY[d] - search.GoalY;
        dist[d] = std::sqrt(static_cast<double>(b * b + a * a));
    }
    std::array<bool, 4> taken{};
    std::size_t chosen = 0;
    for (std::size_t rank = 0; rank < dist.size(); ++rank) {
        double best = std::numeric_limits<double>::max();
        for (std::size_t p = 0; p < dist.size(); ++p) {
            if (!taken[p] && dist[p] <= best) {
                best = dist[p];
                chosen = p;
            }
        }
        // A guard kept from the method's description; chosen always holds 0 to 3 here.
        if (chosen > 3) {
            messages.ShowMessage(UserMessage{MessageId::MaxDouble, {}, MaxDoubleMessage});
            chosen = 0;
        }
        taken[chosen] = true;
        ordX[rank] = DirX[chosen];
        ordY[rank] = DirY[chosen];
    }
}

namespace {

// Built twice: without recording it is the search as it was, untouched by the checks for a
// record (those cost a fifth of the time on an open window).
template <bool Recording>
void SearchCell(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, std::int32_t x,
                std::int32_t y, SearchRecord *record)
{
    if (x == search.GoalX && y == search.GoalY) {
        search.PathFound = true;
        if constexpr (Recording)
            record->AddReached({x, y}, path.PathPos);
        return;
    }
    std::array<std::int32_t, 4> ordX = DirX;
    std::array<std::int32_t, 4> ordY = DirY;
    if (search.UseApriori)
        OrderDirections(search, x, y, ordX, ordY, messages);

    for (std::size_t k = 0; k < ordX.size() && !search.PathFound; ++k) {
        const std::int32_t nx = x + ordX[k];
        const std::int32_t ny = y + ordY[k];
        if (!IsEnterable(grid, nx, ny)) {
            if constexpr (Recording)
                record->AddRefusal({x, y}, DirectionOf(ordX[k], ordY[k]), RefusalOf(grid, nx, ny));
            continue;
        }
        ++path.PathPos;
        const bool full = path.PathPos > MaxPathPos;
        if (full) {
            messages.ShowMessage(UserMessage{MessageId::PathCapacity, {}, PathCapacityMessage});
            messages.RequestTerminate();
        }
        path.PathX[path.PathPos] = nx;
        path.PathY[path.PathPos] = ny;
        grid.SearchCells[nx][ny] = CellVisited;
        if constexpr (Recording) {
            record->AddEnter({nx, ny}, {x, y}, DirectionOf(ordX[k], ordY[k]), path.PathPos);
            if (full)
                record->AddCapacityStop({nx, ny}, {x, y}, path.PathPos);
        }
        // The last entry of the arrays is taken: going deeper would write past them.
        if (!full)
            SearchCell<Recording>(grid, search, path, messages, nx, ny, record);
        if (!search.PathFound) {
            if constexpr (Recording)
                record->AddBacktrack({nx, ny}, {x, y}, path.PathPos);
            --path.PathPos;
        }
    }
}

} // namespace

void SearchFrom(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, std::int32_t x,
                std::int32_t y, SearchRecord *record)
{
    if (record != nullptr)
        SearchCell<true>(grid, search, path, messages, x, y, record);
    else
        SearchCell<false>(grid, search, path, messages, x, y, nullptr);
}

void FindPath(MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages, SearchRecord *record)
{
    FillSearchCells(grid);
    search.PathFound = false;
    path.PathPos = 0;
    path.PathX[0] = search.StartX;
    path.PathY[0] = search.StartY;
    if (IsInSearchWindow(search.StartX, search.StartY))
        grid.SearchCells[search.StartX][search.StartY] = CellVisited;
    if (record != nullptr) {
        record->Clear();
        record->AddStart({search.StartX, search.StartY});
    }

    SearchFrom(grid, search, path, messages, search.StartX, search.StartY, record);
    path.PathLength = path.PathPos;

    if (!search.PathFound) {
        if (record != nullptr)
            record->AddNoRoute({search.StartX, search.StartY});
        messages.ShowMessage(UserMessage{MessageId::NoPath, {}, NoPathMessage});
    } else {
        if (search.EliminateLoops)
            RemoveLoops(path, record);
        const std::string length = std::to_string(path.PathLength);
        messages.ShowMessage(UserMessage{MessageId::PathLength, {length}, PathLengthMessage + length});
    }
    path.PathPos = 0;
}

void RemoveLoops(PathBuffer &path, SearchRecord *record)
{
    for (std::int32_t pass = 1;; ++pass) {
        const std::int32_t oldLength = path.PathLength;
        if (record != nullptr)
            record->AddLoopPass(pass);
        path.PathLength = RemoveLoopsPass(path, record);
        if (path.PathLength == oldLength)
            return;
    }
}
