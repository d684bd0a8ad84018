// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShortestRoute.h"
#include "TestSupport.h"

#include <QTest>

#include <limits>

namespace {

// Like MazeFromRows, and 'v' stands for a cell marked visited (-1), which a maze may hold too.
MazeGrid Maze(const QStringList &rows)
{
    // MazeFromRows takes the height from the row count and the width from the first row, so every
    // row must be at least as wide as the first for the indexing below.
    MazeGrid grid = MazeFromRows(rows);
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            if (rows[y][x] == 'v')
                grid.MazeCells(x, y) = CellVisited;
        }
    }
    return grid;
}

// Gives one comparable string per search: the route's cells from start to destination as "(x,y)"
// separated by spaces, or "none" when nothing was found.
QString RouteText(const ShortestRoute &route)
{
    // A route that was not found prints "none" whatever Cells holds; findShortestRoute checks
    // separately that Cells is then empty.
    if (!route.Found)
        return "none";
    QStringList cells;
    for (const CellXY &cell : route.Cells)
        cells << QString("(%1,%2)").arg(cell.x).arg(cell.y);
    return cells.join(' ');
}

// A maze one column and one row wider than the search window, open but for the rows given
// for its bottom three.
QStringList BeyondTheWindow(const QStringList &bottomRows)
{
    // Twelve open rows of 22 cells plus the given rows, which must also be 22 wide. With three
    // bottom rows the maze is 22 × 15, so column 21 and row 14 lie just past the window.
    return QStringList(12, QString(22, '.')) + bottomRows;
}

} // namespace

// Data-driven checks of FindShortestRoute: the exact route, which fixes how ties between equally
// short routes fall; how many cells it expands; and that the search window bounds it on any maze.
class ShortestRouteTest : public QObject {
    Q_OBJECT

private slots:
    void findShortestRoute_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("destination");
        QTest::addColumn<QString>("route");

        const QStringList open3 = {"...", "...", "..."};
        // Both ways to (2,2) take four steps; the expected one goes right first, so right is
        // queued ahead of down.
        QTest::newRow("open 3x3: right before down") << open3 << QPoint(0, 0) << QPoint(2, 2)
                                                     << "(0,0) (1,0) (2,0) (2,1) (2,2)";
        // Mirrored: left is queued ahead of up.
        QTest::newRow("open 3x3 backwards: left before up") << open3 << QPoint(2, 2) << QPoint(0, 0)
                                                            << "(2,2) (1,2) (0,2) (0,1) (0,0)";
        // The wall row in the middle leaves a detour over the top and one under the bottom, six
        // steps each; the top one wins, so up is queued ahead of down.
        QTest::newRow("two equal ways round: up wins") << QStringList{".....", ".###.", "....."} << QPoint(0, 1)
                                                       << QPoint(4, 1) << "(0,1) (0,0) (1,0) (2,0) (3,0) (4,0) (4,1)";
        // Going right from (1,0) comes first but leads round column 3; the drop through (1,1) is
        // two steps, and breadth order finds it.
        QTest::newRow("the short way, not the first way")
            << QStringList{"....", "#.#.", "...."} << QPoint(1, 0) << QPoint(1, 2) << "(1,0) (1,1) (1,2)";
        // Row 1 is walled at columns 1 and 2 and (2,2) is a wall, so the only way goes up column
        // 0, along row 0 and down column 3: seven steps.
        QTest::newRow("the only way round") << QStringList{"....", ".##.", "..#."} << QPoint(0, 2) << QPoint(3, 2)
                                            << "(0,2) (0,1) (0,0) (1,0) (2,0) (3,0) (3,1) (3,2)";
        // A one-cell route of Length 0.
        QTest::newRow("start is the destination") << open3 << QPoint(1, 1) << QPoint(1, 1) << "(1,1)";
        // The start's own cell is left unchecked: the search leaves a wall start, but a wall
        // destination (below) is never reached.
        QTest::newRow("start on a wall is not checked")
            << QStringList{"#.."} << QPoint(0, 0) << QPoint(2, 0) << "(0,0) (1,0) (2,0)";
        // Both of (2,2)'s neighbours inside the maze, (2,1) and (1,2), are walls.
        QTest::newRow("walled-in destination") << QStringList{"...", "..#", ".#."} << QPoint(0, 0) << QPoint(2, 2)
                                               << "none";
        QTest::newRow("destination on a wall") << QStringList{"..#"} << QPoint(0, 0) << QPoint(2, 0) << "none";
        // Only pathway cells are entered; a code such as 2 or the visited mark blocks as a wall
        // does.
        QTest::newRow("a cell holding 2 blocks") << QStringList{".2."} << QPoint(0, 0) << QPoint(2, 0) << "none";
        QTest::newRow("a cell holding -1 blocks") << QStringList{".v."} << QPoint(0, 0) << QPoint(2, 0) << "none";
        QTest::newRow("a destination holding 2") << QStringList{"..2"} << QPoint(0, 0) << QPoint(2, 0) << "none";
        // The only way round lies outside a 5 x 5 maze, inside the search window.
        QTest::newRow("nothing beyond a small maze") << QStringList{"..#..", "..#..", "..#..", "..#..", "..#.."}
                                                     << QPoint(0, 0) << QPoint(4, 4) << "none";
        // (20,13) is closed off inside the window; column 21 and row 14 are open but out of reach.
        QTest::newRow("nothing beyond the window")
            << BeyondTheWindow({"...................##.", "...................#..", "......................"})
            << QPoint(18, 13) << QPoint(20, 13) << "none";
        // Unlike the row above, (20,12) is open here, so the route runs up past the wall and down
        // column 20: the window's last column and row are searched.
        QTest::newRow("the window's last column and row")
            << BeyondTheWindow({"...................#..", "...................#..", "......................"})
            << QPoint(18, 13) << QPoint(20, 13) << "(18,13) (18,12) (18,11) (19,11) (20,11) (20,12) (20,13)";
        // Both of the start's side neighbours inside the maze, (20,14) and (21,13), lie outside
        // the window, so nothing is entered.
        QTest::newRow("a start diagonal to the window reaches nothing")
            << BeyondTheWindow({"......................", "......................", "......................"})
            << QPoint(21, 14) << QPoint(19, 13) << "none";
        // A start outside the window may step into it: (20,13) is inside.
        QTest::newRow("a start next to the window steps in")
            << BeyondTheWindow({"......................", "......................", "......................"})
            << QPoint(21, 13) << QPoint(19, 13) << "(21,13) (20,13) (19,13)";
        // Coordinates at the limits of int: the search still ends with no route, and Expanded is
        // still at least 1.
        QTest::newRow("a start far out reaches nothing")
            << open3 << QPoint(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()) << QPoint(0, 0)
            << "none";
    }

    void findShortestRoute()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, destination);
        const MazeGrid grid = Maze(maze);
        // The cells are passed as braced CellXY values built from the QPoints.
        const ShortestRoute route = FindShortestRoute(grid, {start.x(), start.y()}, {destination.x(), destination.y()});
        QTEST(RouteText(route), "route");
        // Length counts steps, one fewer than the cells listed, and is 0 when nothing is found.
        QCOMPARE(route.Length, route.Found ? static_cast<int>(route.Cells.size()) - 1 : 0);
        QVERIFY(route.Found || route.Cells.empty());
        // Every search counts at least one expansion, even from a wall, from outside the window,
        // or from far out.
        QVERIFY(route.Expanded >= 1);
    }

    // Counted by hand, taking cells in the order the queue holds them.
    void expanded_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("destination");
        QTest::addColumn<int>("expanded");
        // Expanded counts cells taken from the queue, the destination included, and the search
        // stops when it takes the destination, not when it queues it: (2,0) is queued by (1,0) yet
        // taken fourth.
        const QStringList open3 = {"...", "...", "..."};
        QTest::newRow("start is the destination") << open3 << QPoint(1, 1) << QPoint(1, 1) << 1;
        // (0,0) (1,0) (0,1) (2,0)
        QTest::newRow("destination found early") << open3 << QPoint(0, 0) << QPoint(2, 0) << 4;
        // (0,0) (1,0) (0,1) (2,0) (1,1) (0,2) (2,1) (1,2) (2,2)
        QTest::newRow("destination taken last") << open3 << QPoint(0, 0) << QPoint(2, 2) << 9;
        // (0,0) (1,0) (0,1) (2,0) (1,1) (0,2), then the queue is empty.
        QTest::newRow("no route: every reachable cell")
            << QStringList{"...", "..#", ".#."} << QPoint(0, 0) << QPoint(2, 2) << 6;
        // Both of (0,0)'s neighbours are walls, so only the start is taken before the queue runs
        // dry.
        QTest::newRow("no route from a walled-in start") << QStringList{".#", "#."} << QPoint(0, 0) << QPoint(1, 1)
                                                         << 1;
    }

    void expanded()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, destination);
        const ShortestRoute route =
            FindShortestRoute(Maze(maze), {start.x(), start.y()}, {destination.x(), destination.y()});
        QTEST(route.Expanded, "expanded");
    }

    // The window bounds the search on any maze: the farthest corner of a wide open maze is
    // reached the same way as on a maze of the window's size.
    void theWindowBoundsTheSearchOnALargeMaze()
    {
        // A freshly resized grid is taken to be open throughout; the test reads it as a wide open
        // maze.
        MazeGrid large;
        large.ResizeMaze(300, 200);
        MazeGrid window;
        // Exactly the window's size, since the window spans columns 0 to MaxSearchX and rows 0 to
        // MaxSearchY.
        window.ResizeMaze(MaxSearchX + 1, MaxSearchY + 1);
        const ShortestRoute onLarge = FindShortestRoute(large, {0, 0}, {MaxSearchX, MaxSearchY});
        const ShortestRoute onWindow = FindShortestRoute(window, {0, 0}, {MaxSearchX, MaxSearchY});
        // On an open maze the shortest route is the corner-to-corner distance.
        QCOMPARE(onLarge.Length, MaxSearchX + MaxSearchY);
        // The far corner is taken last, as (2,2) was in the 3 × 3 case with 9 expansions, so the
        // count is every cell of the window and none beyond it.
        QCOMPARE(onLarge.Expanded, (MaxSearchX + 1) * (MaxSearchY + 1));
        // Equal route text shows that the cells beyond the window change neither the ties nor the
        // route.
        QCOMPARE(RouteText(onLarge), RouteText(onWindow));
        // One column past the window, the destination is never reached, although the large maze is
        // open there.
        QCOMPARE(RouteText(FindShortestRoute(large, {0, 0}, {MaxSearchX + 1, 0})), QString("none"));
    }
};

QTEST_APPLESS_MAIN(ShortestRouteTest)
#include "ShortestRouteTest.moc"
