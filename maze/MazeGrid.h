// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CellGrid.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

constexpr std::int32_t CellPathway = 0;
constexpr std::int32_t CellWall = 1;
constexpr std::int32_t CellVisited = -1;

// The search window, the area searched unless another is chosen: 21 columns and 14 rows.
constexpr std::int32_t DefaultSearchColumns = 21;
constexpr std::int32_t DefaultSearchRows = 14;
// The last column and row of the search window.
constexpr std::int32_t MaxSearchX = DefaultSearchColumns - 1; // 20
constexpr std::int32_t MaxSearchY = DefaultSearchRows - 1;    // 13

// Left, up, right, down; y grows downward.
constexpr std::array<std::int32_t, 4> DirX = {-1, 0, 1, 0};
constexpr std::array<std::int32_t, 4> DirY = {0, -1, 0, 1};

constexpr std::int32_t StartupMazeSize = 32;

// A table of cell codes addressed as [x][y]. Rows lie contiguous in memory because a file
// line is a row; that keeps reading and writing files linear.
class CellTable {
public:
    CellTable() = default;
    // sizeX x sizeY cells, all 0. The memory comes zeroed from the system, so cells never
    // written cost nothing: a load writes each cell once instead of clearing it first.
    CellTable(std::int32_t sizeX, std::int32_t sizeY);
    CellTable(const CellTable &other);
    CellTable &operator=(const CellTable &other);
    // A moved-from table is empty, 0 x 0, so its sizes and cells still agree.
    CellTable(CellTable &&other) noexcept;
    CellTable &operator=(CellTable &&other) noexcept;

    void Resize(std::int32_t sizeX, std::int32_t sizeY);
    // A table of the new size holding this one's cells where both have them, 0 elsewhere.
    CellTable Resized(std::int32_t sizeX, std::int32_t sizeY) const;
    void Fill(std::int32_t value);

    std::int32_t SizeX() const { return sizeX_; }
    std::int32_t SizeY() const { return sizeY_; }
    std::size_t CellCount() const { return static_cast<std::size_t>(sizeX_) * static_cast<std::size_t>(sizeY_); }
    std::int32_t &operator()(std::int32_t x, std::int32_t y) { return cells_[Index(x, y)]; }
    std::int32_t operator()(std::int32_t x, std::int32_t y) const { return cells_[Index(x, y)]; }
    // Row y, MazeSizeX entries.
    std::int32_t *Row(std::int32_t y) { return cells_.get() + Index(0, y); }
    const std::int32_t *Row(std::int32_t y) const { return cells_.get() + Index(0, y); }

private:
    struct Free {
        void operator()(std::int32_t *cells) const { std::free(cells); }
    };

    std::size_t Index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(sizeX_) + static_cast<std::size_t>(x);
    }

    std::int32_t sizeX_ = 0;
    std::int32_t sizeY_ = 0;
    std::unique_ptr<std::int32_t[], Free> cells_;
};

struct CellXY {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const CellXY &, const CellXY &) = default;
};

// The part of the maze a search may enter: Columns x Rows cells from the top-left cell. It may
// reach beyond the maze; the cells there are never entered.
struct SearchArea {
    std::int32_t Columns = DefaultSearchColumns;
    std::int32_t Rows = DefaultSearchRows;

    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < Columns && y < Rows; }
    std::size_t CellCount() const { return static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows); }
    friend bool operator==(const SearchArea &, const SearchArea &) = default;
};

// The search's working copy of the area: a cell's code while it fits in a byte (codes beyond
// that are held as the nearest that fits, still neither 0 nor -1), CellVisited once entered.
using SearchTable = CellGrid<std::int8_t>;

struct MazeGrid {
    // The start-up maze: 32 x 32 pathway cells, so the sizes and the table always agree.
    MazeGrid() { NewMaze(); }

    std::int32_t MazeSizeX = StartupMazeSize;
    std::int32_t MazeSizeY = StartupMazeSize;
    CellTable MazeCells;
    // The search's working copy. It covers only the search area, the one part of the maze the
    // search can read or mark, so a search of the window costs the same on any maze size.
    SearchTable SearchCells{DefaultSearchColumns, DefaultSearchRows};

    // Gives the tables the current sizes and clears every cell to pathway.
    void NewMaze();
    // Sets the sizes; cells in both the old and the new size keep their values, new ones are 0.
    void ResizeMaze(std::int32_t sizeX, std::int32_t sizeY);
    // Flips (x, y) between wall and pathway; any code but 1 becomes a wall. x, y >= 0.
    void ToggleCell(std::int32_t x, std::int32_t y);
    // Inside the maze and pathway: may be chosen as start or destination. x, y >= 0.
    bool IsSelectable(std::int32_t x, std::int32_t y) const;
    bool Contains(std::int32_t x, std::int32_t y) const;
};

// The whole maze as a search area.
SearchArea WholeMazeArea(const MazeGrid &grid);
