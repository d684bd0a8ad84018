// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditHistory.h"
#include "TestSupport.h"

#include <QTest>

#include <utility>

namespace {

// Seven of these mazes fit in the budget, eight do not: each is a little over 16 MiB.
constexpr std::int32_t BigSide = 2049;
constexpr std::size_t BigStepBytes = EditHistory::StepBytes + std::size_t{BigSide} * BigSide * 4;
// The cost of a step that holds a single-cell maze: the fixed overhead plus one four-byte cell.
constexpr std::size_t TinyStepBytes = EditHistory::StepBytes + 4;

// Gives the short label that the script rows expect for the kind of the next undo or redo, and "-"
// when there is no such step.
QString KindName(std::optional<EditKind> kind)
{
    if (!kind)
        return "-";
    switch (*kind) {
    case EditKind::DrawWalls:
        return "draw";
    case EditKind::ClearWalls:
        return "clear";
    case EditKind::NewMaze:
        return "new";
    case EditKind::OpenMaze:
        return "open";
    case EditKind::GenerateMaze:
        return "generate";
    case EditKind::ResizeMaze:
        return "resize";
    case EditKind::OpenExample:
        return "example";
    }
    // Reached only for a value outside the listed enumerators, since every case above returns.
    return "?";
}

// Whole-maze steps swap tables in and out, so this checks that the grid's own size fields still
// match the table it now holds.
bool SizesAgree(const MazeGrid &grid)
{
    return grid.MazeSizeX == grid.MazeCells.SizeX() && grid.MazeSizeY == grid.MazeCells.SizeY();
}

// Parses "x,y" with no checks: a text with no comma would index past the list.
CellXY CellOfText(const QString &text)
{
    const QStringList xy = text.split(',');
    return {xy[0].toInt(), xy[1].toInt()};
}

// Parses "WxH" the same way, for example "4x1" gives width 4 and height 1.
std::pair<std::int32_t, std::int32_t> SizeOfText(const QString &text)
{
    const QStringList xy = text.split('x');
    return {xy[0].toInt(), xy[1].toInt()};
}

// A stroke as the window records it: each cell's code before, then the new code set.
void Stroke(EditHistory &history, MazeGrid &grid, EditKind kind, std::int32_t code, const QStringList &cells)
{
    // Each change records the cell's code before it is overwritten. Reading after the write would
    // store the new code as the old one, and undo would then restore nothing.
    std::vector<CellChange> changes;
    for (const QString &text : cells) {
        const CellXY cell = CellOfText(text);
        changes.push_back({cell.x, cell.y, grid.MazeCells(cell.x, cell.y), code});
        grid.MazeCells(cell.x, cell.y) = code;
    }
    // With no cells this pushes an empty list; the "an empty stroke records nothing" row shows the
    // history ignores it and keeps its redo step.
    history.PushCellChanges(kind, std::move(changes));
}

// One edit of a script, as the window would make it; false when an undo or redo was refused.
bool Run(EditHistory &history, MazeGrid &grid, const QString &operation)
{
    // Runs of spaces are skipped. value(0) yields an empty verb for a blank operation, which then
    // falls through to the fatal branch.
    const QStringList words = operation.split(' ', Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QStringList args = words.mid(1);
    // Only undo and redo can report a refusal; every other verb returns true.
    if (verb == "undo")
        return history.Undo(grid);
    if (verb == "redo")
        return history.Redo(grid);
    if (verb == "draw") {
        Stroke(history, grid, EditKind::DrawWalls, CellWall, args);
    } else if (verb == "clear") {
        Stroke(history, grid, EditKind::ClearWalls, CellPathway, args);
    } else if (verb == "new") {
        // A fresh table of the current size, which the script expects to read back as all pathway
        // cells.
        CellTable next;
        next.Resize(grid.MazeSizeX, grid.MazeSizeY);
        history.ReplaceMaze(grid, EditKind::NewMaze, std::move(next));
    } else if (verb == "resize") {
        const auto [sizeX, sizeY] = SizeOfText(args[0]);
        // Copies the current cells before resizing, so the overlap is kept. For example, "#../.#."
        // resized to 4x1 gives "#...".
        CellTable next = grid.MazeCells;
        next.Resize(sizeX, sizeY);
        // ReplaceMaze is handed both the grid and the new table: it installs the table and keeps
        // the one it displaced.
        history.ReplaceMaze(grid, EditKind::ResizeMaze, std::move(next));
    } else if (verb == "open" || verb == "example") {
        const EditKind kind = verb == "open" ? EditKind::OpenMaze : EditKind::OpenExample;
        history.ReplaceMaze(grid, kind, std::move(MazeFromRows(args[0].split('/')).MazeCells));
    } else if (verb == "generate") {
        // A generator that fills the grid itself, then hands over the maze it replaced.
        CellTable before = std::exchange(grid.MazeCells, MazeFromRows(args[0].split('/')).MazeCells);
        grid.MazeSizeX = grid.MazeCells.SizeX();
        grid.MazeSizeY = grid.MazeCells.SizeY();
        history.PushMaze(EditKind::GenerateMaze, std::move(before));
    } else if (verb == "bypass") {
        // A size change the history never hears of.
        const auto [sizeX, sizeY] = SizeOfText(args[0]);
        // The history still holds a draw step for cell 2,0, which a 1x1 maze no longer has. The
        // script expects undo and redo to pass over that cell and leave the maze alone.
        grid.ResizeMaze(sizeX, sizeY);
    } else {
        // Aborts the whole test run, so a mistyped script row cannot pass silently.
        qFatal("unknown operation %s", qPrintable(operation));
    }
    return true;
}

QString State(const EditHistory &history, const MazeGrid &grid)
{
    // Gives text such as "#../... undo:draw redo:-", in the form the script rows use after " => ".
    return RowsOfMaze(grid).join('/') + " undo:" + KindName(history.UndoKind()) + " redo:"
           + KindName(history.RedoKind());
}

// A square table with its size for a name and a mark in its first cell to tell it apart.
CellTable Marked(std::int32_t side, std::int32_t mark)
{
    // The mark in cell (0,0) lets MarksWhile tell which table is current after each undo or redo.
    CellTable table;
    table.Resize(side, side);
    table(0, 0) = mark;
    return table;
}

// 128 MiB of cells: the whole budget on its own.
CellTable HugeTable()
{
    CellTable table;
    // 4096 * 8192 cells at four bytes each is 134,217,728 bytes, exactly 128 MiB.
    table.Resize(4096, 8192);
    return table;
}

// The size fields are set from the table, so SizesAgree holds from the start.
MazeGrid GridOf(CellTable table)
{
    MazeGrid grid;
    grid.MazeCells = std::move(table);
    grid.MazeSizeX = grid.MazeCells.SizeX();
    grid.MazeSizeY = grid.MazeCells.SizeY();
    return grid;
}

// Undoes (or redoes) to the end, and names the mark of the maze after each step.
QString MarksWhile(EditHistory &history, MazeGrid &grid, bool undo)
{
    QStringList marks;
    // Ends as soon as an undo or redo is refused. A size mismatch returns at once with a marker,
    // so the comparison fails visibly.
    while (undo ? history.Undo(grid) : history.Redo(grid)) {
        if (!SizesAgree(grid))
            return "sizes disagree";
        marks << QString::number(grid.MazeCells(0, 0));
    }
    return marks.join(' ');
}

} // namespace

// Each test builds its own EditHistory, so no state carries over between tests.
class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Each step is "operation => the maze and the kinds of the next undo and redo after it".
    void script_data()
    {
        // Each row gives a starting maze as rows of text and a list of steps to run in order.
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("a stroke") << QStringList{"....", "...."}
                                  << QStringList{"draw 1,0 2,0 => .##./.... undo:draw redo:-",
                                                 "undo => ..../.... undo:- redo:draw",
                                                 "redo => .##./.... undo:draw redo:-",
                                                 "undo => ..../.... undo:- redo:draw",
                                                 "undo => refused ..../.... undo:- redo:draw"};
        // The "2" is restored by the second undo, which shows a stroke stores each cell's earlier
        // code rather than just inverting the new one.
        QTest::newRow("strokes over other codes") << QStringList{"2.#"}
                                                  << QStringList{"draw 0,0 1,0 2,0 => ### undo:draw redo:-",
                                                                 "clear 2,0 => ##. undo:clear redo:-",
                                                                 "undo => ### undo:draw redo:clear",
                                                                 "undo => 2.# undo:- redo:draw",
                                                                 "redo => ### undo:draw redo:clear"};
        // The undo of the first resize brings back the ".#." row that 4x1 cut off.
        QTest::newRow("resizing both ways") << QStringList{"#..", ".#."}
                                            << QStringList{"resize 4x1 => #... undo:resize redo:-",
                                                           "undo => #../.#. undo:- redo:resize",
                                                           "redo => #... undo:resize redo:-",
                                                           "resize 2x3 => #./../.. undo:resize redo:-",
                                                           "undo => #... undo:resize redo:resize",
                                                           "undo => #../.#. undo:- redo:resize"};
        QTest::newRow("every whole-maze kind") << QStringList{"#.", ".#"}
                                               << QStringList{"new => ../.. undo:new redo:-",
                                                              "open ##./... => ##./... undo:open redo:-",
                                                              "generate #/./# => #/./# undo:generate redo:-",
                                                              "example ../## => ../## undo:example redo:-",
                                                              "undo => #/./# undo:generate redo:example",
                                                              "undo => ##./... undo:open redo:generate",
                                                              "undo => ../.. undo:new redo:open",
                                                              "undo => #./.# undo:- redo:new",
                                                              "redo => ../.. undo:new redo:open",
                                                              "redo => ##./... undo:open redo:generate",
                                                              "redo => #/./# undo:generate redo:example",
                                                              "redo => ../## undo:example redo:-"};
        // Strokes and whole-maze steps share one undo order, and the cell drawn at 1,1 in the 2x2
        // maze returns on the last redo.
        QTest::newRow("strokes between whole-maze steps") << QStringList{"...", "..."}
                                                          << QStringList{"draw 0,0 => #../... undo:draw redo:-",
                                                                         "resize 2x2 => #./.. undo:resize redo:-",
                                                                         "draw 1,1 => #./.# undo:draw redo:-",
                                                                         "undo => #./.. undo:resize redo:draw",
                                                                         "undo => #../... undo:draw redo:resize",
                                                                         "undo => .../... undo:- redo:draw",
                                                                         "redo => #../... undo:draw redo:resize",
                                                                         "redo => #./.. undo:resize redo:draw",
                                                                         "redo => #./.# undo:draw redo:-"};
        QTest::newRow("a new stroke drops redo") << QStringList{"..."}
                                                 << QStringList{"draw 0,0 => #.. undo:draw redo:-",
                                                                "draw 1,0 => ##. undo:draw redo:-",
                                                                "undo => #.. undo:draw redo:draw",
                                                                "draw 2,0 => #.# undo:draw redo:-",
                                                                "redo => refused #.# undo:draw redo:-",
                                                                "undo => #.. undo:draw redo:draw",
                                                                "undo => ... undo:- redo:draw",
                                                                "undo => refused ... undo:- redo:draw"};
        QTest::newRow("a whole-maze step drops redo") << QStringList{".."}
                                                      << QStringList{"draw 0,0 => #. undo:draw redo:-",
                                                                     "undo => .. undo:- redo:draw",
                                                                     "new => .. undo:new redo:-",
                                                                     "redo => refused .. undo:new redo:-",
                                                                     "undo => .. undo:- redo:new",
                                                                     "undo => refused .. undo:- redo:new"};
        QTest::newRow("an empty stroke records nothing") << QStringList{".."}
                                                         << QStringList{"draw 0,0 => #. undo:draw redo:-",
                                                                        "undo => .. undo:- redo:draw",
                                                                        "draw => .. undo:- redo:draw",
                                                                        "redo => #. undo:draw redo:-"};
        // The bypass changes the size without telling the history, yet SizesAgree must still hold
        // after the undo and redo that follow.
        QTest::newRow("cells gone from a maze resized behind its back")
            << QStringList{"..."}
            << QStringList{"draw 2,0 => ..# undo:draw redo:-", "bypass 1x1 => . undo:draw redo:-",
                           "undo => . undo:- redo:draw", "redo => . undo:draw redo:-"};
    }

    void script()
    {
        QFETCH(QStringList, maze);
        QFETCH(QStringList, steps);
        MazeGrid grid = MazeFromRows(maze);
        // One search cell is marked before the script runs; the final check requires that no edit,
        // undo or redo touches SearchCells.
        grid.SearchCells[2][1] = CellVisited;
        const auto searchCells = grid.SearchCells;
        EditHistory history;
        QStringList seen;
        for (const QString &step : steps) {
            // Only the text before " => " is run. The line is then rebuilt from the result, and
            // all of them are compared at once at the end, so a failure shows the whole script.
            const QString operation = step.section(" => ", 0, 0);
            const bool taken = Run(history, grid, operation);
            // "refused " is inserted only when Run reports false, matching the script's wording.
            seen << operation + " => " + (taken ? QString() : QString("refused ")) + State(history, grid);
            QVERIFY2(SizesAgree(grid), qPrintable(operation));
        }
        QCOMPARE(seen, steps);
        QVERIFY(grid.SearchCells == searchCells);
    }

    void wholeMazeStepsMoveTheirTables()
    {
        MazeGrid grid = MazeFromRows({"#.", ".."});
        // Row pointers identify the buffers themselves. The checks below show that ReplaceMaze,
        // Undo and Redo move the tables between grid and history instead of copying them.
        const std::int32_t *first = grid.MazeCells.Row(0);
        CellTable next = Marked(3, 7);
        const std::int32_t *second = next.Row(0);
        EditHistory history;
        history.ReplaceMaze(grid, EditKind::OpenMaze, std::move(next));
        QCOMPARE(grid.MazeCells.Row(0), second);
        QVERIFY(history.Undo(grid));
        QCOMPARE(grid.MazeCells.Row(0), first);
        QVERIFY(history.Redo(grid));
        QCOMPARE(grid.MazeCells.Row(0), second);
    }

    void aWholeMazeStepCountsTheMazeItHolds()
    {
        MazeGrid grid = MazeFromRows({"...", "..."});
        EditHistory history;
        // The resize step keeps the 3x2 maze it replaced: 24 bytes of cells plus the step
        // overhead.
        history.ReplaceMaze(grid, EditKind::ResizeMaze, Marked(5, 0));
        Stroke(history, grid, EditKind::DrawWalls, CellWall, {"0,0", "1,1"});
        const std::size_t stroke = EditHistory::StepBytes + 2 * EditHistory::ChangeBytes;
        QCOMPARE(history.BytesHeld(), EditHistory::StepBytes + 3 * 2 * 4 + stroke);
        QVERIFY(history.Undo(grid));
        QVERIFY(history.Undo(grid));
        // After both undos, the resize step holds the 5x5 maze so it can redo it, and its cost
        // becomes 100 bytes of cells. The stroke's cost does not change.
        QCOMPARE(history.BytesHeld(), EditHistory::StepBytes + 5 * 5 * 4 + stroke);
        QVERIFY(history.Redo(grid));
        QCOMPARE(history.BytesHeld(), EditHistory::StepBytes + 3 * 2 * 4 + stroke);
        // Undo and redo move steps between the two sides without adding or removing any, so the
        // count stays at two.
        QCOMPARE(history.StepCount(), std::size_t{2});
    }

    void atMostAHundredSteps()
    {
        MazeGrid grid = MazeFromRows({QString(105, '.')});
        EditHistory history;
        for (int x = 0; x < 105; ++x)
            Stroke(history, grid, EditKind::DrawWalls, CellWall, {QString("%1,0").arg(x)});
        QCOMPARE(history.StepCount(), EditHistory::MaxSteps);
        QCOMPARE(history.BytesHeld(), 100 * (EditHistory::StepBytes + EditHistory::ChangeBytes));
        int undone = 0;
        while (history.Undo(grid))
            ++undone;
        QCOMPARE(undone, 100);
        QCOMPARE(RowsOfMaze(grid), QStringList{"#####" + QString(100, '.')});
        // Undone steps wait for redo and still count, so the total stays at the cap.
        QCOMPARE(history.StepCount(), EditHistory::MaxSteps);
    }

    // Eight mazes of a little over 16 MiB pass 128 MiB: the oldest goes.
    void theByteLimitOnPush()
    {
        // The grid starts with mark 0. After the eight replacements, the steps hold mazes 0 to 7
        // and the grid holds 8. Keeping all eight big mazes would pass the budget, so the step
        // with maze 0 goes, and undo stops at mark 1.
        MazeGrid grid = GridOf(Marked(BigSide, 0));
        EditHistory history;
        for (int mark = 1; mark <= 8; ++mark)
            history.ReplaceMaze(grid, EditKind::OpenMaze, Marked(BigSide, mark));
        QCOMPARE(history.StepCount(), std::size_t{7});
        QCOMPARE(history.BytesHeld(), 7 * BigStepBytes);
        QCOMPARE(MarksWhile(history, grid, true), QString("7 6 5 4 3 2 1"));
    }

    // The budget is 128 MiB of cells: two whole 4096 x 4096 mazes, 64 MiB each, fit exactly;
    // the steps' own small costs do not push the older one out.
    void twoWholeLargestMazesFit()
    {
        MazeGrid grid = GridOf(Marked(StartupMazeSize, 0));
        EditHistory history;
        for (int mark = 1; mark <= 3; ++mark)
            history.ReplaceMaze(grid, EditKind::GenerateMaze, Marked(4096, mark));
        QCOMPARE(history.StepCount(), std::size_t{2});
        QCOMPARE(history.BytesHeld(), EditHistory::MaxBytes + 2 * EditHistory::StepBytes);
        QCOMPARE(MarksWhile(history, grid, true), QString("2 1"));
        QCOMPARE(MarksWhile(history, grid, false), QString("2 3"));
    }

    void aStepOverTheLimitAloneIsKept()
    {
        MazeGrid grid = GridOf(Marked(BigSide, 1));
        EditHistory history;
        // Holds the big maze 1.
        history.ReplaceMaze(grid, EditKind::OpenMaze, Marked(BigSide, 2));
        // A step whose cells alone fill the budget, plus its overhead, is still kept, but the
        // older step with maze 1 is dropped.
        history.PushMaze(EditKind::GenerateMaze, HugeTable());
        QCOMPARE(history.StepCount(), std::size_t{1});
        QCOMPARE(history.BytesHeld(), EditHistory::MaxBytes + EditHistory::StepBytes);
        // Undo installs the 4096 x 8192 table and sets the grid's size fields from it. The step
        // then holds maze 2 for redo, so its cost falls to one big maze.
        QVERIFY(history.Undo(grid));
        QCOMPARE(grid.MazeSizeX, 4096);
        QCOMPARE(grid.MazeSizeY, 8192);
        QVERIFY(SizesAgree(grid));
        QCOMPARE(history.BytesHeld(), BigStepBytes);
        QVERIFY(!history.Undo(grid));
    }

    void anUndoMayGrowTheStepItTakesOverTheLimit()
    {
        MazeGrid grid = GridOf(Marked(1, 0));
        EditHistory history;
        // The step holds only the single-cell maze it displaced.
        history.ReplaceMaze(grid, EditKind::OpenMaze, HugeTable());
        QCOMPARE(history.BytesHeld(), TinyStepBytes);
        // Undo swaps the huge table into the step. The step passes the budget on its own but is
        // kept, because it is the only step.
        QVERIFY(history.Undo(grid));
        QCOMPARE(history.StepCount(), std::size_t{1});
        QCOMPARE(history.BytesHeld(), EditHistory::MaxBytes + EditHistory::StepBytes);
        QCOMPARE(KindName(history.RedoKind()), QString("open"));
        QVERIFY(history.Redo(grid));
        QCOMPARE(grid.MazeSizeY, 8192);
        QVERIFY(SizesAgree(grid));
        QCOMPARE(history.BytesHeld(), TinyStepBytes);
    }

    // Maze 1 is a single cell, 0 and 2 to 8 are big. Undoing to maze 1 puts all eight large
    // mazes in the history: the oldest undo step goes, though the far redo step would do too.
    void anUndoOverTheLimitDropsTheOldestUndoStepsFirst()
    {
        MazeGrid grid = GridOf(Marked(BigSide, 0));
        EditHistory history;
        for (int mark = 1; mark <= 8; ++mark)
            history.ReplaceMaze(grid, EditKind::OpenMaze, Marked(mark == 1 ? 1 : BigSide, mark));
        QCOMPARE(history.BytesHeld(), 7 * BigStepBytes + TinyStepBytes);
        // The undo to maze 1 swaps the big maze 2 into a step, making eight big mazes. The step
        // holding maze 0 is dropped, and the last undo gives mark 1.
        QCOMPARE(MarksWhile(history, grid, true), QString("7 6 5 4 3 2 1"));
        QCOMPARE(history.StepCount(), std::size_t{7});
        QCOMPARE(history.BytesHeld(), 7 * BigStepBytes);
        QCOMPARE(MarksWhile(history, grid, false), QString("2 3 4 5 6 7 8"));
    }

    // Maze 0 is a single cell, 1 to 8 are big. Undoing the first step leaves no older
    // step to drop, so the redo step farthest away goes.
    void anUndoOverTheLimitDropsTheFarthestRedoSteps()
    {
        MazeGrid grid = GridOf(Marked(1, 0));
        EditHistory history;
        for (int mark = 1; mark <= 8; ++mark)
            history.ReplaceMaze(grid, EditKind::OpenMaze, Marked(BigSide, mark));
        // The last undo swaps maze 1 into the first step, so eight big mazes are held. With no
        // undo step left, the step that would redo to maze 8 goes, and redo now ends at mark 7.
        QCOMPARE(MarksWhile(history, grid, true), QString("7 6 5 4 3 2 1 0"));
        QCOMPARE(history.StepCount(), std::size_t{7});
        QCOMPARE(history.BytesHeld(), 7 * BigStepBytes);
        QCOMPARE(MarksWhile(history, grid, false), QString("1 2 3 4 5 6 7"));
    }

    void clearForgetsEverything()
    {
        MazeGrid grid = MazeFromRows({".."});
        EditHistory history;
        Stroke(history, grid, EditKind::DrawWalls, CellWall, {"0,0"});
        history.ReplaceMaze(grid, EditKind::NewMaze, Marked(2, 0));
        QVERIFY(history.Undo(grid));
        // Clear drops every step but leaves the grid as the undo left it, with the drawn wall
        // still in place.
        history.Clear();
        QVERIFY(!history.CanUndo());
        QVERIFY(!history.CanRedo());
        QCOMPARE(history.StepCount(), std::size_t{0});
        QCOMPARE(history.BytesHeld(), std::size_t{0});
        QVERIFY(!history.Undo(grid));
        QVERIFY(!history.Redo(grid));
        QCOMPARE(RowsOfMaze(grid), QStringList{"#."});
    }
};

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(EditHistoryTest)
#include "EditHistoryTest.moc"
