// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsComparison.h"
#include "TestSupport.h"

#include <QPoint>
#include <QTest>

namespace {

// A dead end off the top row, and a corner that lets loop elimination cut two cells in
// either order. (4,0) is walled off.
const QStringList Corner = {
    "...#.",
    "..###",
    ".#...",
    ".....",
};

CellXY Cell(QPoint p)
{
    return {p.x(), p.y()};
}

QString RowText(const SearchFigures &f)
{
    if (!f.found)
        return QString("entered %1, dead ends %2, deepest %3, no route").arg(f.entered).arg(f.deadEnds).arg(f.deepest);
    return QString("entered %1, dead ends %2, deepest %3, route %4, %5 before elimination")
        .arg(f.entered)
        .arg(f.deadEnds)
        .arg(f.deepest)
        .arg(f.routeLength)
        .arg(f.routeBeforeElimination);
}

// One line a row, in the order the comparison window lists them.
QStringList Rows(const SettingsComparison &c)
{
    QStringList rows;
    for (bool apriori : {false, true}) {
        for (bool eliminate : {false, true})
            rows << RowText(c.depthFirst[SettingIndex(apriori, eliminate)]);
    }
    const ShortestFigures &s = c.shortest;
    rows << (s.found ? QString("entered %1, route %2").arg(s.entered).arg(s.routeLength)
                     : QString("entered %1, no route").arg(s.entered));
    return rows;
}

// Codes no search writes, different in every cell, so only a restore brings them back.
void FillWithMarks(MazeGrid &grid)
{
    for (std::int32_t x = 0; x <= MaxSearchX; ++x) {
        for (std::int32_t y = 0; y <= MaxSearchY; ++y)
            grid.SearchCells[x][y] = 100 + x * (MaxSearchY + 1) + y;
    }
}

} // namespace

class SettingsComparisonTest : public QObject {
    Q_OBJECT

private slots:
    // Counted by hand, walking the searches cell by cell with the rules of PathSearch.h and
    // ShortestRoute.h (x, y from the top left):
    // - Depth-first tries left, up, right, down. It walks the top row to (2,0), a dead end,
    //   backs up to (1,0), goes down to (1,1), left to (0,1), down the left edge to (0,3),
    //   along the bottom to (2,3), up to (2,2), right to (4,2) and down to (4,3): 13 cells
    //   entered, 1 dead end, 11 steps. Loop elimination jumps from (0,0) straight to (0,1),
    //   cutting (1,0) and (1,1): 9 steps.
    // - Apriori goes right to (1,0), then down before right (equal distances, the later
    //   direction first), so it never sees (2,0); left to (0,1) because right and down are
    //   walls; then down the left edge and along the bottom: 10 cells, no dead end, 9 steps.
    //   Elimination cuts the same two cells: 7 steps.
    // - Breadth-first takes every cell up to 6 steps away (11 cells), then (3,2) and (4,3),
    //   7 steps away, in that order: 13 cells, a route of 7.
    // - Towards (4,0) nothing gets through: each search enters the 14 cells it can reach and
    //   backs out of all but the start; both depth-first orders reach (3,3) last, 12 deep.
    void figuresForEachSetting_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("every setting differs")
            << Corner << QPoint(0, 0) << QPoint(4, 3)
            << QStringList{
                   "entered 13, dead ends 1, deepest 11, route 11, 11 before elimination",
                   "entered 13, dead ends 1, deepest 11, route 9, 11 before elimination",
                   "entered 10, dead ends 0, deepest 9, route 9, 9 before elimination",
                   "entered 10, dead ends 0, deepest 9, route 7, 9 before elimination",
                   "entered 13, route 7",
               };
        QTest::newRow("walled-off destination")
            << Corner << QPoint(0, 0) << QPoint(4, 0)
            << QStringList{
                   "entered 14, dead ends 13, deepest 12, no route",
                   "entered 14, dead ends 13, deepest 12, no route",
                   "entered 14, dead ends 13, deepest 12, no route",
                   "entered 14, dead ends 13, deepest 12, no route",
                   "entered 14, no route",
               };
    }

    void figuresForEachSetting()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        MazeGrid grid = MazeFromRows(maze);
        QTEST(Rows(CompareSettings(grid, Cell(start), Cell(goal))), "rows");
    }

    // The window's own route and marks live on in the grid; the comparison must not touch them.
    void leavesTheGridAsItWas_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");

        QTest::newRow("a route") << Corner << QPoint(0, 0) << QPoint(4, 3);
        QTest::newRow("no route") << Corner << QPoint(0, 0) << QPoint(4, 0);
        QTest::newRow("a maze wider and taller than the window")
            << QStringList(16, QString(24, '.')) << QPoint(23, 15) << QPoint(0, 0);
        QTest::newRow("start and goal outside the window")
            << QStringList(16, QString(24, '.')) << QPoint(22, 15) << QPoint(23, 15);
    }

    void leavesTheGridAsItWas()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        MazeGrid grid = MazeFromRows(maze);
        FillWithMarks(grid);
        const auto searchCells = grid.SearchCells;

        (void)CompareSettings(grid, Cell(start), Cell(goal));
        QCOMPARE(RowsOfMaze(grid), maze);
        QVERIFY(grid.SearchCells == searchCells);
    }
};

QTEST_APPLESS_MAIN(SettingsComparisonTest)
#include "SettingsComparisonTest.moc"
