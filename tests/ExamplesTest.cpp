// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeText.h"
#include "PathSearch.h"
#include "TestSupport.h"

#include <QPoint>
#include <QTest>

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

struct Example {
    QString file;
    QPoint start;
    QPoint goal;
};

// Each example with the start and destination that show its lesson.
const std::vector<Example> Examples = {
    {"comb-of-dead-ends.txt", {0, 12}, {20, 12}}, {"spiral.txt", {1, 1}, {5, 8}},
    {"two-rooms-one-door.txt", {2, 6}, {18, 6}},  {"two-ways-round.txt", {3, 12}, {17, 12}},
    {"walled-off-keep.txt", {1, 1}, {10, 6}},     {"apriori-trap.txt", {1, 6}, {19, 6}},
};

const Example &ExampleNamed(const QString &file)
{
    for (const Example &example : Examples) {
        if (example.file == file)
            return example;
    }
    qFatal("no such example");
}

std::string FileText(const QString &file)
{
    std::ifstream in(std::string(WENDMARK_EXAMPLES) + "/" + file.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

MazeGrid Load(const QString &file)
{
    MazeGrid grid;
    RecordingMessages messages;
    if (!ReadMazeText(grid, FileText(file), messages) || !messages.shown.empty())
        qFatal("example does not load");
    return grid;
}

struct Outcome {
    bool found = false;
    int length = -1;
    std::vector<CellXY> route;
    std::vector<CellXY> visited;
};

Outcome Search(const Example &example, bool apriori, bool eliminate)
{
    MazeGrid grid = Load(example.file);
    PathSearch search;
    search.StartX = example.start.x();
    search.StartY = example.start.y();
    search.GoalX = example.goal.x();
    search.GoalY = example.goal.y();
    search.UseApriori = apriori;
    search.EliminateLoops = eliminate;
    PathBuffer path;
    RecordingMessages messages;
    FindPath(grid, search, path, messages);

    Outcome outcome;
    outcome.found = search.PathFound;
    if (outcome.found) {
        outcome.length = path.PathLength;
        for (int i = 0; i <= path.PathLength; ++i)
            outcome.route.push_back({path.PathX[i], path.PathY[i]});
    }
    for (int y = 0; y <= MaxSearchY; ++y) {
        for (int x = 0; x <= MaxSearchX; ++x) {
            if (grid.SearchCells[x][y] == CellVisited)
                outcome.visited.push_back({x, y});
        }
    }
    return outcome;
}

// Breadth first from the start: each cell the start reaches, row by row, and the number of
// steps to the goal, -1 if it is not reached.
struct Region {
    std::vector<CellXY> cells;
    int goalSteps = -1;
};

Region Reachable(const Example &example)
{
    const MazeGrid grid = Load(example.file);
    std::vector<std::vector<int>> steps(grid.MazeSizeX, std::vector<int>(grid.MazeSizeY, -1));
    std::deque<QPoint> pending{example.start};
    steps[example.start.x()][example.start.y()] = 0;
    while (!pending.empty()) {
        const QPoint cell = pending.front();
        pending.pop_front();
        for (std::size_t d = 0; d < DirX.size(); ++d) {
            const QPoint next(cell.x() + DirX[d], cell.y() + DirY[d]);
            if (grid.IsSelectable(next.x(), next.y()) && steps[next.x()][next.y()] < 0) {
                steps[next.x()][next.y()] = steps[cell.x()][cell.y()] + 1;
                pending.push_back(next);
            }
        }
    }
    Region region;
    for (int y = 0; y < grid.MazeSizeY; ++y) {
        for (int x = 0; x < grid.MazeSizeX; ++x) {
            if (steps[x][y] >= 0)
                region.cells.push_back({x, y});
        }
    }
    region.goalSteps = steps[example.goal.x()][example.goal.y()];
    return region;
}

bool Contains(const std::vector<CellXY> &cells, CellXY cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

class ExamplesTest : public QObject {
    Q_OBJECT

private slots:
    void everyExampleIsAWindowMaze_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        for (const Example &example : Examples)
            QTest::newRow(qPrintable(example.file)) << example.file << example.start << example.goal;
    }

    // Within the search window, walls and pathways only, start and destination on pathways,
    // and byte for byte what saving the maze would write.
    void everyExampleIsAWindowMaze()
    {
        QFETCH(QString, file);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        const std::string text = FileText(file);
        QVERIFY(!text.empty());
        const MazeGrid grid = Load(file);
        QVERIFY(grid.MazeSizeX <= MaxSearchX + 1);
        QVERIFY(grid.MazeSizeY <= MaxSearchY + 1);
        for (int y = 0; y < grid.MazeSizeY; ++y) {
            for (int x = 0; x < grid.MazeSizeX; ++x)
                QVERIFY(grid.MazeCells(x, y) == CellPathway || grid.MazeCells(x, y) == CellWall);
        }
        QVERIFY(grid.IsSelectable(start.x(), start.y()));
        QVERIFY(grid.IsSelectable(goal.x(), goal.y()));
        QVERIFY(start != goal);
        QCOMPARE(WriteMazeText(grid), text);
    }

    // The figures the examples' descriptions quote.
    void figures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("visited");
        QTest::newRow("comb, plain order") << "comb-of-dead-ends.txt" << false << false << 20 << 120;
        QTest::newRow("comb, apriori") << "comb-of-dead-ends.txt" << true << false << 20 << 21;
        QTest::newRow("spiral, plain order") << "spiral.txt" << false << false << 123 << 124;
        QTest::newRow("spiral, apriori, loops cut") << "spiral.txt" << true << true << 123 << 124;
        QTest::newRow("rooms, plain order") << "two-rooms-one-door.txt" << false << false << 96 << 157;
        QTest::newRow("rooms, loops cut") << "two-rooms-one-door.txt" << false << true << 20 << 157;
        QTest::newRow("rooms, apriori") << "two-rooms-one-door.txt" << true << false << 16 << 17;
        QTest::newRow("two ways, plain order") << "two-ways-round.txt" << false << false << 102 << 138;
        QTest::newRow("two ways, loops cut") << "two-ways-round.txt" << false << true << 76 << 138;
        QTest::newRow("keep, plain order") << "walled-off-keep.txt" << false << false << -1 << 125;
        QTest::newRow("keep, apriori") << "walled-off-keep.txt" << true << true << -1 << 125;
        QTest::newRow("trap, plain order") << "apriori-trap.txt" << false << false << 28 << 29;
        QTest::newRow("trap, apriori") << "apriori-trap.txt" << true << false << 28 << 93;
    }

    void figures()
    {
        QFETCH(QString, file);
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        const Outcome outcome = Search(ExampleNamed(file), apriori, eliminate);
        QTEST(outcome.length, "length");
        QTEST(static_cast<int>(outcome.visited.size()), "visited");
    }

    // Without apriori knowledge every tooth is climbed, yet the route is the straight back.
    void theCombIsSearchedToTheTipOfEveryTooth()
    {
        const Example &comb = ExampleNamed("comb-of-dead-ends.txt");
        const Region region = Reachable(comb);
        const Outcome plain = Search(comb, false, false);
        QCOMPARE(plain.visited.size(), region.cells.size());
        QCOMPARE(plain.length, region.goalSteps);
        const Outcome apriori = Search(comb, true, false);
        QCOMPARE(apriori.visited.size(), apriori.route.size());
    }

    // No choice anywhere: every setting walks every cell, and that is the route.
    void theSpiralHasOneWayOnly()
    {
        const Example &spiral = ExampleNamed("spiral.txt");
        const Region region = Reachable(spiral);
        for (const bool apriori : {false, true}) {
            for (const bool eliminate : {false, true}) {
                const Outcome outcome = Search(spiral, apriori, eliminate);
                QCOMPARE(outcome.length, region.goalSteps);
                QCOMPARE(outcome.route.size(), region.cells.size());
                QCOMPARE(outcome.visited.size(), region.cells.size());
            }
        }
    }

    // Every route passes the door; the plain search meanders through the open room, loop
    // elimination straightens most of that, apriori knowledge goes straight through.
    void everyRouteBetweenTheRoomsPassesTheDoor()
    {
        const Example &rooms = ExampleNamed("two-rooms-one-door.txt");
        const int shortest = Reachable(rooms).goalSteps;
        for (const bool apriori : {false, true}) {
            for (const bool eliminate : {false, true})
                QVERIFY(Contains(Search(rooms, apriori, eliminate).route, {10, 6}));
        }
        QVERIFY(Search(rooms, false, false).length > 4 * shortest);
        QVERIFY(Search(rooms, false, true).length <= shortest + 4);
        QCOMPARE(Search(rooms, true, false).length, shortest);
    }

    // Loop elimination cuts the loops the route closes on itself, but it cannot turn the long
    // way round into the short one.
    void loopEliminationKeepsTheLongWayRound()
    {
        const Example &twoWays = ExampleNamed("two-ways-round.txt");
        const Outcome plain = Search(twoWays, false, false);
        const Outcome cut = Search(twoWays, false, true);
        QVERIFY(cut.length < plain.length);
        QVERIFY(cut.length > 2 * Reachable(twoWays).goalSteps);
        // The long way leads over the top of the maze.
        QVERIFY(Contains(cut.route, {10, 1}));
    }

    // With no route the search visits the start's whole region and not one cell more.
    void aWalledOffDestinationExploresExactlyTheReachableRegion()
    {
        const Example &keep = ExampleNamed("walled-off-keep.txt");
        const Region region = Reachable(keep);
        QCOMPARE(region.goalSteps, -1);
        for (const bool apriori : {false, true}) {
            for (const bool eliminate : {false, true}) {
                const Outcome outcome = Search(keep, apriori, eliminate);
                QVERIFY(!outcome.found);
                QVERIFY(outcome.visited == region.cells);
            }
        }
    }

    // Apriori knowledge heads straight for the destination, into the wedge closed at its tip,
    // and must search all of it; the plain order goes up and round at once.
    void aprioriRunsIntoTheWedge()
    {
        const Example &trap = ExampleNamed("apriori-trap.txt");
        const Outcome plain = Search(trap, false, false);
        const Outcome apriori = Search(trap, true, false);
        QCOMPARE(plain.visited.size(), plain.route.size());
        QCOMPARE(apriori.length, plain.length);
        QVERIFY(apriori.visited.size() > 3 * plain.visited.size());
        QVERIFY(Contains(apriori.visited, {17, 6}));
        QVERIFY(!Contains(plain.visited, {17, 6}));
    }
};

QTEST_APPLESS_MAIN(ExamplesTest)
#include "ExamplesTest.moc"
