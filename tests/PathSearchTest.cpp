#include "PathSearch.h"
#include "RouteSupport.h"
#include "TestSupport.h"

#include <QTest>

namespace {

struct SearchRun {
    PathBuffer path;
    RecordingMessages messages;
};

void Search(SearchRun &run, MazeGrid &grid, CellXY start, CellXY goal, bool apriori, bool eliminate)
{
    PathSearch search;
    search.StartX = start.x;
    search.StartY = start.y;
    search.GoalX = goal.x;
    search.GoalY = goal.y;
    search.UseApriori = apriori;
    search.EliminateLoops = eliminate;
    FindPath(grid, search, run.path, run.messages);
}

QString LengthMessage(int length)
{
    return PathLengthMessage + QString::number(length);
}

} // namespace

class PathSearchTest : public QObject {
    Q_OBJECT

private slots:
    void findPath_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("message");

        const QStringList open3 = {"...", "...", "..."};
        QTest::newRow("3x3, plain order") << open3 << QPoint(0, 0) << QPoint(2, 2) << false << false
                                          << "(0,0) (1,0) (2,0) (2,1) (1,1) (0,1) (0,2) (1,2) (2,2)"
                                          << LengthMessage(8);
        QTest::newRow("3x3, plain order, loops cut") << open3 << QPoint(0, 0) << QPoint(2, 2) << false << true
                                                     << "(0,0) (0,1) (0,2) (1,2) (2,2)" << LengthMessage(4);
        QTest::newRow("3x3, apriori: down wins the tie")
            << open3 << QPoint(0, 0) << QPoint(2, 2) << true << false << "(0,0) (0,1) (1,1) (1,2) (2,2)"
            << LengthMessage(4);
        QTest::newRow("3x3, apriori, loops cut") << open3 << QPoint(0, 0) << QPoint(2, 2) << true << true
                                                 << "(0,0) (0,1) (1,1) (1,2) (2,2)" << LengthMessage(4);
        QTest::newRow("start is the destination") << open3 << QPoint(1, 1) << QPoint(1, 1) << true << true
                                                  << "(1,1)" << LengthMessage(0);
        QTest::newRow("walled-in destination") << QStringList{"...", "..#", ".#."} << QPoint(0, 0) << QPoint(2, 2)
                                               << true << true << "(0,0)" << QString(NoPathMessage);
        QTest::newRow("a cell holding 2 is never entered")
            << QStringList{".2."} << QPoint(0, 0) << QPoint(2, 0) << false << false << "(0,0)"
            << QString(NoPathMessage);
        QTest::newRow("dead ends are backtracked")
            << QStringList{"....", ".##.", "..#."} << QPoint(0, 2) << QPoint(3, 2) << false << false
            << "(0,2) (0,1) (0,0) (1,0) (2,0) (3,0) (3,1) (3,2)" << LengthMessage(7);
        // The only way round lies outside a 5 x 5 maze, inside the search window.
        QTest::newRow("nothing beyond a small maze") << QStringList{"..#..", "..#..", "..#..", "..#..", "..#.."}
                                                     << QPoint(0, 0) << QPoint(4, 4) << true << true << "(0,0)"
                                                     << QString(NoPathMessage);
    }

    void findPath()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        MazeGrid grid = MazeFromRows(maze);
        const QStringList before = RowsOfMaze(grid);
        SearchRun run;
        Search(run, grid, {start.x(), start.y()}, {goal.x(), goal.y()}, apriori, eliminate);
        QTEST(RouteText(run.path), "route");
        QFETCH(QString, message);
        QCOMPARE(Shown(run.messages), QStringList{message});
        QCOMPARE(run.path.PathPos, 0);
        QCOMPARE(RowsOfMaze(grid), before);
    }

    void theSearchWindowDoesNotGrowWithTheMaze_data()
    {
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<bool>("found");
        QTest::newRow("last column of the window") << QPoint(20, 5) << true;
        QTest::newRow("last row of the window") << QPoint(5, 13) << true;
        QTest::newRow("column 21") << QPoint(21, 5) << false;
        QTest::newRow("row 14") << QPoint(5, 14) << false;
    }

    void theSearchWindowDoesNotGrowWithTheMaze()
    {
        QFETCH(QPoint, goal);
        QFETCH(bool, found);
        MazeGrid grid;
        grid.NewMaze();
        SearchRun run;
        Search(run, grid, {0, 0}, {goal.x(), goal.y()}, true, true);
        QCOMPARE(run.messages.shown.front() != NoPathMessage, found);
        for (int i = 0; i <= run.path.PathLength; ++i) {
            QVERIFY(run.path.PathX[i] <= MaxSearchX);
            QVERIFY(run.path.PathY[i] <= MaxSearchY);
        }
    }

    void everySearchStartsAfresh()
    {
        MazeGrid grid = MazeFromRows({"...", "...", "..."});
        SearchRun run;
        Search(run, grid, {0, 0}, {2, 2}, false, false);
        Search(run, grid, {2, 0}, {0, 2}, false, false);
        QCOMPARE(RouteText(run.path), QString("(2,0) (1,0) (0,0) (0,1) (1,1) (2,1) (2,2) (1,2) (0,2)"));
    }

    void orderDirections_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QString>("order");
        QTest::newRow("goal down-right, tie to down") << QPoint(0, 0) << QPoint(2, 2) << "down right up left";
        QTest::newRow("goal straight left") << QPoint(5, 5) << QPoint(1, 5) << "left down up right";
        QTest::newRow("goal up-left, tie to up") << QPoint(5, 5) << QPoint(2, 2) << "up left down right";
        QTest::newRow("at the goal, all equal") << QPoint(3, 3) << QPoint(3, 3) << "down right up left";
        QTest::newRow("goal far right") << QPoint(0, 0) << QPoint(9, 1) << "right down up left";
    }

    void orderDirections()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, goal);
        PathSearch search;
        search.GoalX = goal.x();
        search.GoalY = goal.y();
        std::array<std::int32_t, 4> ordX{};
        std::array<std::int32_t, 4> ordY{};
        RecordingMessages messages;
        OrderDirections(search, from.x(), from.y(), ordX, ordY, messages);
        const QStringList names = {"left", "up", "right", "down"};
        QStringList order;
        for (int r = 0; r < 4; ++r) {
            for (int d = 0; d < 4; ++d) {
                if (ordX[r] == DirX[d] && ordY[r] == DirY[d])
                    order << names[d];
            }
        }
        QTEST(order.join(' '), "order");
        QVERIFY(messages.shown.empty());
    }

    void removeLoops_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("loopFree");
        QTest::newRow("straight corridor") << "(0,0) (1,0) (2,0) (3,0)" << "(0,0) (1,0) (2,0) (3,0)";
        QTest::newRow("one detour") << "(0,0) (1,0) (1,1) (0,1) (0,2)" << "(0,0) (0,1) (0,2)";
        QTest::newRow("single cell") << "(4,4)" << "(4,4)";
        QTest::newRow("two passes")
            << "(0,0) (1,0) (1,1) (1,2) (0,2) (0,3) (1,3) (2,3) (2,2)" << "(0,0) (1,0) (1,1) (1,2) (2,2)";
        QTest::newRow("the nearest later neighbour wins")
            << "(0,0) (1,0) (2,0) (2,1) (1,1) (0,1) (0,2)" << "(0,0) (0,1) (0,2)";
    }

    void removeLoops()
    {
        QFETCH(QString, route);
        PathBuffer path;
        SetRoute(path, route);
        RemoveLoops(path);
        QTEST(RouteText(path), "loopFree");
    }

    // A route cannot outgrow the arrays: the step that would is recorded in the last entry,
    // goes no deeper, and asks the program to end.
    void theRouteCapacityGuard()
    {
        MazeGrid grid = MazeFromRows({"...."});
        PathSearch search;
        search.UseApriori = false;
        search.GoalX = 3;
        search.GoalY = 0;
        PathBuffer path;
        path.PathPos = MaxPathPos;
        grid.SearchCells[0][0] = CellVisited;
        grid.SearchCells[1][0] = CellPathway;
        grid.SearchCells[2][0] = CellPathway;
        RecordingMessages messages;

        SearchFrom(grid, search, path, messages, 0, 0);

        QCOMPARE(Shown(messages), QStringList{PathCapacityMessage});
        QCOMPARE(messages.terminateRequests, 1);
        QCOMPARE(path.PathX[PathCapacity - 1], 1);
        QCOMPARE(grid.SearchCells[2][0], CellPathway);
        QVERIFY(!search.PathFound);
        QCOMPARE(path.PathPos, MaxPathPos);
    }
};

QTEST_APPLESS_MAIN(PathSearchTest)
#include "PathSearchTest.moc"
