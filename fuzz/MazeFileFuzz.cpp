// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File, Open's whole path: a real file, read through ui/MazeFiles in pieces the input chooses,
// growing or shrinking while it is read, or cancelled, over a previous maze the input gives;
// or a name that is no regular file at all. What the load does must be what one reader fed
// the same bytes at once does.

#include "MazeFiles.h"
#include "MazeText.h"
#include "MazeTextReader.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class RecordingMessages : public UserMessages {
public:
    void ShowMessage(const std::string &text) override { shown.push_back(text); }
    void RequestTerminate() override {}
    std::vector<std::string> shown;
};

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "MazeFileFuzz: %s\n", what);
    std::abort();
}

// Takes the input apart from its front; past its end, every number is 0 and every text empty.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : rest_(reinterpret_cast<const char *>(data), size) {}

    std::uint32_t Number(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = value << 8;
            if (!rest_.empty()) {
                value |= static_cast<unsigned char>(rest_.front());
                rest_.remove_prefix(1);
            }
        }
        return value;
    }
    std::string_view Text(std::size_t size)
    {
        const std::string_view text = rest_.substr(0, size);
        rest_.remove_prefix(text.size());
        return text;
    }
    std::string_view Rest() { return Text(rest_.size()); }

private:
    std::string_view rest_;
};

enum class Kind { RegularFile, NamedPipe, Folder, Missing };

// What happens while the file is read, by the number of the piece after which it happens.
struct Plan {
    Kind kind = Kind::RegularFile;
    // The first pieces' sizes, each taken modulo what the file can ever hold, plus 1.
    std::vector<std::int64_t> pieces;
    std::int64_t mostBytes = 1;
    std::int64_t changeAfter = -1;
    bool grows = false;
    std::int64_t changeBytes = 0;
    std::int64_t cancelAfter = -1;
};

// Comparing cells costs time on mazes of millions of cells, which a few bytes can declare.
constexpr long long ComparedCells = 1 << 16;

bool SameMaze(const MazeGrid &a, const MazeGrid &b)
{
    if (a.MazeSizeX != b.MazeSizeX || a.MazeSizeY != b.MazeSizeY || a.MazeCells.SizeX() != a.MazeSizeX
        || a.MazeCells.SizeY() != a.MazeSizeY)
        return false;
    const std::int32_t rows = static_cast<long long>(a.MazeSizeX) * a.MazeSizeY > ComparedCells
                                  ? std::min(a.MazeSizeY, 2)
                                  : a.MazeSizeY;
    const std::size_t bytes = static_cast<std::size_t>(a.MazeSizeX) * sizeof(std::int32_t);
    for (std::int32_t y = 0; y < rows && bytes > 0; ++y) {
        if (std::memcmp(a.MazeCells.Row(y), b.MazeCells.Row(y), bytes) != 0)
            return false;
    }
    return true;
}

bool SameCells(const CellTable &a, const MazeGrid &b)
{
    MazeGrid asGrid;
    asGrid.MazeCells = a;
    asGrid.MazeSizeX = a.SizeX();
    asGrid.MazeSizeY = a.SizeY();
    return SameMaze(asGrid, b);
}

// The maze open before the load: the input's first text, if it loads and is not too large
// to copy on every run; the start-up maze otherwise.
MazeGrid PreviousMaze(std::string_view text)
{
    MazeGrid grid;
    SilentMessages quiet;
    MazeGrid read;
    if (ReadMazeText(read, text, quiet) && static_cast<long long>(read.MazeSizeX) * read.MazeSizeY <= ComparedCells)
        grid = std::move(read);
    return grid;
}

Plan PlanOf(Input &input)
{
    Plan plan;
    const std::uint32_t flags = input.Number(1);
    plan.kind = static_cast<Kind>((flags & 0x7) < 4 ? 0 : (flags & 0x7) - 4);
    const std::uint32_t count = input.Number(1) % 9;
    for (std::uint32_t i = 0; i < count; ++i)
        plan.pieces.push_back(input.Number(3));
    if (flags & 0x8) {
        plan.changeAfter = input.Number(1) % (count + 1);
        plan.grows = (flags & 0x10) != 0;
        plan.changeBytes = input.Number(3) % (1 << 20);
    }
    if (flags & 0x20)
        plan.cancelAfter = input.Number(1) % (count + 2);
    return plan;
}

// Pieces larger than the file would only cost the sanitizers time to clear the memory for them.
std::int64_t PieceAt(const Plan &plan, std::size_t index)
{
    return index < plan.pieces.size() ? 1 + plan.pieces[index] % plan.mostBytes : plan.mostBytes;
}

// The bytes the load reads, as a file read in the plan's pieces gives them, and whether it
// reads to the end.
std::string BytesRead(const Plan &plan, std::string_view text, std::string_view growth, bool &toTheEnd)
{
    std::string file(text);
    std::string read;
    toTheEnd = true;
    for (std::size_t piece = 0;; ++piece) {
        const std::size_t at = read.size();
        const std::size_t got =
            at >= file.size() ? 0 : std::min<std::size_t>(static_cast<std::size_t>(PieceAt(plan, piece)), file.size() - at);
        if (got == 0)
            return read;
        read.append(file, at, got);
        if (static_cast<std::int64_t>(piece) == plan.changeAfter) {
            if (plan.grows)
                file.append(growth);
            else
                file.resize(std::min(file.size(), static_cast<std::size_t>(plan.changeBytes)));
        }
        if (static_cast<std::int64_t>(piece) == plan.cancelAfter) {
            toTheEnd = false;
            return read;
        }
    }
}

QWidget *Window()
{
    static QWidget *window = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "MazeFileFuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        return new QWidget;
    }();
    return window;
}

} // namespace

// Libraries under Qt that keep some memory to the end, as the tests' lsan.supp lists them.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

// Qt's first dialog loads the fonts; that is done once, before the inputs are timed.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MazeGrid grid;
    SilentMessages quiet;
    ReadMazeFile(Window(), QString("/nonexistent"), grid, quiet);
    QProgressDialog warmUp(Window());
    return 0;
}

namespace {

char FolderName[] = "/tmp/MazeFileFuzz-XXXXXX";
char FileName[sizeof FolderName + 9] = {};

void RemoveFolder()
{
    ::unlink(FileName);
    ::rmdir(FileName);
    ::rmdir(FolderName);
}

QString Folder()
{
    static const QString folder = [] {
        if (!mkdtemp(FolderName))
            Fail("no folder for the file");
        std::snprintf(FileName, sizeof FileName, "%s/maze.txt", FolderName);
        std::atexit(RemoveFolder);
        return QString::fromLocal8Bit(FolderName);
    }();
    return folder;
}

// Puts the file, or what stands in its place, under the one name the load opens.
QString MakeFile(Kind kind, std::string_view text)
{
    const QString path = Folder() + "/maze.txt";
    const QByteArray system = QFile::encodeName(path);
    ::unlink(system.constData());
    ::rmdir(system.constData());
    switch (kind) {
    case Kind::RegularFile: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
            Fail("the file could not be written");
        break;
    }
    case Kind::NamedPipe:
        if (mkfifo(system.constData(), 0600) != 0)
            Fail("no named pipe");
        break;
    case Kind::Folder:
        if (mkdir(system.constData(), 0700) != 0)
            Fail("no folder");
        break;
    case Kind::Missing:
        break;
    }
    return path;
}

void CheckRefusal(Kind kind, const QString &path, const MazeGrid &previous)
{
    MazeGrid grid = previous;
    RecordingMessages messages;
    if (ReadMazeFile(Window(), path, grid, messages))
        Fail("a name that is no regular file loaded");
    const std::string reason = kind == Kind::Missing ? "could not be opened: No such file or directory."
                                                     : "is not a regular file.";
    const std::string expected = "Error: the maze file \"" + path.toStdString() + "\" " + reason;
    if (messages.shown != std::vector<std::string>{expected})
        Fail("a name that is no regular file was refused with the wrong words");
    if (!SameMaze(grid, previous))
        Fail("a refused name changed the maze");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input input(data, size);
    Plan plan = PlanOf(input);
    const MazeGrid previous = PreviousMaze(input.Text(input.Number(2)));
    const std::string_view growth = input.Text(plan.grows ? static_cast<std::size_t>(plan.changeBytes) : 0);
    const std::string_view text = input.Rest();
    plan.mostBytes = static_cast<std::int64_t>(text.size() + growth.size()) + 1;
    const QString path = MakeFile(plan.kind, text);
    if (plan.kind != Kind::RegularFile) {
        CheckRefusal(plan.kind, path, previous);
        return 0;
    }

    // The load through the window's code, the file changing under it as planned.
    MazeGrid loadedGrid = previous;
    RecordingMessages loadMessages;
    CellTable replaced;
    std::size_t piecesRead = 0;
    MazeFilePieces pieces;
    pieces.nextPiece = [&plan, &piecesRead](qint64) { return PieceAt(plan, piecesRead); };
    pieces.afterPiece = [&](qint64) {
        const auto piece = static_cast<std::int64_t>(piecesRead++);
        if (piece == plan.changeAfter) {
            QFile file(path);
            const bool changed = plan.grows ? file.open(QIODevice::Append)
                                                  && file.write(growth.data(), static_cast<qint64>(growth.size()))
                                                         == static_cast<qint64>(growth.size())
                                            : file.resize(std::min<qint64>(file.size(), plan.changeBytes));
            if (!changed)
                Fail("the file could not be changed while read");
        }
        if (piece == plan.cancelAfter && !CancelMazeFileWork(Window()))
            Fail("a load in progress had nothing to cancel");
    };
    const bool loaded = ReadMazeFile(Window(), path, loadedGrid, loadMessages, &replaced, pieces);

    // One reader fed the same bytes at once, over the same maze.
    bool toTheEnd = false;
    const std::string read = BytesRead(plan, text, growth, toTheEnd);
    MazeGrid expectedGrid = previous;
    RecordingMessages expectedMessages;
    bool expectedLoaded = false;
    {
        MazeTextReader reader(expectedGrid, expectedMessages);
        reader.ExpectBytes(static_cast<std::int64_t>(text.size()));
        reader.Feed(read);
        expectedLoaded = toTheEnd && reader.Finish();
    }

    if (loaded != expectedLoaded)
        Fail("the load and the reader disagree about whether the file loads");
    if (loadMessages.shown != expectedMessages.shown)
        Fail("the load and the reader said different things");
    if (!SameMaze(loadedGrid, expectedGrid))
        Fail("the load and the reader left different mazes");
    if (loaded && !SameCells(replaced, previous))
        Fail("the load did not hand back the maze it replaced");
    if (!loaded && !SameMaze(loadedGrid, previous))
        Fail("a load that failed changed the maze");
    if (CancelMazeFileWork(Window()))
        Fail("a load left its progress behind");
    return 0;
}
