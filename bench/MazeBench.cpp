// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchSupport.h"
#include "MazeGrid.h"
#include "MazeText.h"
#include "MazeTextReader.h"
#include "MazeTextWriter.h"
#include "PathSearch.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::int32_t BigSize = 4000;

// The codes a maze file may hold, each mix over a whole maze.
enum class CodeMix {
    WallsAndPathways, // 0 and 1 in an irregular but fixed mix, like a drawn maze
    UpTo99,           // 0 to 99, uniformly, from a fixed seed
    Smallest,         // every cell -2147483648, the longest field there is
};
constexpr int MixCount = 3;

MazeGrid BigMaze(CodeMix mix)
{
    MazeGrid grid;
    grid.ResizeMaze(BigSize, BigSize);
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::int32_t> upTo99(0, 99);
    std::bernoulli_distribution wall(5.0 / 16);
    for (std::int32_t y = 0; y < BigSize; ++y) {
        std::int32_t *row = grid.MazeCells.Row(y);
        for (std::int32_t x = 0; x < BigSize; ++x) {
            switch (mix) {
            case CodeMix::WallsAndPathways:
                row[x] = wall(random) ? CellWall : CellPathway;
                break;
            case CodeMix::UpTo99:
                row[x] = upTo99(random);
                break;
            case CodeMix::Smallest:
                row[x] = std::numeric_limits<std::int32_t>::min();
                break;
            }
        }
    }
    return grid;
}

const std::string &BigText(CodeMix mix)
{
    static std::array<std::string, MixCount> texts;
    std::string &text = texts[static_cast<std::size_t>(mix)];
    if (text.empty())
        text = WriteMazeText(BigMaze(mix));
    return text;
}

// How the work compares with its anchor: both medians, and how many times as fast it is.
void ReportAgainstAnchor(benchmark::State &state, const MedianPair &medians, std::size_t bytes)
{
    state.counters["median_ms"] = medians.work / 1e6;
    state.counters["anchor_median_ms"] = medians.anchor / 1e6;
    state.counters["times_as_fast"] = medians.anchor / medians.work;
    state.counters["GB_per_s"] = static_cast<double>(bytes) / medians.work;
}

// The floor for reading: numbers only, no header, row or error handling.
std::int32_t *FromCharsLoop(std::string_view text, std::int32_t *out)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end) {
        if (*p == ',' || *p == '\r' || *p == '\n') {
            ++p;
            continue;
        }
        p = std::from_chars(p, end, *out++).ptr;
    }
    return out;
}

void ReadMaze(benchmark::State &state, CodeMix mix)
{
    const std::string &text = BigText(mix);
    MazeGrid grid;
    grid.ResizeMaze(BigSize, BigSize);
    SilentMessages messages;
    // Each load reads into the table the one before replaced, as repeated loads may: fresh
    // memory would measure the system's page faults, not the reader. The anchor's cells are
    // reused too.
    CellTable spare(BigSize, BigSize);
    spare.Fill(CellWall);
    grid.MazeCells.Fill(CellWall);
    std::vector<std::int32_t> cells(static_cast<std::size_t>(BigSize) * BigSize + 2, CellWall);
    const MedianPair medians = InterleavedMedians<ThreadCpuClock>(
        state,
        [&] {
            MazeTextReader reader(grid, messages, std::move(spare));
            reader.Feed(text);
            if (!reader.Finish())
                state.SkipWithError("read failed");
            spare = reader.TakeReplacedCells();
            benchmark::DoNotOptimize(grid.MazeCells.Row(0));
            benchmark::ClobberMemory();
            return true;
        },
        [&] {
            FromCharsLoop(text, cells.data());
            benchmark::DoNotOptimize(cells.data());
            benchmark::ClobberMemory();
        });
    ReportAgainstAnchor(state, medians, text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The writer as a save runs it, piece by piece, the pieces going nowhere.
std::size_t WriteInPieces(const MazeGrid &grid)
{
    MazeTextWriter writer(grid);
    std::size_t bytes = 0;
    for (std::string_view piece = writer.Next(); !piece.empty(); piece = writer.Next()) {
        benchmark::DoNotOptimize(piece.data());
        benchmark::ClobberMemory();
        bytes += piece.size();
    }
    return bytes;
}

// The floor for writing: to_chars and a comma a cell, a line break a row, into a buffer of the
// writer's piece size that starts over when it is full, so that both write to the same caches.
constexpr std::size_t LongestRow = BigSize * std::size_t{12} + 2;

void ToCharsLoop(const MazeGrid &grid, std::vector<char> &buffer)
{
    char *const begin = buffer.data();
    char *const full = begin + MazeTextWriter::PieceBytes;
    char *const end = begin + buffer.size();
    char *out = std::to_chars(begin, end, grid.MazeSizeX).ptr;
    *out++ = ',';
    out = std::to_chars(out, end, grid.MazeSizeY).ptr;
    *out++ = ',';
    *out++ = '\r';
    *out++ = '\n';
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        const std::int32_t *row = grid.MazeCells.Row(y);
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            out = std::to_chars(out, end, row[x]).ptr;
            *out++ = ',';
        }
        *out++ = '\r';
        *out++ = '\n';
        if (out >= full) {
            benchmark::DoNotOptimize(begin);
            benchmark::ClobberMemory();
            out = begin;
        }
    }
    benchmark::DoNotOptimize(begin);
    benchmark::ClobberMemory();
}

void WriteMaze(benchmark::State &state, CodeMix mix)
{
    const MazeGrid grid = BigMaze(mix);
    std::vector<char> buffer(MazeTextWriter::PieceBytes + LongestRow);
    std::size_t bytes = 0;
    const MedianPair medians = InterleavedMedians<ThreadCpuClock>(
        state,
        [&] {
            bytes = WriteInPieces(grid);
            return true;
        },
        [&] { ToCharsLoop(grid, buffer); });
    if (bytes != BigText(mix).size())
        state.SkipWithError("the pieces do not add up to the text");
    ReportAgainstAnchor(state, medians, bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// A file of the mix's text on the disk, written through and removed at the end.
class DiskFile {
public:
    explicit DiskFile(std::string_view text)
        : path_(std::filesystem::temp_directory_path()
                / ("wendmark-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())
                   + ".txt"))
    {
        std::FILE *out = std::fopen(path_.c_str(), "wb");
        if (out == nullptr)
            return;
        std::fwrite(text.data(), 1, text.size(), out);
        std::fflush(out);
        // Dirty pages cannot be dropped from the cache: the text must be on the disk first.
        fsync(fileno(out));
        std::fclose(out);
    }
    ~DiskFile() { std::filesystem::remove(path_); }
    DiskFile(const DiskFile &) = delete;
    DiskFile &operator=(const DiskFile &) = delete;

    const char *Path() const { return path_.c_str(); }

    // The next read must come from the disk.
    void DropFromCache() const
    {
        const int fd = open(path_.c_str(), O_RDONLY);
        if (fd < 0)
            return;
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }

private:
    std::filesystem::path path_;
};

// Reads a file as the program opens one: pieces of this size, each handed on at once.
constexpr std::size_t ReadPieceBytes = std::size_t{4} << 20;

template <typename Take>
bool ReadFileInPieces(const char *path, Take &&take)
{
    std::FILE *in = std::fopen(path, "rb");
    if (in == nullptr)
        return false;
    std::vector<char> piece(ReadPieceBytes);
    for (std::size_t got = 0; (got = std::fread(piece.data(), 1, piece.size(), in)) > 0;)
        take(std::string_view(piece.data(), got));
    std::fclose(in);
    return true;
}

// The floor for a cold load: the same pieces off the disk, from_chars into fresh cells. A
// number cut by a piece's end is carried over to the next piece.
bool ColdFromChars(const char *path)
{
    constexpr std::string_view separators = ",\r\n";
    std::vector<std::int32_t> cells(static_cast<std::size_t>(BigSize) * BigSize + 2);
    std::int32_t *out = cells.data();
    std::string carried;
    const bool read = ReadFileInPieces(path, [&](std::string_view piece) {
        if (!carried.empty()) {
            const std::size_t cut = std::min(piece.find_first_of(separators), piece.size());
            carried.append(piece.substr(0, cut));
            piece.remove_prefix(cut);
            if (piece.empty())
                return;
            out = FromCharsLoop(carried, out);
            carried.clear();
        }
        const std::size_t last = piece.find_last_of(separators);
        const std::size_t whole = last == std::string_view::npos ? 0 : last + 1;
        out = FromCharsLoop(piece.substr(0, whole), out);
        carried.assign(piece.substr(whole));
    });
    FromCharsLoop(carried, out);
    benchmark::DoNotOptimize(cells.data());
    return read;
}

// Open from the disk, the page cache dropped first, into the maze the program starts with:
// file read, fresh memory and parse.
void ColdLoad(benchmark::State &state, CodeMix mix)
{
    const std::string &text = BigText(mix);
    const DiskFile file(text);
    SilentMessages messages;
    const MedianPair medians = InterleavedMedians(
        state,
        [&] {
            MazeGrid grid;
            grid.NewMaze();
            MazeTextReader reader(grid, messages);
            const bool read = ReadFileInPieces(file.Path(), [&](std::string_view piece) { reader.Feed(piece); });
            if (!read || !reader.Finish())
                state.SkipWithError("read failed");
            benchmark::DoNotOptimize(grid.MazeCells.Row(0));
            return true;
        },
        [&] {
            if (!ColdFromChars(file.Path()))
                state.SkipWithError("read failed");
        },
        [&] { file.DropFromCache(); });
    ReportAgainstAnchor(state, medians, text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void RegisterMixes(const char *name, void (*run)(benchmark::State &, CodeMix), int iterations)
{
    const std::pair<const char *, CodeMix> mixes[] = {
        {"walls_and_pathways", CodeMix::WallsAndPathways},
        {"up_to_99", CodeMix::UpTo99},
        {"smallest", CodeMix::Smallest},
    };
    for (const auto &[mixName, mix] : mixes) {
        benchmark::RegisterBenchmark((std::string(name) + "/" + mixName).c_str(), run, mix)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// The same window on any maze: columns of wall with gaps at alternate ends, so the route
// snakes and the search has dead ends to back out of.
void DrawSearchWindow(MazeGrid &grid)
{
    for (std::int32_t x = 0; x <= MaxSearchX; ++x) {
        for (std::int32_t y = 0; y <= MaxSearchY; ++y) {
            const bool wallColumn = x % 4 == 2;
            const std::int32_t gap = (x / 4) % 2 == 0 ? MaxSearchY : 0;
            const bool pillar = x % 4 == 0 && y % 3 == 1 && x > 0 && y < MaxSearchY;
            grid.MazeCells(x, y) = (wallColumn && y != gap) || pillar ? CellWall : CellPathway;
        }
    }
}

void FindPathOn(benchmark::State &state)
{
    const auto size = static_cast<std::int32_t>(state.range(0));
    MazeGrid grid;
    grid.ResizeMaze(size, size);
    DrawSearchWindow(grid);
    PathSearch search;
    search.GoalX = MaxSearchX;
    search.GoalY = MaxSearchY;
    PathBuffer path;
    SilentMessages messages;
    for (auto _ : state) {
        FindPath(grid, search, path, messages);
        benchmark::DoNotOptimize(path.PathLength);
    }
    if (!search.PathFound)
        state.SkipWithError("no path in the benchmark maze");
    state.counters["pathLength"] = path.PathLength;
}
BENCHMARK(FindPathOn)->Arg(StartupMazeSize)->Arg(BigSize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    RegisterMixes("ReadMaze", ReadMaze, 21);
    RegisterMixes("WriteMaze", WriteMaze, 21);
    RegisterMixes("ColdLoad", ColdLoad, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
