// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathSearch.h"
#include "RouteSupport.h"
#include "TestSupport.h"

#include <QList>
#include <QPoint>
#include <QTest>

namespace {

// A route drawn on its maze, one maze row a line: 'a' the start, 'b' the next cell of the
// route and so on, '+' a cell the search entered that is not on the route, 'G' a destination
// the route does not reach (otherwise the route's last cell is the destination). Under all of
// them lies pathway; '.', '#' and digits are as in MazeFromRows.
struct Drawing {
    // The drawing turned back into a plain maze: walls and digits kept, and every letter, '+' and
    // 'G' written as '.', as the row built in ReadDrawing shows. This is what the search gets and
    // what RowsOfMaze must still give afterwards.
    QStringList maze;
    // The letters in order, 'a' at index 0. PathLength holds the last index, not the cell count.
    PathBuffer route;
    QPoint start;
    // The 'G' cell when one is drawn; otherwise the last letter, so a drawn route always ends at
    // its goal.
    QPoint goal;
    QList<QPoint> entered; // the route and the '+' cells: what the search marks
    QString problem;       // why the drawing cannot be read, "" when it can
};

// Formats a cell as "(x,y)", so (1,0) gives "(1,0)". badDrawingsAreRefused matches its output
// inside the problem texts word for word.
QString CellName(QPoint cell)
{
    return QString("(%1,%2)").arg(cell.x()).arg(cell.y());
}

// Checks run in a fixed order and the first failure returns at once, leaving the other fields
// partly filled. The order is: empty input, row widths, each cell's mark, a gap in the letters, a
// missing 'a', letters that do not touch, two 'G's, and 'G' beside a longer route. The route
// buffer is written only once every check has passed.
Drawing ReadDrawing(const QStringList &rows)
{
    Drawing drawing;
    if (rows.isEmpty()) {
        drawing.problem = "no rows";
        return drawing;
    }
    // One slot per letter, 'a' to 'z'. (-1,-1) means the letter has not been seen yet, and a
    // negative x is the test for that.
    QList<QPoint> letters(26, QPoint(-1, -1));
    QList<QPoint> goals;
    for (int y = 0; y < rows.size(); ++y) {
        // Every row is measured against row 0. {"ab","c"} stops at row 1 with "row 1 is 1 wide,
        // row 0 2".
        if (rows[y].size() != rows.first().size()) {
            drawing.problem =
                QString("row %1 is %2 wide, row 0 %3").arg(y).arg(rows[y].size()).arg(rows.first().size());
            return drawing;
        }
        QString row;
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar c = rows[y][x];
            const QPoint cell(x, y);
            if (c >= 'a' && c <= 'z') {
                // A reference into the table, so the assignment below records where the letter
                // stands.
                QPoint &at = letters[c.unicode() - 'a'];
                // A slot already holding a cell means the letter appears twice. {"ab","ba"} finds
                // the second 'b' at (0,1) after the first at (1,0).
                if (at.x() >= 0) {
                    drawing.problem = QString("'%1' stands at %2 and at %3").arg(c, CellName(at), CellName(cell));
                    return drawing;
                }
                at = cell;
                drawing.entered << cell;
            } else if (c == '+') {
                drawing.entered << cell;
            } else if (c == 'G') {
                goals << cell;
            } else if (c != '.' && c != '#' && !c.isDigit()) {
                drawing.problem = QString("'%1' at %2 is no mark").arg(c, CellName(cell));
                return drawing;
            }
            // Everything that is not a wall or a digit becomes pathway in the maze handed to the
            // search.
            row += c == '#' || c.isDigit() ? c : QChar('.');
        }
        drawing.maze << row;
    }

    // Counts letters from 'a' up to the first one missing. For "abd", 'a' and 'b' are present and
    // 'c' is not, so length is 2.
    int length = 0;
    while (length < letters.size() && letters[length].x() >= 0)
        ++length;
    // Any letter after the first gap is refused. The loop starts at length + 1 because slot length
    // is already known to be empty. For "abd", i = 3 finds 'd' and reports "'d' without 'c'".
    for (int i = length + 1; i < letters.size(); ++i) {
        if (letters[i].x() >= 0) {
            drawing.problem = QString("'%1' without '%2'").arg(QChar('a' + i), QChar('a' + length));
            return drawing;
        }
    }
    // This is reached only when no letter at all is drawn. "..b" has been refused above as "'b'
    // without 'a'".
    if (length == 0) {
        drawing.problem = "no 'a': the route has no start";
        return drawing;
    }
    for (int i = 1; i < length; ++i) {
        const QPoint step = letters[i] - letters[i - 1];
        // Consecutive letters must differ by exactly one in x or in y. A diagonal step has
        // Manhattan length 2 and is refused.
        if (step.manhattanLength() != 1) {
            drawing.problem = QString("'%1' at %2 is no neighbour of '%3' at %4")
                                  .arg(QChar('a' + i), CellName(letters[i]), QChar('a' + i - 1),
                                       CellName(letters[i - 1]));
            return drawing;
        }
    }
    // Only the first two 'G's are named, however many there are.
    if (goals.size() > 1) {
        drawing.problem = QString("'G' at %1 and at %2").arg(CellName(goals[0]), CellName(goals[1]));
        return drawing;
    }
    // A search that finds no route leaves the start alone in it.
    if (!goals.isEmpty() && length > 1) {
        // With "abG" the route has 2 cells and the 'G' is not among them.
        drawing.problem =
            QString("a route of %1 cells, yet 'G' at %2 is not on it").arg(length).arg(CellName(goals[0]));
        return drawing;
    }

    for (int i = 0; i < length; ++i) {
        drawing.route.PathX[i] = letters[i].x();
        drawing.route.PathY[i] = letters[i].y();
    }
    // A lone 'a' gives PathLength 0, which matches the LengthMessage(0) expected when the start is
    // the destination.
    drawing.route.PathLength = length - 1;
    drawing.start = letters[0];
    drawing.goal = goals.isEmpty() ? letters[length - 1] : goals[0];
    return drawing;
}

// The search window as the search left it: '+' visited, then as in RowsOfMaze.
QStringList WindowRows(const MazeGrid &grid)
{
    // Rows run from 0 to MaxSearchY and columns from 0 to MaxSearchX, both inclusive, so the
    // window is read whole whatever the maze's size.
    QStringList rows;
    for (std::int32_t y = 0; y <= MaxSearchY; ++y) {
        QString row;
        for (std::int32_t x = 0; x <= MaxSearchX; ++x) {
            // SearchCells is indexed x first, then y.
            const std::int32_t cell = grid.SearchCells[x][y];
            // A value that is none of the three named ones is shown by its last decimal digit, so
            // 12 would read '2'. This lets digit cells drawn in the maze compare equal.
            row += cell == CellVisited ? QChar('+')
                   : cell == CellWall  ? QChar('#')
                   : cell == CellPathway ? QChar('.')
                                         : QChar('0' + cell % 10);
        }
        rows << row;
    }
    return rows;
}

// What the window should hold after a search of the drawing: walls beyond the maze, '+'
// wherever the search entered, the maze elsewhere.
QStringList ExpectedWindowRows(const Drawing &drawing)
{
    QStringList rows;
    // Built to the same window bounds as WindowRows, so the two lists line up cell for cell.
    for (int y = 0; y <= MaxSearchY; ++y) {
        QString row;
        for (int x = 0; x <= MaxSearchX; ++x) {
            // Cells past the drawn maze's height or width are expected to read as wall.
            if (y >= drawing.maze.size() || x >= drawing.maze.first().size())
                row += '#';
            else if (drawing.entered.contains(QPoint(x, y)))
                row += '+';
            else
                row += drawing.maze[y][x];
        }
        rows << row;
    }
    return rows;
}

// One run's results. everySearchStartsAfresh passes the same run to two searches, and the second
// one's route is what gets checked.
struct SearchRun {
    PathBuffer path;
    RecordingMessages messages;
};

// Builds the search settings with SearchBetween, then lets FindPath write its route and messages
// into the run.
void Search(SearchRun &run, MazeGrid &grid, CellXY start, CellXY goal, bool apriori, bool eliminate)
{
    PathSearch search = SearchBetween(start, goal, apriori, eliminate);
    FindPath(grid, search, run.path, run.messages);
}

// The message expected for a route found: PathLengthMessage followed by the route length. For the
// 9-cell snake through a 3x3 maze that is LengthMessage(8).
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
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("drawing");

        // Without the a-priori order or loop removal, the route visits every cell of the open 3x3
        // maze. That is 9 cells, so length 8.
        QTest::newRow("3x3, plain order") << false << false << LengthMessage(8) << QStringList{
            "abc",
            "fed",
            "ghi",
        };
        // With loops cut, the route shrinks to the five cells down the left and along the bottom.
        // The '+' cells show the search still entered the rest.
        QTest::newRow("3x3, plain order, loops cut") << false << true << LengthMessage(4) << QStringList{
            "a++",
            "b++",
            "cde",
        };
        // From (0,0) towards (2,2), down and right close the distance equally and down is taken.
        // From (0,1) right closes more (dx 2, dy 1). From (1,1) it is a tie again and down wins,
        // then right to (2,2).
        QTest::newRow("3x3, apriori: down wins the tie") << true << false << LengthMessage(4) << QStringList{
            "a..",
            "bc.",
            ".de",
        };
        QTest::newRow("3x3, apriori, loops cut") << true << true << LengthMessage(4) << QStringList{
            "a..",
            "bc.",
            ".de",
        };
        // Only the start is entered and only the start is on the route.
        QTest::newRow("start is the destination") << true << true << LengthMessage(0) << QStringList{
            "...",
            ".a.",
            "...",
        };
        // Every cell reachable from 'a' is entered. The walls cut off 'G', so the route is the
        // start alone.
        QTest::newRow("walled-in destination") << true << true << QString(NoPathMessage) << QStringList{
            "a++",
            "++#",
            "+#G",
        };
        // The only way from 'a' to 'G' leads through the cell holding 2. It stays unentered and
        // keeps its digit in the window.
        QTest::newRow("a cell holding 2 is never entered") << false << false << QString(NoPathMessage) << QStringList{
            "a2G",
        };
        // An 8-cell route up the left side, across the top and down the right gives length 7. The
        // '.' beside 'a' is never marked.
        QTest::newRow("dead ends are backtracked") << false << false << LengthMessage(7) << QStringList{
            "cdef",
            "b##g",
            "a.#h",
        };
        // The only way round lies outside a 5 x 5 maze, inside the search window.
        QTest::newRow("nothing beyond a small maze") << true << true << QString(NoPathMessage) << QStringList{
            "a+#..",
            "++#..",
            "++#..",
            "++#..",
            "++#.G",
        };
        // A start outside the window has no place in SearchCells, yet the search steps from
        // it into the window. Marked unchecked, (0,14) would land on (1,0) and (20,14) one
        // past the table's end; those further out past the whole grid.
        QTest::newRow("a start right of the window") << true << true << LengthMessage(1) << QStringList{
            "....................ba....",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
        };
        // The start (25,3) lies beyond column 21, with no neighbour inside the window. No window
        // cell is marked, and the goal (20,3) in the window's last column is not reached.
        QTest::newRow("a start far right of the window") << true << true << QString(NoPathMessage) << QStringList{
            "..........................",
            "..........................",
            "..........................",
            "....................G....a",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
        };
        // Row 14 is the first row below the window, so the start (0,14) has no window cell of its
        // own. Its step up to (0,13) gives a 2-cell route of length 1.
        QTest::newRow("a start below the window") << false << false << LengthMessage(1) << QStringList{
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "b.........................",
            "a.........................",
        };
        // The step from (20,14) lands on (20,13), the window's last column in its last row.
        QTest::newRow("a start below the window's corner") << true << true << LengthMessage(1) << QStringList{
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "..........................",
            "....................b.....",
            "....................a.....",
        };
    }

    // Each row checks five things: the route, exactly one message shown, PathPos back at 0, the
    // maze cells untouched, and the window's marks matching the drawing.
    void findPath()
    {
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        QFETCH(QString, message);
        QFETCH(QStringList, drawing);
        const Drawing drawn = ReadDrawing(drawing);
        // A drawing that cannot be read fails here with its problem text, before any search runs
        // on it.
        QVERIFY2(drawn.problem.isEmpty(), qPrintable(drawn.problem));
        MazeGrid grid = MazeFromRows(drawn.maze);
        SearchRun run;
        Search(run, grid, {drawn.start.x(), drawn.start.y()}, {drawn.goal.x(), drawn.goal.y()}, apriori, eliminate);
        QCOMPARE(RouteText(run.path), RouteText(drawn.route));
        QCOMPARE(Shown(run.messages), QStringList{message});
        QCOMPARE(run.path.PathPos, 0);
        // The search marks only SearchCells, so the maze itself must read back exactly as drawn.
        QCOMPARE(RowsOfMaze(grid), drawn.maze);
        QCOMPARE(WindowRows(grid), ExpectedWindowRows(drawn));
    }

    // Drawings are read strictly: a slip in one must not turn into another test.
    void badDrawingsAreRefused_data()
    {
        QTest::addColumn<QStringList>("drawing");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no rows") << QStringList{} << "no rows";
        QTest::newRow("rows of two widths") << QStringList{"ab", "c"} << "row 1 is 1 wide, row 0 2";
        QTest::newRow("an unknown mark") << QStringList{"a?"} << "'?' at (1,0) is no mark";
        QTest::newRow("a letter twice") << QStringList{"ab", "ba"} << "'b' stands at (1,0) and at (0,1)";
        QTest::newRow("a gap in the letters") << QStringList{"abd"} << "'d' without 'c'";
        QTest::newRow("no start") << QStringList{"..b"} << "'b' without 'a'";
        QTest::newRow("no letter at all") << QStringList{"..G"} << "no 'a': the route has no start";
        QTest::newRow("a step that is no step") << QStringList{"a.", ".b"}
                                                << "'b' at (1,1) is no neighbour of 'a' at (0,0)";
        QTest::newRow("two destinations") << QStringList{"aGG"} << "'G' at (1,0) and at (2,0)";
        QTest::newRow("a route that misses its destination") << QStringList{"abG"}
                                                            << "a route of 2 cells, yet 'G' at (2,0) is not on it";
    }

    void badDrawingsAreRefused()
    {
        QFETCH(QStringList, drawing);
        // QTEST compares the result against the "problem" column of the current row.
        QTEST(ReadDrawing(drawing).problem, "problem");
    }

    void theSearchWindowDoesNotGrowWithTheMaze_data()
    {
        // Column 20 and row 13 are the last of the window. Column 21 and row 14 are the first
        // cells outside it.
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
        // The first message shown tells whether a route was found. Only NoPathMessage means none
        // was.
        QCOMPARE(run.messages.shown.front() != NoPathMessage, found);
        // Even when the maze is larger than the window, no route cell may leave it.
        for (int i = 0; i <= run.path.PathLength; ++i) {
            QVERIFY(run.path.PathX[i] <= MaxSearchX);
            QVERIFY(run.path.PathY[i] <= MaxSearchY);
        }
    }

    void everySearchStartsAfresh()
    {
        MazeGrid grid = MazeFromRows({"...", "...", "..."});
        SearchRun run;
        // The first search leaves its marks in the window.
        Search(run, grid, {0, 0}, {2, 2}, false, false);
        Search(run, grid, {2, 0}, {0, 2}, false, false);
        // The second search visits all nine cells, so nothing marked by the first search blocks
        // it.
        QCOMPARE(RouteText(run.path), QString("(2,0) (1,0) (0,0) (0,1) (1,1) (2,1) (2,2) (1,2) (0,2)"));
    }

    void orderDirections_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QString>("order");
        // At (0,0) with the goal at (2,2), down and right tie and down is ranked first. With
        // everything equal, as at the goal itself, the order is down, right, up, left.
        QTest::newRow("goal down-right, tie to down") << QPoint(0, 0) << QPoint(2, 2) << "down right up left";
        QTest::newRow("goal straight left") << QPoint(5, 5) << QPoint(1, 5) << "left down up right";
        QTest::newRow("goal up-left, tie to up") << QPoint(5, 5) << QPoint(2, 2) << "up left down right";
        QTest::newRow("at the goal, all equal") << QPoint(3, 3) << QPoint(3, 3) << "down right up left";
        // The goal is 9 columns right and 1 row down, so right leads, down follows, and left,
        // which moves away, comes last.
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
        // The names are indexed like DirX and DirY, so index 0 is left and index 3 is down.
        const QStringList names = {"left", "up", "right", "down"};
        QStringList order;
        // Each rank r is matched against the four direction vectors, and the name of the one it
        // equals is appended.
        for (int r = 0; r < 4; ++r) {
            for (int d = 0; d < 4; ++d) {
                if (ordX[r] == DirX[d] && ordY[r] == DirY[d])
                    order << names[d];
            }
        }
        QTEST(order.join(' '), "order");
        // Ordering directions shows no message.
        QVERIFY(messages.shown.empty());
    }

    // The route before and after, side by side on the same grid.
    void removeLoops_data()
    {
        QTest::addColumn<QStringList>("drawing");
        QTest::newRow("straight corridor") << QStringList{
            "abcd   abcd",
        };
        // 'a' and 'd' touch, so b and c are cut and the route becomes a, d, e.
        QTest::newRow("one detour") << QStringList{
            "ab   a.",
            "dc   b.",
            "e.   c.",
        };
        QTest::newRow("single cell") << QStringList{
            ".....   .....",
            ".....   .....",
            ".....   .....",
            ".....   .....",
            "....a   ....a",
        };
        // 'd' has two later neighbours, 'g' and 'i'. The route jumps straight to 'i', the later of
        // them, and drops e to h.
        QTest::newRow("two passes") << QStringList{
            "ab.   ab.",
            ".c.   .c.",
            "edi   .de",
            "fgh   ...",
        };
        // 'a' touches both 'b' and 'f'. The route goes to 'f', further along, and drops b to e.
        QTest::newRow("the nearest later neighbour wins") << QStringList{
            "abc   a..",
            "fed   b..",
            "g..   c..",
        };
    }

    void removeLoops()
    {
        QFETCH(QStringList, drawing);
        QStringList before;
        QStringList after;
        for (const QString &row : drawing) {
            // SkipEmptyParts turns the run of spaces between the two halves into a single split,
            // leaving exactly two parts.
            const QStringList sides = row.split(' ', Qt::SkipEmptyParts);
            QVERIFY2(sides.size() == 2, qPrintable(row));
            before << sides[0];
            after << sides[1];
        }
        const Drawing route = ReadDrawing(before);
        QVERIFY2(route.problem.isEmpty(), qPrintable("before: " + route.problem));
        const Drawing loopFree = ReadDrawing(after);
        QVERIFY2(loopFree.problem.isEmpty(), qPrintable("after: " + loopFree.problem));
        // A copy, so RemoveLoops changes it in place while the drawing's route stays as read.
        PathBuffer path = route.route;
        RemoveLoops(path);
        QCOMPARE(RouteText(path), RouteText(loopFree.route));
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
        // With PathPos already at MaxPathPos, the next step has no room.
        path.PathPos = MaxPathPos;
        // The start is already visited and (1,0) and (2,0) are open, so the only step from (0,0)
        // is right.
        grid.SearchCells[0][0] = CellVisited;
        grid.SearchCells[1][0] = CellPathway;
        grid.SearchCells[2][0] = CellPathway;
        RecordingMessages messages;

        SearchFrom(grid, search, path, messages, 0, 0);

        QCOMPARE(Shown(messages), QStringList{PathCapacityMessage});
        QCOMPARE(messages.terminateRequests, 1);
        // The step to (1,0) is recorded in the last entry.
        QCOMPARE(path.PathX[PathCapacity - 1], 1);
        // (2,0) is never entered: the search went no deeper than that one step.
        QCOMPARE(grid.SearchCells[2][0], CellPathway);
        QVERIFY(!search.PathFound);
        // PathPos is left where it was, not advanced past the arrays.
        QCOMPARE(path.PathPos, MaxPathPos);
    }
};

QTEST_APPLESS_MAIN(PathSearchTest)
#include "PathSearchTest.moc"
