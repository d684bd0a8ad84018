// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureGeometry.h"
#include "TestSupport.h"

#include <QTest>

// Checks the grid on its own, with no painting, so the suite runs without an application object;
// '.' stands for a pathway, '#' for a wall and a digit for any other code in the rows that
// MazeFromRows and RowsOfMaze exchange.
class MazeGridTest : public QObject {
    Q_OBJECT

private slots:
    void startupMazeIsEmpty32By32()
    {
        MazeGrid grid;
        grid.NewMaze();
        QCOMPARE(grid.MazeSizeX, 32);
        QCOMPARE(grid.MazeSizeY, 32);
        // A fresh maze is all pathway: 32 rows, each of 32 '.' characters.
        QCOMPARE(RowsOfMaze(grid), QStringList(32, QString(32, '.')));
    }

    void toggleCell_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QStringList>("once");
        QTest::addColumn<QStringList>("twice");
        QTest::newRow("pathway becomes wall and back")
            << QStringList{"...", "..."} << 1 << 1 << QStringList{"...", ".#."} << QStringList{"...", "..."};
        // Code 7 is neither wall nor pathway. The first toggle makes it a wall and the second
        // makes it a pathway, so the original 7 is not restored.
        QTest::newRow("any other code becomes wall, then pathway")
            << QStringList{"7..", "..."} << 0 << 0 << QStringList{"#..", "..."} << QStringList{"...", "..."};
        // Column 40 lies far past the 3 columns of this maze, so the toggle must be ignored rather
        // than index outside the grid.
        QTest::newRow("outside the columns changes nothing")
            << QStringList{"...", "..."} << 40 << 1 << QStringList{"...", "..."} << QStringList{"...", "..."};
        // Row 2 is one past the last row of a 2-row maze, the off-by-one case for the row check.
        QTest::newRow("outside the rows changes nothing")
            << QStringList{"...", "..."} << 0 << 2 << QStringList{"...", "..."} << QStringList{"...", "..."};
    }

    void toggleCell()
    {
        QFETCH(QStringList, maze);
        QFETCH(int, x);
        QFETCH(int, y);
        MazeGrid grid = MazeFromRows(maze);
        grid.ToggleCell(x, y);
        QTEST(RowsOfMaze(grid), "once");
        grid.ToggleCell(x, y);
        QTEST(RowsOfMaze(grid), "twice");
    }

    void resizeKeepsTheOverlapAndClearsNewCells()
    {
        MazeGrid grid;
        grid.NewMaze();
        // Puts one wall per column at row (x * 7) % 32. Since 7 and 32 share no factor, each row
        // also gets exactly one wall; for example, x = 5 gives row 35 % 32 = 3.
        for (int x = 0; x < 32; ++x)
            grid.MazeCells(x, (x * 7) % 32) = CellWall;
        // The copy keeps the cells as they were before the resize, so both resizes can be checked
        // against them.
        const MazeGrid before = grid;

        grid.ResizeMaze(10, 12);
        QCOMPARE(grid.MazeSizeX, 10);
        QCOMPARE(grid.MazeSizeY, 12);
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 12; ++y)
                QCOMPARE(grid.MazeCells(x, y), before.MazeCells(x, y));
        }

        // Growing back to 32 x 32 must keep the 10 x 12 overlap and make every other cell a
        // pathway, even where the first shrink dropped a wall.
        grid.ResizeMaze(32, 32);
        for (int x = 0; x < 32; ++x) {
            for (int y = 0; y < 32; ++y)
                QCOMPARE(grid.MazeCells(x, y), x < 10 && y < 12 ? before.MazeCells(x, y) : CellPathway);
        }
    }

    void newMazeKeepsTheLoadedSize()
    {
        MazeGrid grid;
        grid.NewMaze();
        grid.ResizeMaze(10, 12);
        grid.MazeCells(3, 4) = CellWall;
        // NewMaze clears the cells but keeps the current 10 x 12 size instead of going back to 32
        // x 32.
        grid.NewMaze();
        QCOMPARE(RowsOfMaze(grid), QStringList(12, QString(10, '.')));
    }

    void isSelectable_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("pathway") << 0 << 0 << true;
        QTest::newRow("wall") << 1 << 0 << false;
        QTest::newRow("other code") << 2 << 0 << false;
        QTest::newRow("right of the maze") << 3 << 0 << false;
        QTest::newRow("below the maze") << 0 << 2 << false;
    }

    void isSelectable()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        // Row 0 holds a pathway, a wall and code 2, so x = 0 to 2 each try one kind of cell. x = 3
        // and y = 2 are each just past an edge.
        const MazeGrid grid = MazeFromRows({".#2", "..."});
        QTEST(grid.IsSelectable(x, y), "selectable");
    }

    void pixelsAndCells()
    {
        // Cells are 30 pixels square and a pixel maps to cell pixel / 30, so 29 is still cell 0,
        // 30 starts cell 1, and (639, 479) gives (21, 15).
        QCOMPARE(CellOfPixel(0, 0), (CellXY{0, 0}));
        QCOMPARE(CellOfPixel(29, 29), (CellXY{0, 0}));
        QCOMPARE(CellOfPixel(30, 59), (CellXY{1, 1}));
        QCOMPARE(CellOfPixel(639, 479), (CellXY{21, 15}));
        // PixelOfCell returns the top-left corner of a cell: (3, 2) gives (3 * 30, 2 * 30) = (90,
        // 60).
        QCOMPARE(PixelOfCell(3, 2), (CellXY{90, 60}));
        // These are compile-time checks, so a change to either limit stops the test from building.
        static_assert(MaxSearchX == 20);
        static_assert(MaxSearchY == 13);
    }
};

QTEST_APPLESS_MAIN(MazeGridTest)
#include "MazeGridTest.moc"
