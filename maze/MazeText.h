// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <cstdint>
#include <string>
#include <string_view>

// The maze text file: a header line "sizeX,sizeY," and one line a row, each cell's decimal
// code followed by a comma. Lines end in CR LF, LF or CR; a final line break is optional.

// The file type the open and save dialogs offer, as "caption|pattern" pairs.
inline constexpr std::string_view MazeTextFilter = "Maze TXT Files|*.txt;|Maze TXT Files|*.txt";
inline constexpr std::string_view MazeTextExtension = "txt";

// A maze may hold at most this many cells (4096 x 4096).
inline constexpr long long MaxMazeCells = 16'777'216;

inline constexpr std::string_view CorruptedRowCountMessage =
    "Error: maze file is corrupted. Number of the rows does not match Y size of the maze.";
inline constexpr std::string_view BadRowMessage = "Error reading MAZE file.";

// The one box a load shows for its bad rows: the line above alone for one, and a count
// below it for more.
std::string BadRowsMessage(std::int64_t badRows);

// Up to 40 characters of text from a file, quoted; a byte that is not printable text (NUL,
// a control character, invalid UTF-8) shows as "?", and a longer text ends in "...".
std::string QuotedFileText(std::string_view text);

// Loads a whole file's text into the grid. Returns false, with the grid untouched, when the
// header is missing, does not convert, names a size out of range, or the row count differs
// from the header's. Rows with a bad field are reported in one message and the load goes on;
// their remaining cells keep the values they had. Returns true then. MazeTextReader does the
// same piece by piece.
bool ReadMazeText(MazeGrid &grid, std::string_view text, UserMessages &messages);

// The file's text for the grid, every line ended by CR LF. MazeTextWriter gives it in pieces.
std::string WriteMazeText(const MazeGrid &grid);

// The name a save actually writes: the extension of the file-name part replaced by ".txt",
// or ".txt" appended where there is no dot.
std::string MazeFileName(std::string_view chosen);
