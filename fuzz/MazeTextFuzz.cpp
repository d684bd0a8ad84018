// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeText.h"
#include "MazeTextReader.h"
#include "MazeTextWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

class CountingMessages : public UserMessages {
public:
    void ShowMessage(const std::string &) override { ++shown; }
    void RequestTerminate() override {}
    int shown = 0;
};

// A plain abort leaves the input behind as a crash file, which is what a failed check needs.
[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "MazeTextFuzz: %s\n", what);
    std::abort();
}

void CheckTableMatchesSizes(const MazeGrid &grid)
{
    if (grid.MazeSizeX < 0 || grid.MazeSizeY < 0)
        Fail("negative maze size after a successful read");
    if (static_cast<long long>(grid.MazeSizeX) * grid.MazeSizeY > MaxMazeCells)
        Fail("maze larger than the cell limit after a successful read");
    if (grid.MazeCells.SizeX() != grid.MazeSizeX || grid.MazeCells.SizeY() != grid.MazeSizeY)
        Fail("cell table size differs from MazeSizeX/MazeSizeY");
}

// Writing a maze back costs about a second a million cells under the sanitizers, and a few
// KB of input can declare 16.7 million. Such a file is read and checked in full, but its
// cells are compared and written back only up to this many.
constexpr long long ComparedCells = 1 << 16;

bool SameRow(const MazeGrid &a, const MazeGrid &b, std::int32_t y)
{
    const std::size_t bytes = static_cast<std::size_t>(a.MazeSizeX) * sizeof(std::int32_t);
    return bytes == 0 || std::memcmp(a.MazeCells.Row(y), b.MazeCells.Row(y), bytes) == 0;
}

bool SameMaze(const MazeGrid &a, const MazeGrid &b)
{
    if (a.MazeSizeX != b.MazeSizeX || a.MazeSizeY != b.MazeSizeY)
        return false;
    if (static_cast<long long>(a.MazeSizeX) * a.MazeSizeY > ComparedCells)
        return a.MazeSizeY == 0 || (SameRow(a, b, 0) && SameRow(a, b, a.MazeSizeY - 1));
    for (std::int32_t y = 0; y < a.MazeSizeY; ++y) {
        if (!SameRow(a, b, y))
            return false;
    }
    return true;
}

// The writer is held to a plain formatter on mazes whose text runs to several of its pieces.
constexpr long long WrittenCells = 1 << 19;

// The file's text written as plainly as it can be.
std::string PlainText(const MazeGrid &grid)
{
    std::string text = std::to_string(grid.MazeSizeX) + "," + std::to_string(grid.MazeSizeY) + ",\r\n";
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x)
            text += std::to_string(grid.MazeCells(x, y)) + ",";
        text += "\r\n";
    }
    return text;
}

// The writer's pieces, each about its piece size at most, make up the plain text.
void CheckWriterPieces(const MazeGrid &grid)
{
    MazeTextWriter writer(grid);
    std::string whole;
    for (std::string_view piece = writer.Next(); !piece.empty(); piece = writer.Next()) {
        if (piece.size() > MazeTextWriter::PieceBytes + 1024)
            Fail("a piece of the writer's text is far larger than its piece size");
        whole += piece;
    }
    if (whole != PlainText(grid))
        Fail("the writer's pieces differ from the plain text");
}

MazeGrid OpenMaze()
{
    MazeGrid grid;
    grid.NewMaze();
    grid.ToggleCell(1, 2);
    return grid;
}

// Reading the file in two pieces, cut where its first byte says, must change nothing.
void CheckPiecesReadAsTheWhole(std::string_view text, const MazeGrid &whole, bool loaded, int shown)
{
    const std::size_t cut = text.empty() ? 0 : static_cast<unsigned char>(text[0]) * text.size() / 256;
    MazeGrid grid = OpenMaze();
    CountingMessages messages;
    MazeTextReader reader(grid, messages);
    reader.ExpectBytes(static_cast<std::int64_t>(text.size()));
    reader.Feed(text.substr(0, cut));
    reader.Feed(text.substr(cut));
    if (reader.Finish() != loaded || messages.shown != shown || !SameMaze(grid, whole))
        Fail("reading in two pieces differs from reading the whole text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    MazeGrid grid = OpenMaze();
    const std::string before = WriteMazeText(grid);
    CountingMessages messages;
    const bool loaded = ReadMazeText(grid, text, messages);
    CheckPiecesReadAsTheWhole(text, grid, loaded, messages.shown);
    if (!loaded) {
        // A refused file must leave the open maze alone.
        if (WriteMazeText(grid) != before)
            Fail("a failed read changed the maze");
        if (messages.shown != 1)
            Fail("a failed read did not show exactly one message");
        return 0;
    }
    CheckTableMatchesSizes(grid);
    // A load that was accepted shows at most one box, for its bad rows.
    if (messages.shown > 1)
        Fail("a load showed more than one message");
    if (static_cast<long long>(grid.MazeSizeX) * grid.MazeSizeY <= WrittenCells)
        CheckWriterPieces(grid);
    if (static_cast<long long>(grid.MazeSizeX) * grid.MazeSizeY > ComparedCells)
        return 0;

    const std::string written = WriteMazeText(grid);
    MazeGrid reread;
    reread.NewMaze();
    CountingMessages rereadMessages;
    if (!ReadMazeText(reread, written, rereadMessages))
        Fail("the reader refused the writer's own text");
    if (rereadMessages.shown != 0)
        Fail("the reader complained about the writer's own text");
    CheckTableMatchesSizes(reread);
    if (reread.MazeSizeX != grid.MazeSizeX || reread.MazeSizeY != grid.MazeSizeY)
        Fail("round trip changed the maze size");
    if (WriteMazeText(reread) != written)
        Fail("write, read, write did not give the same text");
    return 0;
}
