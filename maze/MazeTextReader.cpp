// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeTextReader.h"

#include "MazeText.h"
#include "MazeTextWords.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

// A plain loop: find_first_of tests every byte against its set, and one memchr per break
// character would scan the rest of the piece for a character the file never uses.
const char *FindBreak(const char *p, const char *end)
{
    while (p != end && !IsBreak(*p))
        ++p;
    return p;
}

// Enough of the header line to quote 40 characters of it, however they are encoded.
constexpr std::size_t KeptHeaderBytes = 256;

using namespace MazeTextWords;

// What one field read a word at a time may span: a sign, ten digits and the comma.
constexpr std::ptrdiff_t FieldWordBytes = 12;

// The field at p with its comma, if it is plain: an optional minus, 1 to 10 digits and a
// value in range. Returns the byte after the comma, or null for anything else, which the
// byte-by-byte path then reads with its messages. FieldWordBytes must be readable at p.
const char *TakePlainField(const char *p, std::int32_t &value)
{
    // Branches, not arithmetic, for the sign and the ninth and tenth digits: predicted, they
    // keep the next field's start from waiting for this one's bytes.
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    const std::uint64_t word = LoadWord(p);
    const int count = LeadingDigits(word);
    if (count == 0)
        return nullptr;
    std::uint64_t magnitude = DigitsValue(word, count);
    p += count;
    if (count == 8) {
        for (int more = 0; more < 2 && IsDigit(*p); ++more)
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    if (*p != ',' || magnitude > std::uint64_t{std::numeric_limits<std::int32_t>::max()} + negative)
        return nullptr;
    value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
    return p + 1;
}

// Takes the row's plain fields while a whole one is surely in the piece: one-digit fields four
// at a time where they come, two-digit ones by bytes, longer ones by words. Stops at the first
// field that is not plain, at the row's end or near the piece's.
const char *TakeFieldsByWords(const char *p, const char *end, std::int32_t *row, std::int32_t &column,
                              std::int32_t sizeX)
{
    const char *const last = end - std::min(end - p, FieldWordBytes);
    while (column < sizeX && p < last) {
        // Branches for the short fields: predicted, they tell where the next field starts
        // before this one's bytes are read.
        if (IsDigit(p[0]) && p[1] == ',') {
            const std::uint64_t word = LoadWord(p);
            if (sizeX - column >= 4 && IsFourOneDigitFields(word)) {
                for (int k = 0; k < 4; ++k)
                    row[column + k] = OneDigit(word, k);
                column += 4;
                p += 8;
            } else {
                row[column++] = p[0] - '0';
                p += 2;
            }
            continue;
        }
        if (IsDigit(p[0]) && IsDigit(p[1]) && p[2] == ',') {
            row[column++] = (p[0] - '0') * 10 + (p[1] - '0');
            p += 3;
            continue;
        }
        const char *const next = TakePlainField(p, row[column]);
        if (next == nullptr)
            break;
        ++column;
        p = next;
    }
    return p;
}

} // namespace

bool MazeTextReader::Field::Take(char c)
{
    if (state_ == State::Bad)
        return false;
    if (IsDigit(c)) {
        // Past the largest magnitude a 32-bit value has, only that fact counts.
        magnitude_ = std::min<std::int64_t>(magnitude_ * 10 + (c - '0'), std::int64_t{1} << 32);
        state_ = State::Digits;
    } else if (state_ == State::Empty && (c == '+' || c == '-')) {
        negative_ = c == '-';
        state_ = State::Sign;
    } else {
        state_ = State::Bad;
    }
    return state_ != State::Bad;
}

bool MazeTextReader::Field::Value(std::int32_t &value) const
{
    if (state_ != State::Digits)
        return false;
    const std::int64_t signedValue = negative_ ? -magnitude_ : magnitude_;
    if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

MazeTextReader::MazeTextReader(MazeGrid &grid, UserMessages &messages, CellTable spare)
    : grid_(grid), messages_(messages), spare_(std::move(spare))
{
}

bool MazeTextReader::Feed(std::string_view piece)
{
    const char *p = piece.data();
    const char *const end = p + piece.size();
    sawBytes_ |= p != end;
    while (p != end && stage_ != Stage::Refused) {
        // The LF of a CR LF that was split between two pieces.
        if (std::exchange(pendingCR_, false) && *p == '\n') {
            ++p;
            continue;
        }
        switch (stage_) {
        case Stage::Header:
            p = TakeHeader(p, end);
            break;
        case Stage::Rows:
            p = TakeRow(p, end);
            break;
        default:
            p = TakeTrailing(p, end);
            break;
        }
    }
    return stage_ != Stage::Refused;
}

void MazeTextReader::EndLine(char breakChar)
{
    ++lineBreaks_;
    lineHasBytes_ = false;
    pendingCR_ = breakChar == '\r';
}

const char *MazeTextReader::TakeHeader(const char *p, const char *end)
{
    for (; p != end; ++p) {
        const char c = *p;
        if (IsBreak(c)) {
            EndLine(c);
            EndHeaderLine();
            return p + 1;
        }
        lineHasBytes_ = true;
        if (headerStart_.size() < KeptHeaderBytes)
            headerStart_ += c;
        if (headerDone_)
            continue; // the rest of the header line is ignored
        if (c == ',') {
            std::int32_t value = 0;
            headerBad_ |= !field_.Value(value);
            if (!headerBad_) {
                (headerField_ == 0 ? sizeX_ : sizeY_) = value;
                field_.Reset();
                if (++headerField_ == 2) {
                    headerDone_ = true;
                    AcceptHeader();
                    if (stage_ == Stage::Refused)
                        return end;
                }
            }
        } else {
            headerBad_ |= !field_.Take(c);
        }
        // A bad header is refused as soon as enough of it is here to be quoted.
        if (headerBad_ && headerStart_.size() >= KeptHeaderBytes) {
            EndHeaderLine();
            return end;
        }
    }
    return p;
}

void MazeTextReader::EndHeaderLine()
{
    if (headerDone_) {
        stage_ = sizeY_ > 0 ? Stage::Rows : Stage::Trailing;
        return;
    }
    // The line ended, or was given up, before both sizes had their commas.
    const std::string quoted = QuotedFileText(headerStart_);
    Refuse({MessageId::BadHeader,
            {quoted},
            "Error: the maze file's first line must hold the maze size as two integers, \"columns,rows,\", but it "
            "reads " + quoted + "."});
}

void MazeTextReader::AcceptHeader()
{
    const long long cells = static_cast<long long>(sizeX_) * sizeY_;
    if (sizeX_ < 0 || sizeY_ < 0 || cells > MaxMazeCells) {
        const std::string columns = std::to_string(sizeX_);
        const std::string rows = std::to_string(sizeY_);
        const std::string limit = std::to_string(MaxMazeCells);
        Refuse({MessageId::BadSize,
                {columns, rows, limit},
                "Error: a maze of " + columns + " x " + rows
                    + " cells cannot be loaded. Sizes must not be negative, and a maze may hold at most " + limit
                    + " cells (4096 x 4096)."});
        return;
    }
    // Every row but the last needs at least its line break.
    if (expectedBytes_ >= 0 && sizeY_ > expectedBytes_) {
        Refuse({MessageId::RowCount, {}, std::string(CorruptedRowCountMessage)});
        return;
    }
    cellsZeroed_ = spare_.SizeX() != sizeX_ || spare_.SizeY() != sizeY_;
    cells_ = cellsZeroed_ ? CellTable(sizeX_, sizeY_) : std::move(spare_);
    spare_ = CellTable();
}

void MazeTextReader::Refuse(const UserMessage &message)
{
    messages_.ShowMessage(message);
    stage_ = Stage::Refused;
    cells_ = CellTable();
}

const char *MazeTextReader::TakeRow(const char *p, const char *end)
{
    if (rowBad_ || column_ == sizeX_) {
        // Past the row's fields, or past its bad one: only the line's end matters.
        const char *lineEnd = FindBreak(p, end);
        lineHasBytes_ |= lineEnd != p;
        if (lineEnd == end)
            return end;
        EndLine(*lineEnd);
        EndRow();
        return lineEnd + 1;
    }

    std::int32_t *const row = cells_.Row(row_);
    if (field_.IsEmpty()) {
        // Locals: the row is int32_t too, so members could not stay in registers.
        const char *const first = p;
        std::int32_t column = column_;
        const std::int32_t sizeX = sizeX_;
        if constexpr (MazeTextWords::WordsWork)
            p = TakeFieldsByWords(p, end, row, column, sizeX);
        // Nearly every field of a real maze is one digit and a comma.
        while (column < sizeX && end - p >= 2 && IsDigit(p[0]) && p[1] == ',') {
            row[column++] = p[0] - '0';
            p += 2;
        }
        column_ = column;
        lineHasBytes_ |= p != first;
        if (column == sizeX)
            return p;
    }
    for (; p != end; ++p) {
        const char c = *p;
        if (IsBreak(c)) {
            // The line ends inside the row's fields: this one is empty or lacks its comma.
            MarkRowBad();
            EndLine(c);
            EndRow();
            return p + 1;
        }
        lineHasBytes_ = true;
        if (c == ',') {
            if (field_.Value(row[column_])) {
                field_.Reset();
                ++column_;
            } else {
                MarkRowBad();
            }
            return p + 1;
        }
        if (!field_.Take(c)) {
            MarkRowBad();
            return p + 1;
        }
    }
    return p;
}

void MazeTextReader::MarkRowBad()
{
    ++badRows_;
    rowBad_ = true;
    // The row's cells from the bad field on keep what they held before the load, or are 0
    // where the maze was smaller.
    std::int32_t *const row = cells_.Row(row_);
    std::int32_t kept = column_;
    if (row_ < grid_.MazeSizeY && column_ < grid_.MazeSizeX) {
        kept = std::min(sizeX_, grid_.MazeSizeX);
        std::copy(grid_.MazeCells.Row(row_) + column_, grid_.MazeCells.Row(row_) + kept, row + column_);
    }
    if (!cellsZeroed_)
        std::fill(row + kept, row + sizeX_, CellPathway);
}

void MazeTextReader::EndRow()
{
    ++row_;
    column_ = 0;
    rowBad_ = false;
    field_.Reset();
    if (row_ == sizeY_)
        stage_ = Stage::Trailing;
}

const char *MazeTextReader::TakeTrailing(const char *p, const char *end)
{
    // Every row is in; one more byte means one more line than the header has rows.
    if (p != end) {
        Refuse({MessageId::RowCount, {}, std::string(CorruptedRowCountMessage)});
        return end;
    }
    return p;
}

bool MazeTextReader::Finish()
{
    if (stage_ == Stage::Refused)
        return false;
    if (!sawBytes_) {
        Refuse({MessageId::EmptyFile, {}, "Error: the maze file is empty; its first line must hold the maze size."});
        return false;
    }
    if (stage_ == Stage::Header) {
        EndHeaderLine();
        if (stage_ == Stage::Refused)
            return false;
    }
    if (stage_ == Stage::Rows && lineHasBytes_) {
        if (!rowBad_ && column_ < sizeX_)
            MarkRowBad();
        EndRow();
    }
    const std::int64_t lines = lineBreaks_ + (lineHasBytes_ ? 1 : 0);
    if (lines - 1 != sizeY_) {
        Refuse({MessageId::RowCount, {}, std::string(CorruptedRowCountMessage)});
        return false;
    }

    replaced_ = std::move(grid_.MazeCells);
    grid_.MazeCells = std::move(cells_);
    grid_.MazeSizeX = sizeX_;
    grid_.MazeSizeY = sizeY_;
    stage_ = Stage::Refused; // done: nothing more is taken
    if (badRows_ > 0)
        messages_.ShowMessage(UserMessage{MessageId::BadRows, {std::to_string(badRows_)}, BadRowsMessage(badRows_)});
    return true;
}
