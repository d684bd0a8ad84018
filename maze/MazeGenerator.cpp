// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerator.h"

#include "MazeRandom.h"
#include "MazeText.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

namespace {

// A room that waits to join Prim's tree; only ever seen while the maze is being grown.
constexpr std::int32_t FrontierMark = 2;

// A room by its place among the rooms: cell (2i, 2j).
struct Room {
    std::int32_t i = 0;
    std::int32_t j = 0;
};

// The rooms of a maze and the cell codes that say which have been carved into the tree: wall
// not yet, pathway already. Keeping that state in the grid itself saves a table the size of
// the maze. Rooms go by their coordinates, not a number: dividing a number back into them
// on every step would cost more than the carving.
class Rooms {
public:
    Rooms(CellTable &cells, const std::atomic<bool> *stop)
        : cells_(cells), countX_((cells.SizeX() + 1) / 2), countY_((cells.SizeY() + 1) / 2),
          windowX_(std::min(countX_, MaxSearchX / 2 + 1)), windowY_(std::min(countY_, MaxSearchY / 2 + 1)), stop_(stop)
    {
    }

    // Whether to give up, once asked to: looked at every few thousand steps, so it costs
    // nothing, and true from then on.
    bool Stopped()
    {
        if (!stopped_ && stop_ && (++steps_ & 0xfff) == 0)
            stopped_ = stop_->load(std::memory_order_relaxed);
        return stopped_;
    }

    std::int32_t CountX() const { return countX_; }
    std::int32_t CountY() const { return countY_; }
    std::int32_t WindowX() const { return windowX_; }
    std::int32_t WindowY() const { return windowY_; }
    std::size_t Count() const { return static_cast<std::size_t>(countX_) * static_cast<std::size_t>(countY_); }

    bool InWindow(Room room) const { return room.i < windowX_ && room.j < windowY_; }
    std::int32_t &State(Room room) { return cells_(2 * room.i, 2 * room.j); }

    // The rooms beside this one inside the maze; returns how many were written.
    std::uint32_t Neighbours(Room room, std::array<Room, 4> &out) const
    {
        std::uint32_t count = 0;
        for (std::size_t d = 0; d < DirX.size(); ++d) {
            const Room next{room.i + DirX[d], room.j + DirY[d]};
            if (next.i >= 0 && next.j >= 0 && next.i < countX_ && next.j < countY_)
                out[count++] = next;
        }
        return count;
    }

    // Opens the wall between two neighbouring rooms and takes `to` into the tree.
    void Join(Room from, Room to)
    {
        cells_(from.i + to.i, from.j + to.j) = CellPathway;
        State(to) = CellPathway;
    }

private:
    CellTable &cells_;
    std::int32_t countX_;
    std::int32_t countY_;
    std::int32_t windowX_;
    std::int32_t windowY_;
    const std::atomic<bool> *stop_;
    std::uint32_t steps_ = 0;
    bool stopped_ = false;
};

Room RandomWindowRoom(const Rooms &rooms, SplitMix64 &random)
{
    const auto i = static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(rooms.WindowX())));
    const auto j = static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(rooms.WindowY())));
    return {i, j};
}

// The window's rooms that have a neighbour outside it: where the rest of the maze attaches.
std::vector<Room> WindowEdgeRooms(const Rooms &rooms)
{
    std::vector<Room> edge;
    std::array<Room, 4> around{};
    for (std::int32_t j = 0; j < rooms.WindowY(); ++j) {
        for (std::int32_t i = 0; i < rooms.WindowX(); ++i) {
            const Room room{i, j};
            const std::uint32_t count = rooms.Neighbours(room, around);
            const auto outside = [&](Room n) { return !rooms.InWindow(n); };
            if (std::any_of(around.begin(), around.begin() + count, outside))
                edge.push_back(room);
        }
    }
    return edge;
}

// The recursive backtracker with its stack in a vector: from the room on top, carve into a
// random uncarved neighbour, or step back when there is none.
void CarveDepthFirst(Rooms &rooms, SplitMix64 &random, std::vector<Room> &stack, bool windowOnly)
{
    std::array<Room, 4> around{};
    std::array<Room, 4> open{};
    while (!stack.empty() && !rooms.Stopped()) {
        const Room room = stack.back();
        const std::uint32_t count = rooms.Neighbours(room, around);
        std::uint32_t openCount = 0;
        for (std::uint32_t k = 0; k < count; ++k) {
            if (rooms.State(around[k]) == CellWall && (!windowOnly || rooms.InWindow(around[k])))
                open[openCount++] = around[k];
        }
        if (openCount == 0) {
            stack.pop_back();
            continue;
        }
        const Room next = open[RandomBelow(random, openCount)];
        rooms.Join(room, next);
        stack.push_back(next);
    }
}

// The window's tree first, so it is whole on its own; then the rest grows from one of its
// edge rooms.
void DepthFirst(Rooms &rooms, SplitMix64 &random)
{
    std::vector<Room> stack{RandomWindowRoom(rooms, random)};
    rooms.State(stack.back()) = CellPathway;
    CarveDepthFirst(rooms, random, stack, true);

    stack = WindowEdgeRooms(rooms);
    if (stack.empty())
        return;
    std::swap(stack[RandomBelow(random, static_cast<std::uint32_t>(stack.size()))], stack.back());
    CarveDepthFirst(rooms, random, stack, false);
}

void AddToFrontier(Rooms &rooms, Room room, std::vector<Room> &frontier, bool windowOnly)
{
    std::array<Room, 4> around{};
    const std::uint32_t count = rooms.Neighbours(room, around);
    for (std::uint32_t k = 0; k < count; ++k) {
        if (rooms.State(around[k]) == CellWall && (!windowOnly || rooms.InWindow(around[k]))) {
            rooms.State(around[k]) = FrontierMark;
            frontier.push_back(around[k]);
        }
    }
}

// Randomized Prim: a random room of the frontier joins the tree through a random wall to it.
void GrowPrim(Rooms &rooms, SplitMix64 &random, std::vector<Room> &frontier, bool windowOnly)
{
    std::array<Room, 4> around{};
    std::array<Room, 4> inTree{};
    while (!frontier.empty() && !rooms.Stopped()) {
        const std::uint32_t pick = RandomBelow(random, static_cast<std::uint32_t>(frontier.size()));
        const Room room = frontier[pick];
        frontier[pick] = frontier.back();
        frontier.pop_back();
        const std::uint32_t count = rooms.Neighbours(room, around);
        std::uint32_t treeCount = 0;
        for (std::uint32_t k = 0; k < count; ++k) {
            if (rooms.State(around[k]) == CellPathway)
                inTree[treeCount++] = around[k];
        }
        rooms.Join(inTree[RandomBelow(random, treeCount)], room);
        AddToFrontier(rooms, room, frontier, windowOnly);
    }
}

void Prim(Rooms &rooms, SplitMix64 &random)
{
    const Room first = RandomWindowRoom(rooms, random);
    rooms.State(first) = CellPathway;
    std::vector<Room> frontier;
    AddToFrontier(rooms, first, frontier, true);
    GrowPrim(rooms, random, frontier, true);

    for (const Room room : WindowEdgeRooms(rooms))
        AddToFrontier(rooms, room, frontier, false);
    GrowPrim(rooms, random, frontier, false);
}

// Rooms, inclusive on every side.
struct Chamber {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// Every room and every wall between two rooms opened: one chamber to divide.
void OpenAllRooms(CellTable &cells, const Rooms &rooms)
{
    for (std::int32_t j = 0; j < rooms.CountY(); ++j) {
        for (std::int32_t i = 0; i < rooms.CountX(); ++i) {
            cells(2 * i, 2 * j) = CellPathway;
            if (i + 1 < rooms.CountX())
                cells(2 * i + 1, 2 * j) = CellPathway;
            if (j + 1 < rooms.CountY())
                cells(2 * i, 2 * j + 1) = CellPathway;
        }
    }
}

// A wall across the chamber between room columns `column` and `column` + 1, open at room row `door`.
void WallColumn(CellTable &cells, const Chamber &chamber, std::int32_t column, std::int32_t door)
{
    for (std::int32_t j = chamber.top; j <= chamber.bottom; ++j) {
        if (j != door)
            cells(2 * column + 1, 2 * j) = CellWall;
    }
}

// A wall across the chamber between room rows `row` and `row` + 1, open at room column `door`.
void WallRow(CellTable &cells, const Chamber &chamber, std::int32_t row, std::int32_t door)
{
    for (std::int32_t i = chamber.left; i <= chamber.right; ++i) {
        if (i != door)
            cells(2 * i, 2 * row + 1) = CellWall;
    }
}

std::int32_t RandomIn(SplitMix64 &random, std::int32_t first, std::int32_t last)
{
    return first + static_cast<std::int32_t>(RandomBelow(random, static_cast<std::uint32_t>(last - first + 1)));
}

// Splits chambers until each is one room wide or high, across the longer side.
void DivideChambers(CellTable &cells, Rooms &rooms, SplitMix64 &random, std::vector<Chamber> &chambers)
{
    while (!chambers.empty() && !rooms.Stopped()) {
        const Chamber c = chambers.back();
        chambers.pop_back();
        const std::int32_t width = c.right - c.left + 1;
        const std::int32_t height = c.bottom - c.top + 1;
        if (width == 1 || height == 1)
            continue;
        if (width > height || (width == height && RandomBelow(random, 2) == 0)) {
            const std::int32_t column = RandomIn(random, c.left, c.right - 1);
            WallColumn(cells, c, column, RandomIn(random, c.top, c.bottom));
            chambers.push_back({c.left, c.top, column, c.bottom});
            chambers.push_back({column + 1, c.top, c.right, c.bottom});
        } else {
            const std::int32_t row = RandomIn(random, c.top, c.bottom - 1);
            WallRow(cells, c, row, RandomIn(random, c.left, c.right));
            chambers.push_back({c.left, c.top, c.right, row});
            chambers.push_back({c.left, row + 1, c.right, c.bottom});
        }
    }
}

// The window becomes a chamber of its own first, with one door below it and one to its right,
// so dividing the chambers can never cut the window apart.
void Division(CellTable &cells, Rooms &rooms, SplitMix64 &random)
{
    OpenAllRooms(cells, rooms);
    std::vector<Chamber> chambers;
    Chamber window{0, 0, rooms.CountX() - 1, rooms.CountY() - 1};
    if (rooms.CountY() > rooms.WindowY()) {
        WallRow(cells, window, rooms.WindowY() - 1, RandomIn(random, window.left, window.right));
        chambers.push_back({window.left, rooms.WindowY(), window.right, window.bottom});
        window.bottom = rooms.WindowY() - 1;
    }
    if (rooms.CountX() > rooms.WindowX()) {
        WallColumn(cells, window, rooms.WindowX() - 1, RandomIn(random, window.top, window.bottom));
        chambers.push_back({rooms.WindowX(), window.top, window.right, window.bottom});
        window.right = rooms.WindowX() - 1;
    }
    chambers.push_back(window);
    DivideChambers(cells, rooms, random, chambers);
}

// Opens the given percentage of the walls left between two rooms, chosen by a partial
// Fisher-Yates shuffle. Walls go by their cell number, four bytes each: there are about as
// many as rooms, and only the opened ones need dividing back into a column and a row.
void OpenWalls(CellTable &cells, Rooms &rooms, SplitMix64 &random, std::int32_t percent)
{
    if (percent == 0 || rooms.Stopped())
        return;
    const auto sizeX = static_cast<std::uint32_t>(cells.SizeX());
    std::vector<std::uint32_t> walls;
    walls.reserve(rooms.Count());
    for (std::int32_t y = 0; y < cells.SizeY(); y += 2) {
        for (std::int32_t x = 0; x < cells.SizeX(); x += 2) {
            if (x + 2 < cells.SizeX() && cells(x + 1, y) == CellWall)
                walls.push_back(static_cast<std::uint32_t>(y) * sizeX + static_cast<std::uint32_t>(x + 1));
            if (y + 2 < cells.SizeY() && cells(x, y + 1) == CellWall)
                walls.push_back(static_cast<std::uint32_t>(y + 1) * sizeX + static_cast<std::uint32_t>(x));
        }
    }
    const auto total = static_cast<std::uint64_t>(walls.size());
    const auto opened = static_cast<std::uint32_t>((total * static_cast<std::uint64_t>(percent) + 50) / 100);
    for (std::uint32_t n = 0; n < opened && !rooms.Stopped(); ++n) {
        const std::uint32_t pick = n + RandomBelow(random, static_cast<std::uint32_t>(total) - n);
        std::swap(walls[n], walls[pick]);
        cells(static_cast<std::int32_t>(walls[n] % sizeX), static_cast<std::int32_t>(walls[n] / sizeX)) = CellPathway;
    }
}

} // namespace

bool CanGenerate(const GeneratorSettings &settings)
{
    const bool knownAlgorithm = settings.Algorithm == MazeAlgorithm::DepthFirst
                                || settings.Algorithm == MazeAlgorithm::Prim
                                || settings.Algorithm == MazeAlgorithm::Division;
    return knownAlgorithm && settings.SizeX >= 1 && settings.SizeY >= 1
           && static_cast<long long>(settings.SizeX) * settings.SizeY <= MaxMazeCells && settings.Openings >= 0
           && settings.Openings <= 100;
}

bool GenerateMaze(MazeGrid &grid, const GeneratorSettings &settings)
{
    return GenerateMaze(grid, settings, nullptr);
}

bool GenerateMaze(MazeGrid &grid, const GeneratorSettings &settings, const std::atomic<bool> *stop)
{
    if (!CanGenerate(settings))
        return false;
    grid.ResizeMaze(settings.SizeX, settings.SizeY);
    grid.MazeCells.Fill(CellWall);
    Rooms rooms(grid.MazeCells, stop);
    SplitMix64 random(settings.Seed);
    switch (settings.Algorithm) {
    case MazeAlgorithm::DepthFirst:
        DepthFirst(rooms, random);
        break;
    case MazeAlgorithm::Prim:
        Prim(rooms, random);
        break;
    case MazeAlgorithm::Division:
        Division(grid.MazeCells, rooms, random);
        break;
    }
    OpenWalls(grid.MazeCells, rooms, random, settings.Openings);
    return !rooms.Stopped();
}
