// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads a maze file piece by piece as it comes off the disk, so neither the file nor its text
// is ever held whole. The grid changes only when Finish() accepts the file.
class MazeTextReader {
public:
    // A spare table of the file's size, such as one a previous load replaced, is read into
    // instead of fresh memory, which costs a page fault a page on first touch.
    MazeTextReader(MazeGrid &grid, UserMessages &messages, CellTable spare = {});

    // The file's whole size, when it is known: a header that declares more rows than the
    // file could hold is then refused at once, before the rows' memory is taken.
    void ExpectBytes(std::int64_t total) { expectedBytes_ = total; }

    // Takes the next piece of the file. False once the file has been refused (its message is
    // shown then): the rest need not be read, and Finish() returns false.
    bool Feed(std::string_view piece);
    // After the last piece: checks the row count, puts the maze in and reports bad rows, once.
    // Returns whether the maze was loaded, as ReadMazeText does.
    bool Finish();

    // After a load: the table the grid held before it, for an undo step or the next spare.
    CellTable TakeReplacedCells() { return std::move(replaced_); }

    // The rows read so far, for a progress display.
    std::int32_t RowsRead() const { return row_; }

private:
    // One comma-ended field: plain decimal, an optional sign, in 32-bit range.
    class Field {
    public:
        void Reset() { *this = Field(); }
        bool IsEmpty() const { return state_ == State::Empty; }
        // Takes one byte that is neither a comma nor a line break; false once the field is bad.
        bool Take(char c);
        // The value, if the field converts now that its comma has come.
        bool Value(std::int32_t &value) const;

    private:
        enum class State : std::uint8_t { Empty, Sign, Digits, Bad };
        State state_ = State::Empty;
        bool negative_ = false;
        std::int64_t magnitude_ = 0;
    };

    enum class Stage : std::uint8_t { Header, Rows, Trailing, Refused };

    const char *TakeHeader(const char *p, const char *end);
    const char *TakeRow(const char *p, const char *end);
    const char *TakeTrailing(const char *p, const char *end);
    void EndHeaderLine();
    void AcceptHeader();
    void EndRow();
    void MarkRowBad();
    void EndLine(char breakChar);
    void Refuse(const UserMessage &message);

    MazeGrid &grid_;
    UserMessages &messages_;
    Stage stage_ = Stage::Header;
    std::int64_t expectedBytes_ = -1;
    bool sawBytes_ = false;
    bool lineHasBytes_ = false;
    bool pendingCR_ = false;
    std::int64_t lineBreaks_ = 0;

    // The header line: its start for the message that quotes it, and its two fields.
    std::string headerStart_;
    Field field_;
    int headerField_ = 0;
    bool headerBad_ = false;
    bool headerDone_ = false;
    std::int32_t sizeX_ = 0;
    std::int32_t sizeY_ = 0;

    // The rows: read into a table of their own, so a refused file leaves the grid alone.
    CellTable spare_;
    CellTable cells_;
    bool cellsZeroed_ = true;
    CellTable replaced_;
    std::int32_t row_ = 0;
    std::int32_t column_ = 0;
    bool rowBad_ = false;
    std::int64_t badRows_ = 0;
};
