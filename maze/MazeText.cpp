// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeText.h"

#include "MazeTextReader.h"
#include "MazeTextWriter.h"

#include <algorithm>

namespace {

// The length of the UTF-8 sequence starting at p, or 0 when it is not a valid one.
std::size_t Utf8Length(const unsigned char *p, const unsigned char *end)
{
    const unsigned char lead = *p;
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80)
        return 1;
    // Leads C0 and C1 could only start overlong two-byte forms, and F5 upward would exceed
    // U+10FFFF, so they are refused here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (static_cast<std::size_t>(end - p) < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (p[i] & 0x3F);
    }
    // Two-byte overlongs were already excluded by the lead range; E0 80 80, for example, decodes
    // to 0, below 0x800, and is refused.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

bool IsControl(const unsigned char *p, std::size_t length)
{
    if (length == 1)
        return *p < 0x20 || *p == 0x7F;
    // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
    return length == 2 && p[0] == 0xC2 && p[1] < 0xA0;
}

} // namespace

std::string BadRowsMessage(std::int64_t badRows)
{
    std::string message(BadRowMessage);
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "..." + std::string.
    if (badRows > 1) {
        message += '\n';
        message += std::to_string(badRows);
        message += " rows could not be read.";
    }
    return message;
}

std::string QuotedFileText(std::string_view text)
{
    constexpr int shown = 40;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *const end = p + text.size();
    std::string quoted = "\"";
    int characters = 0;
    // The limit counts characters, not bytes: a four-byte character or a replaced bad byte each
    // counts once.
    for (; p != end && characters < shown; ++characters) {
        const std::size_t length = Utf8Length(p, end);
        if (length == 0 || IsControl(p, length)) {
            quoted += '?';
            // An invalid lead skips one byte only, so the next byte is tried again as a possible
            // start.
            p += length == 0 ? 1 : length;
        } else {
            quoted.append(reinterpret_cast<const char *>(p), length);
            p += length;
        }
    }
    // Any byte left after 40 characters means the text was cut.
    if (p != end)
        quoted += "...";
    quoted += '"';
    return quoted;
}

bool ReadMazeText(MazeGrid &grid, std::string_view text, UserMessages &messages)
{
    MazeTextReader reader(grid, messages);
    // With the size known, a header declaring more rows than bytes is refused before the rows are
    // allocated.
    reader.ExpectBytes(static_cast<std::int64_t>(text.size()));
    reader.Feed(text);
    return reader.Finish();
}

std::string WriteMazeText(const MazeGrid &grid)
{
    std::string text;
    // Exact for mazes of walls and pathways, so the usual file needs one allocation.
    const std::size_t sizeX = static_cast<std::size_t>(std::max(grid.MazeSizeX, 0));
    const std::size_t sizeY = static_cast<std::size_t>(std::max(grid.MazeSizeY, 0));
    // 26 bytes for the header, then per row two bytes per one-digit cell plus CR LF: a 3 x 2 maze
    // reserves 26 + 2 * 8 = 42.
    text.reserve(26 + sizeY * (2 * sizeX + 2));
    MazeTextWriter writer(grid);
    // An empty piece marks the end of the writer's output.
    for (std::string_view piece = writer.Next(); !piece.empty(); piece = writer.Next())
        text += piece;
    return text;
}

std::string MazeFileName(std::string_view chosen)
{
#ifdef _WIN32
    constexpr std::string_view separators = "/\\";
#else
    constexpr std::string_view separators = "/";
#endif
    const std::size_t nameStart = [&] {
        const std::size_t separator = chosen.find_last_of(separators);
        // With no separator, the whole text is the file name.
        return separator == std::string_view::npos ? 0 : separator + 1;
    }();
    const std::size_t dot = chosen.rfind('.');
    // A dot counts only inside the file-name part: "maze.dat" gives "maze.txt", while
    // "dir.v2/maze" gives "dir.v2/maze.txt".
    const std::string_view stem = dot != std::string_view::npos && dot >= nameStart ? chosen.substr(0, dot) : chosen;
    return std::string(stem) + "." + std::string(MazeTextExtension);
}
