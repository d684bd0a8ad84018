// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QueueSearch.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

namespace {

// A cell's place in state_: Unreached until first queued, Waiting while it has a live entry, Taken
// once popped. A Taken cell is never queued again.
constexpr std::uint8_t Unreached = 0;
constexpr std::uint8_t Waiting = 1;
constexpr std::uint8_t Taken = 2;
// The start has no step into it.
constexpr std::uint8_t NoStep = 4;

// One entry of the queue; an A* entry whose cell has since been queued anew or taken is
// stale and skipped.
struct Entry {
    // index is the cell's row-major position in the clamped area (y * columns_ + x). f is g plus
    // the estimate, which is 0 for breadth-first. order is a push counter that settles ties.
    std::int32_t index = 0;
    std::int32_t g = 0;
    std::int32_t f = 0;
    std::uint32_t order = 0;
};

// The top of the heap is the entry A* takes next.
struct TakenLater {
    // std::priority_queue puts on top the entry no other entry beats, so returning true means a is
    // taken after b. The least f is taken first, then the larger g, then the earlier push.
    // Example: (f 5, g 3) against (f 5, g 4) pops the g 4 entry first.
    bool operator()(const Entry &a, const Entry &b) const
    {
        if (a.f != b.f)
            return a.f > b.f;
        if (a.g != b.g)
            return a.g < b.g;
        return a.order > b.order;
    }
};

// Breadth-first: first in, first out; no entry ever goes stale.
class Fifo {
public:
    // Popped entries stay in the vector and only head_ moves, so memory grows with the total
    // number of pushes. Run checks Empty before each Pop.
    void Push(const Entry &entry) { entries_.push_back(entry); }
    bool Empty() const { return head_ == entries_.size(); }
    Entry Pop() { return entries_[head_++]; }

private:
    std::vector<Entry> entries_;
    std::size_t head_ = 0;
};

class Heap {
public:
    void Push(const Entry &entry) { heap_.push(entry); }
    bool Empty() const { return heap_.empty(); }
    Entry Pop()
    {
        const Entry entry = heap_.top();
        heap_.pop();
        return entry;
    }

private:
    std::priority_queue<Entry, std::vector<Entry>, TakenLater> heap_;
};

class Search {
public:
    // The area is clamped to the maze and to at least 0. An empty or negative area gives an empty
    // state_, where Contains is always false. Every stepInto_ starts at NoStep, and g_ is
    // allocated only for A*.
    Search(const MazeGrid &grid, const PathSearch &search, bool estimate)
        : grid_(grid), goal_{search.GoalX, search.GoalY}, estimate_(estimate),
          columns_(std::max(0, std::min(search.Area.Columns, grid.MazeSizeX))),
          rows_(std::max(0, std::min(search.Area.Rows, grid.MazeSizeY))),
          state_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Unreached),
          stepInto_(state_.size(), NoStep)
    {
        if (estimate_)
            g_.assign(state_.size(), 0);
    }

    template <typename Queue, bool Recording>
    bool Run(CellXY start, Queue &queue, SearchRecord *record);

    // Start first, goal last.
    std::vector<CellXY> RouteTo(CellXY start) const;

private:
    // The int64 arguments let a neighbour of a cell at the int32 limit be tested without overflow.
    // Index multiplies in 64 bits for the same reason.
    bool Contains(std::int64_t x, std::int64_t y) const { return x >= 0 && x < columns_ && y >= 0 && y < rows_; }
    std::size_t Index(std::int64_t x, std::int64_t y) const { return static_cast<std::size_t>(y * columns_ + x); }
    CellXY CellOf(std::int32_t index) const { return {index % columns_, index / columns_}; }
    std::int32_t H(std::int64_t x, std::int64_t y) const
    {
        // Manhattan distance to the goal. Example: (2,3) to goal (5,1) gives 3 + 2 = 5.
        return estimate_ ? static_cast<std::int32_t>(std::abs(x - goal_.x) + std::abs(y - goal_.y)) : 0;
    }
    // Undoes the stored step into the cell. RouteTo stops at the start and AddTake passes only
    // popped cells, so the start's NoStep is never followed.
    CellXY ParentOf(CellXY cell) const
    {
        const std::uint8_t d = stepInto_[Index(cell.x, cell.y)];
        return {cell.x - DirX[d], cell.y - DirY[d]};
    }
    Refusal RefusalAt(std::int64_t x, std::int64_t y) const;

    template <typename Queue, bool Recording>
    void QueueNeighbours(CellXY from, std::int32_t g, Queue &queue, SearchRecord *record);

    const MazeGrid &grid_;
    CellXY goal_;
    bool estimate_;
    std::int32_t columns_;
    std::int32_t rows_;
    std::vector<std::uint8_t> state_;
    std::vector<std::uint8_t> stepInto_;
    // A*'s best g of each waiting or taken cell.
    std::vector<std::int32_t> g_;
    std::uint32_t order_ = 0;
    std::int32_t waiting_ = 0;
};

// Used only for recording, and it repeats the checks QueueNeighbours made. An open cell that was
// refused is either Taken (Visited) or Waiting with no shorter way (Queued).
Refusal Search::RefusalAt(std::int64_t x, std::int64_t y) const
{
    if (!Contains(x, y))
        return Refusal::Outside;
    const std::int32_t code = grid_.MazeCells(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    if (code == CellWall)
        return Refusal::Wall;
    if (code != CellPathway)
        return Refusal::Blocked;
    return state_[Index(x, y)] == Taken ? Refusal::Visited : Refusal::Queued;
}

template <typename Queue, bool Recording>
void Search::QueueNeighbours(CellXY from, std::int32_t g, Queue &queue, SearchRecord *record)
{
    for (std::size_t d = 0; d < DirX.size(); ++d) {
        const std::int64_t nx = std::int64_t{from.x} + DirX[d];
        const std::int64_t ny = std::int64_t{from.y} + DirY[d];
        const bool open = Contains(nx, ny) && grid_.MazeCells(static_cast<std::int32_t>(nx),
                                                              static_cast<std::int32_t>(ny)) == CellPathway;
        // A closed or outside cell counts as Taken, so it falls into the refusal branch without
        // reading state_.
        const std::size_t index = open ? Index(nx, ny) : 0;
        const std::uint8_t state = open ? state_[index] : Taken;
        // Only A* can find a shorter way. Example: a waiting cell with g_ 7 reached from g 5 gets
        // 6, which is less than 7, so it is pushed again and its older entry goes stale.
        const bool shorter = state == Waiting && estimate_ && g + 1 < g_[index];
        if (!open || state == Taken || (state == Waiting && !shorter)) {
            if constexpr (Recording)
                record->AddRefusal(from, d, RefusalAt(nx, ny));
            continue;
        }
        // waiting_ counts cells, not entries, so a requeue does not raise it.
        if (state == Unreached)
            ++waiting_;
        state_[index] = Waiting;
        stepInto_[index] = static_cast<std::uint8_t>(d);
        if (estimate_)
            g_[index] = g + 1;
        queue.Push({static_cast<std::int32_t>(index), g + 1, g + 1 + H(nx, ny), order_++});
        if constexpr (Recording)
            record->AddQueue(from, d, g + 1, shorter);
    }
    // Noted once all four neighbours are in, so queuedAtMost is the peak after each expansion.
    if constexpr (Recording)
        record->NoteWaiting(waiting_);
}

template <typename Queue, bool Recording>
bool Search::Run(CellXY start, Queue &queue, SearchRecord *record)
{
    // The start is taken first; it may lie outside the area, where it has no entry.
    if constexpr (Recording)
        record->AddTake(start, start, 0);
    // When start equals goal, the search returns before anything is queued.
    if (start == goal_)
        return true;
    // A start outside the area gets no state. Its neighbours may still be queued, but it cannot be
    // reached again because outside cells are refused.
    if (Contains(start.x, start.y))
        state_[Index(start.x, start.y)] = Taken;
    QueueNeighbours<Queue, Recording>(start, 0, queue, record);
    while (!queue.Empty()) {
        const Entry entry = queue.Pop();
        std::uint8_t &state = state_[static_cast<std::size_t>(entry.index)];
        // Stale entries are skipped: a cell already taken, or an A* entry whose g no longer
        // matches g_ after a shorter push. A skip leaves waiting_ alone, since the cell was
        // counted once.
        if (state == Taken || (estimate_ && entry.g != g_[static_cast<std::size_t>(entry.index)]))
            continue;
        state = Taken;
        --waiting_;
        const CellXY cell = CellOf(entry.index);
        if constexpr (Recording)
            record->AddTake(cell, ParentOf(cell), entry.g);
        // The goal is tested when taken, not when queued. A goal outside the area is never taken,
        // so the queue drains and Run returns false.
        if (cell == goal_)
            return true;
        QueueNeighbours<Queue, Recording>(cell, entry.g, queue, record);
    }
    return false;
}

// Follows stepInto_ from the goal back to the start, then reverses the cells so the start comes
// first. Route calls it only after a found search whose start differs from the goal.
std::vector<CellXY> Search::RouteTo(CellXY start) const
{
    std::vector<CellXY> cells{goal_};
    for (CellXY cell = goal_; cell != start;) {
        cell = ParentOf(cell);
        cells.push_back(cell);
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

template <bool Recording>
std::vector<CellXY> Route(const MazeGrid &grid, SearchKind kind, const PathSearch &search, SearchRecord *record)
{
    const CellXY start{search.StartX, search.StartY};
    const bool estimate = kind == SearchKind::AStar;
    // A fresh Search for each call, so no state carries over between searches.
    Search run(grid, search, estimate);
    bool found = false;
    if (estimate) {
        Heap heap;
        found = run.Run<Heap, Recording>(start, heap, record);
    } else {
        Fifo fifo;
        found = run.Run<Fifo, Recording>(start, fifo, record);
    }
    if (!found) {
        if constexpr (Recording)
            record->AddNoRoute(start);
        return {};
    }
    // A start that is the goal gives a one-cell route of length 0.
    std::vector<CellXY> cells = start == CellXY{search.GoalX, search.GoalY} ? std::vector<CellXY>{start}
                                                                            : run.RouteTo(start);
    if constexpr (Recording)
        record->AddTraced(cells);
    return cells;
}

std::vector<CellXY> RouteRecorded(const MazeGrid &grid, SearchKind kind, const PathSearch &search,
                                  SearchRecord *record)
{
    if (record == nullptr)
        return Route<false>(grid, kind, search, nullptr);
    // Counted first where it might not fit, as the depth-first search is.
    const CellXY goal{search.GoalX, search.GoalY};
    // When the area might not fit, the first run only counts. If the search proves too long, that
    // route is returned with the record holding figures alone. Otherwise the record is cleared and
    // the search runs again, keeping its events.
    if (!SearchRecord::SurelyFits(search.Area)) {
        record->CountOnly(search.Area, kind);
        // Goal is set after CountOnly and again after Clear.
        record->Goal = goal;
        std::vector<CellXY> cells = Route<true>(grid, kind, search, record);
        if (record->TooLongToReplay())
            return cells;
    }
    record->Clear(search.Area, kind);
    record->Goal = goal;
    return Route<true>(grid, kind, search, record);
}

// The arrays only grow. An empty route leaves PathLength 0 and entry 0 as the caller wrote it.
void LayOut(const std::vector<CellXY> &cells, PathBuffer &path)
{
    path.PathLength = 0;
    if (cells.empty())
        return;
    if (path.PathX.size() < cells.size()) {
        path.PathX.resize(cells.size());
        path.PathY.resize(cells.size());
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        path.PathX[i] = cells[i].x;
        path.PathY[i] = cells[i].y;
    }
    path.PathLength = static_cast<std::int32_t>(cells.size()) - 1;
}

} // namespace

void FindQueueRoute(const MazeGrid &grid, SearchKind kind, PathSearch &search, PathBuffer &path,
                    UserMessages &messages, SearchRecord *record)
{
    path.Capacity = RouteCapacity(search.Area);
    // Entry 0 is written before searching, so a search without a route still leaves the start at
    // entry 0.
    path.PathX[0] = search.StartX;
    path.PathY[0] = search.StartY;
    const std::vector<CellXY> cells = RouteRecorded(grid, kind, search, record);
    search.PathFound = !cells.empty();
    LayOut(cells, path);
    ReportRoute(search, path, messages);
}

// FindPath takes the grid as mutable, while the queue searches only read it.
void FindRouteBy(SearchKind kind, MazeGrid &grid, PathSearch &search, PathBuffer &path, UserMessages &messages,
                 SearchRecord *record)
{
    if (kind == SearchKind::DepthFirst)
        FindPath(grid, search, path, messages, record);
    else
        FindQueueRoute(grid, kind, search, path, messages, record);
}
