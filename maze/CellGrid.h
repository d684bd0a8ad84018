// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A table of small values, one a cell, sized at run time and addressed as [x][y] or (x, y).
// Rows lie contiguous, as in the maze's own table, so that copying from it runs straight
// through memory. Indices are not checked.
template <typename T>
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(std::int32_t columns, std::int32_t rows, T value = T{})
        : columns_(columns), rows_(rows),
          cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), value)
    {
    }
    CellGrid(const CellGrid &) = default;
    CellGrid &operator=(const CellGrid &) = default;
    // A moved-from grid is empty, 0 x 0, so its sizes and cells still agree.
    CellGrid(CellGrid &&other) noexcept
        : columns_(std::exchange(other.columns_, 0)), rows_(std::exchange(other.rows_, 0)),
          cells_(std::move(other.cells_))
    {
    }
    CellGrid &operator=(CellGrid &&other) noexcept
    {
        columns_ = std::exchange(other.columns_, 0);
        rows_ = std::exchange(other.rows_, 0);
        cells_ = std::move(other.cells_);
        return *this;
    }

    std::int32_t Columns() const { return columns_; }
    std::int32_t Rows() const { return rows_; }
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }

    T &operator()(std::int32_t x, std::int32_t y) { return cells_[Index(x, y)]; }
    T operator()(std::int32_t x, std::int32_t y) const { return cells_[Index(x, y)]; }
    // Row y, Columns() entries.
    T *Row(std::int32_t y) { return cells_.data() + Index(0, y); }
    const T *Row(std::int32_t y) const { return cells_.data() + Index(0, y); }

    // Column x, so that grid[x][y] reads like the fixed tables it replaces.
    template <typename Cell>
    class Column {
    public:
        Column(Cell *first, std::int32_t columns) : first_(first), columns_(columns) {}
        Cell &operator[](std::int32_t y) const
        {
            return first_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_)];
        }

    private:
        Cell *first_;
        std::int32_t columns_;
    };
    Column<T> operator[](std::int32_t x) { return {cells_.data() + x, columns_}; }
    Column<const T> operator[](std::int32_t x) const { return {cells_.data() + x, columns_}; }

    void Fill(T value) { cells_.assign(cells_.size(), value); }
    // Gives the grid the size with every cell `value`; keeps the memory when the size is the same.
    void Reset(std::int32_t columns, std::int32_t rows, T value = T{})
    {
        columns_ = columns;
        rows_ = rows;
        cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), value);
    }

    friend bool operator==(const CellGrid &, const CellGrid &) = default;

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
    }

    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    std::vector<T> cells_;
};
