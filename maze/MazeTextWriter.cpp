// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeTextWriter.h"

#include "MazeTextWords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace {

using namespace MazeTextWords;

// The room a field may take, "-2147483648,"; a field is written with whole words, but none
// beyond this room.
constexpr std::size_t MaxField = 12;

// "0," to "99,", each padded to four bytes: the fields of nearly every file.
constexpr auto SmallFields = [] {
    std::array<std::array<char, 4>, 100> fields{};
    for (int value = 0; value < 100; ++value) {
        std::array<char, 4> &field = fields[static_cast<std::size_t>(value)];
        std::size_t i = 0;
        if (value >= 10)
            field[i++] = static_cast<char>('0' + value / 10);
        field[i++] = static_cast<char>('0' + value % 10);
        field[i] = ',';
    }
    return fields;
}();

char *WriteSmallField(char *out, std::uint32_t value)
{
    std::memcpy(out, SmallFields[value].data(), 4);
    return out + (value < 10 ? 2 : 3);
}

// The digits of a magnitude of 100 or more, by words.
char *WriteLargeMagnitude(char *out, std::uint32_t magnitude)
{
    if (magnitude < 100'000'000) {
        const std::uint64_t digits = EightDigits(magnitude);
        const int leadingZeros = std::countr_zero(digits) / 8;
        StoreWord(out, (digits + EveryByte('0')) >> (8 * leadingZeros));
        return out + (8 - leadingZeros);
    }
    const std::uint32_t high = magnitude / 100'000'000;
    std::memcpy(out, SmallFields[high].data(), 2);
    out += high < 10 ? 1 : 2;
    StoreWord(out, EightDigits(magnitude % 100'000'000) + EveryByte('0'));
    return out + 8;
}

char *WriteField(char *out, std::int32_t value)
{
    if (static_cast<std::uint32_t>(value) < 100)
        return WriteSmallField(out, static_cast<std::uint32_t>(value));
    if constexpr (!WordsWork) {
        out = std::to_chars(out, out + MaxField - 1, value).ptr;
        *out++ = ',';
        return out;
    }
    *out = '-';
    out += value < 0;
    // The magnitude of -2147483648 is 2147483648, which only the unsigned type holds.
    const auto magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    if (magnitude < 100)
        return WriteSmallField(out, magnitude);
    out = WriteLargeMagnitude(out, magnitude);
    *out++ = ',';
    return out;
}

// Fields from `column` up to `stop`, four one-digit ones at a time where they come.
char *WriteFields(char *out, const std::int32_t *row, std::int32_t column, std::int32_t stop)
{
    if constexpr (WordsWork) {
        for (; stop - column >= 4; column += 4) {
            const std::int32_t *const codes = row + column;
            const auto below10 = [](std::int32_t code) { return static_cast<std::uint32_t>(code) < 10; };
            if (!(below10(codes[0]) && below10(codes[1]) && below10(codes[2]) && below10(codes[3])))
                break;
            StoreWord(out, FourOneDigitFields(codes));
            out += 8;
        }
    }
    for (; column < stop; ++column)
        out = WriteField(out, row[column]);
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
        out = WriteFields(out, row, column_, column_ + room);
        column_ += room;
        if (column_ == grid_.MazeSizeX) {
            *out++ = '\r';
            *out++ = '\n';
            column_ = 0;
            ++row_;
        }
    }
    return std::string_view(begin, static_cast<std::size_t>(out - begin));
}
