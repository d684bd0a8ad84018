#include "MazeText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class SilentMessages : public UserMessages {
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

// Reads "x,y," at the front like the reader does; false when it does not parse.
bool HeaderSizes(std::string_view text, long long &cells)
{
    std::int32_t sizes[2] = {};
    const char *p = text.data();
    const char *const end = p + text.size();
    for (std::int32_t &size : sizes) {
        if (p != end && *p == '+')
            ++p;
        const auto [next, ec] = std::from_chars(p, end, size);
        if (ec != std::errc() || next == end || *next != ',')
            return false;
        p = next + 1;
    }
    if (sizes[0] < 0 || sizes[1] < 0)
        return false;
    cells = static_cast<long long>(sizes[0]) * sizes[1];
    return true;
}

// An accepted maze of many cells costs up to seconds under the sanitizers, and an input of a
// few KB can only fill a few thousand cells, so such loads are left to the unit tests.
// Headers past the reader's limit still go in: refusing them is cheap and worth fuzzing.
bool IsSlowLoad(std::string_view text)
{
    constexpr long long fuzzedCells = 1 << 14;
    long long cells = 0;
    return HeaderSizes(text, cells) && cells > fuzzedCells && cells <= MaxMazeCells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (IsSlowLoad(text))
        return 0;
    MazeGrid grid;
    grid.NewMaze();
    grid.ToggleCell(1, 2);
    const std::string before = WriteMazeText(grid);
    SilentMessages messages;
    if (!ReadMazeText(grid, text, messages)) {
        // A refused file must leave the open maze alone.
        if (WriteMazeText(grid) != before)
            Fail("a failed read changed the maze");
        if (messages.shown != 1)
            Fail("a failed read did not show exactly one message");
        return 0;
    }
    CheckTableMatchesSizes(grid);

    const std::string written = WriteMazeText(grid);
    MazeGrid reread;
    reread.NewMaze();
    SilentMessages rereadMessages;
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
