// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"

#include <cstdint>
#include <string>
#include <string_view>

// Writes a maze file's text piece by piece, so the whole text is never held at once: the
// largest maze's text is over 200 MB.
class MazeTextWriter {
public:
    // The grid must not change while its text is being written.
    explicit MazeTextWriter(const MazeGrid &grid);

    // The next piece of the text, at most about PieceBytes long; empty once all is written.
    // The view is valid until the next call.
    std::string_view Next();
    // The rows written so far, for a progress display.
    std::int32_t RowsWritten() const { return row_; }

    static constexpr std::size_t PieceBytes = std::size_t{1} << 20;

private:
    const MazeGrid &grid_;
    std::string piece_;
    bool headerWritten_ = false;
    std::int32_t row_ = 0;
    std::int32_t column_ = 0;
};
