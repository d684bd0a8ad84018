// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::size_t MaxField = 12; // "-2147483648,"

char *WriteField(char *out, std::int32_t value)
{
    if (value == CellPathway || value == CellWall)
        *out++ = static_cast<char>('0' + value);
    else
        out = std::to_chars(out, out + MaxField - 1, value).ptr;
    *out++ = ',';
    return out;
}

} // namespace

MazeTextWriter::MazeTextWriter(const MazeGrid &grid) : grid_(grid)
{
    // A small maze needs no more room than its whole text.
    const auto sizeX = static_cast<std::uint64_t>(std::max(grid.MazeSizeX, 0));
    const auto sizeY = static_cast<std::uint64_t>(std::max(grid.MazeSizeY, 0));
    const std::uint64_t whole = std::min<std::uint64_t>(sizeX * MaxField + 2, PieceBytes) * sizeY;
    piece_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(whole, PieceBytes)) + MaxField * 2 + 2);
}

std::string_view MazeTextWriter::Next()
{
    char *const begin = piece_.data();
    char *out = begin;
    if (!headerWritten_) {
        headerWritten_ = true;
        out = WriteField(out, grid_.MazeSizeX);
        out = WriteField(out, grid_.MazeSizeY);
        *out++ = '\r';
        *out++ = '\n';
    }
    // Whole fields up to the piece's size; a row may end in one piece and go on in the next.
    const char *const full = begin + (piece_.size() - MaxField * 2 - 2);
    while (row_ < grid_.MazeSizeY && out < full) {
        const std::int32_t *row = grid_.MazeCells.Row(row_);
        const std::int32_t room = static_cast<std::int32_t>(std::min<std::ptrdiff_t>(
            (full - out) / static_cast<std::ptrdiff_t>(MaxField) + 1, grid_.MazeSizeX - column_));
        for (const std::int32_t stop = column_ + room; column_ < stop; ++column_)
            out = WriteField(out, row[column_]);
        if (column_ == grid_.MazeSizeX) {
            *out++ = '\r';
            *out++ = '\n';
            column_ = 0;
            ++row_;
        }
    }
    return std::string_view(begin, static_cast<std::size_t>(out - begin));
}
