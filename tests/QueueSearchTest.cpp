// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerator.h"
#include "QueueSearch.h"
#include "SearchReplay.h"
#include "ShortestRoute.h"
#include "TestSupport.h"

#include <QTest>

// Lets SearchKind be used as a column type in QTest data tables and read back with QFETCH.
Q_DECLARE_METATYPE(SearchKind)

namespace {

// Indexed by an event's direction, in the order left, up, right, down.
const char *const DirectionNames[] = {"left", "up", "right", "down"};

// One line a step: the cell taken and its distance, then "+dir" for a neighbour queued, "*dir"
// for one queued anew by a shorter way, "=dir" for one already waiting; walls, cells taken and
// the outside are left out. Then "route N" or "no route".
QStringList StepsText(const SearchRecord &record)
{
    QStringList lines;
    for (const ReplayStep &step : ReplayStepsOf(record)) {
        const SearchEvent &event = step.event;
        // A traced event closes the record. Its depth is the route length.
        if (event.kind == SearchEventKind::Traced) {
            lines << QString("route %1").arg(event.depth);
            continue;
        }
        if (event.kind == SearchEventKind::NoRoute) {
            lines << "no route";
            continue;
        }
        QString line = QString("%1,%2 g%3").arg(event.cell.x).arg(event.cell.y).arg(event.depth);
        // This step's neighbour events lie in record.events from refusedFirst onwards,
        // refusedCount of them.
        for (std::int32_t n = step.refusedFirst; n < step.refusedFirst + step.refusedCount; ++n) {
            const SearchEvent &neighbour = record.events[static_cast<std::size_t>(n)];
            // Any refusal other than Queued gets no mark, so those neighbours are left off the
            // line.
            const char *mark = neighbour.kind == SearchEventKind::Queue     ? "+"
                               : neighbour.kind == SearchEventKind::Requeue ? "*"
                               : neighbour.reason == Refusal::Queued        ? "="
                                                                            : nullptr;
            if (mark != nullptr)
                line += QString(" %1%2").arg(mark, DirectionNames[neighbour.direction]);
        }
        lines << line;
    }
    return lines;
}

QString RouteText(const PathBuffer &path, bool found)
{
    // A route not found reads "none" whatever the buffer holds, so it compares equal to a
    // ShortestRoute that found none.
    if (!found)
        return "none";
    QStringList cells;
    // PathLength is the last index, so the loop includes it.
    for (std::int32_t i = 0; i <= path.PathLength; ++i)
        cells << QString("(%1,%2)").arg(path.PathX[i]).arg(path.PathY[i]);
    return cells.join(' ');
}

QString RouteText(const ShortestRoute &route)
{
    QStringList cells;
    for (const CellXY &cell : route.Cells)
        cells << QString("(%1,%2)").arg(cell.x).arg(cell.y);
    // The cells are collected either way, but they are used only when Found is set.
    return route.Found ? cells.join(' ') : "none";
}

struct Searched {
    PathSearch search;
    PathBuffer path;
    SearchRecord record;
    RecordingMessages messages;
};

// With record false, a null record is passed, so the same search runs without recording.
void Run(Searched &run, const MazeGrid &grid, SearchKind kind, QPoint start, QPoint goal, bool record = true)
{
    run.search.StartX = start.x();
    run.search.StartY = start.y();
    run.search.GoalX = goal.x();
    run.search.GoalY = goal.y();
    FindQueueRoute(grid, kind, run.search, run.path, run.messages, record ? &run.record : nullptr);
}

} // namespace

class QueueSearchTest : public QObject {
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<SearchKind>("kind");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("queuedAtMost");

        const QStringList open3 = {"...", "...", "..."};
        // The queue is first in, first out. The most cells waiting at once is 3.
        QTest::newRow("breadth-first: in the order queued, left up right down")
            << open3 << SearchKind::BreadthFirst << QPoint(0, 0) << QPoint(2, 2)
            << QStringList{"0,0 g0 +right +down", "1,0 g1 +right +down", "0,1 g1 =right +down", "2,0 g2 +down",
                           "1,1 g2 =right +down", "0,2 g2 =right", "2,1 g3 +down", "1,2 g3 =right", "2,2 g4",
                           "route 4"}
            << 3;
        // (1,0) and (0,1) tie on f and g: the one queued first. Then (2,0) and (1,1) tie with
        // (0,1) on f: the larger g first, and of those the one queued first.
        QTest::newRow("A*: least f, then larger g, then queued first")
            << open3 << SearchKind::AStar << QPoint(0, 0) << QPoint(2, 2)
            << QStringList{"0,0 g0 +right +down", "1,0 g1 +right +down", "2,0 g2 +down", "2,1 g3 =left +down",
                           "2,2 g4", "route 4"}
            << 3;
        // (3,2) waits with g 4, queued from (2,2); taken next, (3,1) reaches it with g 2.
        QTest::newRow("A*: a waiting cell reached by a shorter way")
            << QStringList{"....", "#...", ".#..", "..#.", "...."} << SearchKind::AStar << QPoint(3, 0)
            << QPoint(2, 4)
            << QStringList{"3,0 g0 +left +down", "2,0 g1 +left +down", "2,1 g2 +left =right +down", "2,2 g3 +right",
                           "3,1 g1 *down", "3,2 g2 +down", "3,3 g3 +down", "3,4 g4 +left", "2,4 g5", "route 5"}
            << 4;
        // Both neighbours of (0,0) are walls. Nothing is ever queued, so queuedAtMost is 0 and
        // only the start is taken.
        QTest::newRow("breadth-first: the start walled in")
            << QStringList{".#.", "#..", "..."} << SearchKind::BreadthFirst << QPoint(0, 0) << QPoint(2, 2)
            << QStringList{"0,0 g0", "no route"} << 0;
        // (2,2) touches only the walls at (2,1) and (1,2). The search empties its queue after six
        // cells.
        QTest::newRow("A*: the destination walled off")
            << QStringList{"...", "..#", ".#."} << SearchKind::AStar << QPoint(0, 0) << QPoint(2, 2)
            << QStringList{"0,0 g0 +right +down", "1,0 g1 +right +down", "2,0 g2", "1,1 g2 =left", "0,1 g1 +down",
                           "0,2 g2", "no route"}
            << 3;
        // One cell is taken and the route has length 0.
        QTest::newRow("the start is the destination")
            << open3 << SearchKind::BreadthFirst << QPoint(1, 1) << QPoint(1, 1) << QStringList{"1,1 g0", "route 0"}
            << 0;
    }

    void steps()
    {
        QFETCH(QStringList, maze);
        QFETCH(SearchKind, kind);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(QStringList, steps);
        QFETCH(int, queuedAtMost);
        Searched run;
        Run(run, MazeFromRows(maze), kind, start, goal);
        QCOMPARE(StepsText(run.record), steps);
        QCOMPARE(run.record.Figures().queuedAtMost, queuedAtMost);
        // Every line but the last is one cell taken. The last line is "route N" or "no route".
        QCOMPARE(run.record.Figures().taken, int(steps.size()) - 1);
    }

    // Breadth-first recorded is the shortest-route search, cell for cell; A* finds as short a
    // route and takes no more cells. With or without a record, the same route.
    void shortestOnRandomMazes()
    {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            MazeGrid grid;
            GeneratorSettings settings;
            settings.Seed = seed;
            // Widths cycle through 21, 31 and 41, heights alternate between 14 and 23.
            settings.SizeX = 21 + static_cast<std::int32_t>(seed % 3) * 10;
            settings.SizeY = 14 + static_cast<std::int32_t>(seed % 2) * 9;
            settings.Openings = static_cast<std::int32_t>(seed * 7 % 60);
            QVERIFY(GenerateMaze(grid, settings));
            // Start and goal stay below x 21 and y 14, so they fall inside even the smallest maze.
            const QPoint start(static_cast<int>(seed % 21), static_cast<int>(seed * 3 % 14));
            const QPoint goal(static_cast<int>(seed * 5 % 21), static_cast<int>(seed * 11 % 14));
            const ShortestRoute shortest =
                FindShortestRoute(grid, {start.x(), start.y()}, {goal.x(), goal.y()});
            Searched wide;
            Run(wide, grid, SearchKind::BreadthFirst, start, goal);
            Searched star;
            Run(star, grid, SearchKind::AStar, start, goal);
            Searched plain;
            Run(plain, grid, SearchKind::AStar, start, goal, false);
            const QByteArray row = QByteArray::number(seed);
            // Breadth-first must match FindShortestRoute's cells exactly, and the next check
            // requires it to expand as many cells.
            QVERIFY2(RouteText(wide.path, wide.search.PathFound) == RouteText(shortest), row);
            QVERIFY2(wide.record.Figures().taken == shortest.Expanded, row);
            QVERIFY2(star.search.PathFound == shortest.Found, row);
            // A* may choose different cells, but never a longer route.
            QVERIFY2(star.path.PathLength == shortest.Length, row);
            QVERIFY2(star.record.Figures().taken <= wide.record.Figures().taken, row);
            QVERIFY2(RouteText(plain.path, plain.search.PathFound) == RouteText(star.path, star.search.PathFound), row);
            QVERIFY2(Shown(plain.messages) == Shown(star.messages), row);
            // Each step moves exactly one cell and lands on pathway.
            for (std::int32_t i = 1; i <= star.path.PathLength; ++i) {
                const int dx = std::abs(star.path.PathX[i] - star.path.PathX[i - 1]);
                const int dy = std::abs(star.path.PathY[i] - star.path.PathY[i - 1]);
                QVERIFY2(dx + dy == 1 && grid.MazeCells(star.path.PathX[i], star.path.PathY[i]) == CellPathway, row);
            }
        }
    }

    // A step back gives exactly the picture the steps before it gave.
    void stepsBackRetraceTheMarks_data()
    {
        QTest::addColumn<SearchKind>("kind");
        QTest::newRow("breadth-first") << SearchKind::BreadthFirst;
        QTest::newRow("A*") << SearchKind::AStar;
    }

    void stepsBackRetraceTheMarks()
    {
        QFETCH(SearchKind, kind);
        Searched run;
        const MazeGrid grid = MazeFromRows({"....#", ".#...", "...#.", "#...."});
        Run(run, grid, kind, QPoint(0, 0), QPoint(4, 3));
        const std::vector<ReplayStep> steps = ReplayStepsOf(run.record);
        ReplayTints tints = TintsAfterSteps(run.record, steps, steps.size());
        QCOMPARE(tints.tints(4, 3), CellTint::Route);
        // (0,0) to (4,3) is 7 steps by Manhattan distance, so the route found is as short as it
        // can be.
        QCOMPARE(tints.distances(4, 3), 7);
        // Counting k down from the last step, each retreat undoes step k. The tints must then
        // equal those built afresh from the first k steps.
        for (std::size_t k = steps.size(); k-- > 0;) {
            RetreatTints(tints, run.record, steps, k);
            QVERIFY2(tints == TintsAfterSteps(run.record, steps, k), QByteArray::number(qulonglong(k)));
        }
        // With every step undone, the tints must equal a fresh ReplayTints for the record's area.
        QVERIFY(tints == ReplayTints(run.record.Area, true));
    }
};

QTEST_GUILESS_MAIN(QueueSearchTest)
#include "QueueSearchTest.moc"
