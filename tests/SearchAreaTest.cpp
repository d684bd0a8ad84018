// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerator.h"
#include "PathSearch.h"
#include "SearchRecord.h"
#include "SearchReplay.h"
#include "SettingsComparison.h"
#include "ShortestRoute.h"
#include "RouteSupport.h"
#include "TestSupport.h"

#include <QPoint>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// ---- References: the search and the loop elimination exactly as described ----------

// Within the area, the maze and the table.
bool InBounds(const MazeGrid &grid, const SearchArea &area, std::int32_t x, std::int32_t y)
{
    // The area and the maze are each checked, because an area may be larger or smaller than the
    // maze; negative coordinates are left to area.Contains.
    return area.Contains(x, y) && x < grid.MazeSizeX && y < grid.MazeSizeY;
}

// The reason a neighbour is refused. A cell that is a pathway in the maze but not in the search
// table can only have been marked visited; any code other than wall or pathway counts as blocked.
Refusal ReferenceRefusal(const MazeGrid &grid, const SearchArea &area, std::int32_t x, std::int32_t y)
{
    if (!InBounds(grid, area, x, y))
        return Refusal::Outside;
    const std::int32_t code = grid.MazeCells(x, y);
    return code == CellWall ? Refusal::Wall : code == CellPathway ? Refusal::Visited : Refusal::Blocked;
}

// Callers pass one of the four DirX/DirY offsets; the result is its index.
std::size_t DirectionIndex(std::int32_t dx, std::int32_t dy)
{
    std::size_t d = 0;
    while (!(DirX[d] == dx && DirY[d] == dy))
        ++d;
    return d;
}

// The trial order by distance to the goal, nearest first, ties to the later direction.
void ReferenceOrder(const PathSearch &search, std::int32_t x, std::int32_t y, std::array<std::int32_t, 4> &ordX,
                    std::array<std::int32_t, 4> &ordY)
{
    // The Euclidean distance from each neighbour of (x,y) to the goal.
    std::array<double, 4> dist{};
    for (std::size_t d = 0; d < 4; ++d) {
        const std::int32_t a = x + DirX[d] - search.GoalX;
        const std::int32_t b = y + DirY[d] - search.GoalY;
        dist[d] = std::sqrt(static_cast<double>(b * b + a * a));
    }
    std::array<bool, 4> taken{};
    std::size_t chosen = 0;
    // A selection sort over the four distances; with `<=` a later direction wins a tie. At the
    // goal itself all four distances are 1, so the order is directions 3, 2, 1, 0.
    for (std::size_t rank = 0; rank < 4; ++rank) {
        double best = std::numeric_limits<double>::max();
        for (std::size_t p = 0; p < 4; ++p) {
            if (!taken[p] && dist[p] <= best) {
                best = dist[p];
                chosen = p;
            }
        }
        taken[chosen] = true;
        ordX[rank] = DirX[chosen];
        ordY[rank] = DirY[chosen];
    }
}

// The recursion, one level a cell entered.
void ReferenceSearchFrom(MazeGrid &grid, PathSearch &search, PathBuffer &path, std::int32_t x, std::int32_t y,
                         SearchRecord &record)
{
    // The goal is checked on entry, before any direction is tried, so the start cell counts as
    // reached when it is the goal.
    if (x == search.GoalX && y == search.GoalY) {
        search.PathFound = true;
        record.AddReached({x, y}, path.PathPos);
        return;
    }
    // Without apriori the directions are tried in the fixed DirX/DirY order.
    std::array<std::int32_t, 4> ordX = DirX;
    std::array<std::int32_t, 4> ordY = DirY;
    if (search.UseApriori)
        ReferenceOrder(search, x, y, ordX, ordY);
    // The loop stops as soon as the goal is found, so no later direction is tried or refused after
    // that.
    for (std::size_t k = 0; k < 4 && !search.PathFound; ++k) {
        const std::int32_t nx = x + ordX[k];
        const std::int32_t ny = y + ordY[k];
        const std::size_t d = DirectionIndex(ordX[k], ordY[k]);
        // Every refused direction is recorded along with its reason, which is why the stack search
        // must refuse in the same order.
        if (!InBounds(grid, search.Area, nx, ny) || grid.SearchCells[nx][ny] != CellPathway) {
            record.AddRefusal({x, y}, d, ReferenceRefusal(grid, search.Area, nx, ny));
            continue;
        }
        // The cell is pushed and marked visited before the recursion, so deeper levels cannot
        // enter it again.
        ++path.PathPos;
        path.PathX[path.PathPos] = nx;
        path.PathY[path.PathPos] = ny;
        grid.SearchCells[nx][ny] = CellVisited;
        record.AddEnter({nx, ny}, {x, y}, d, path.PathPos);
        ReferenceSearchFrom(grid, search, path, nx, ny, record);
        // Only a failed branch is popped; once the goal is found, the cells on the way stay as the
        // route.
        if (!search.PathFound) {
            record.AddBacktrack({nx, ny}, {x, y}, path.PathPos);
            --path.PathPos;
        }
    }
}

// Builds the search table, runs the recursion from the start, and records a no-route event on
// failure.
void ReferenceFindPath(MazeGrid &grid, PathSearch &search, PathBuffer &path, SearchRecord &record)
{
    const SearchArea &area = search.Area;
    // The table takes the area's size, which may be larger or smaller than the maze.
    grid.SearchCells = SearchTable(area.Columns, area.Rows);
    for (std::int32_t y = 0; y < area.Rows; ++y) {
        for (std::int32_t x = 0; x < area.Columns; ++x) {
            // Area cells beyond the maze count as walls.
            const std::int32_t code = grid.Contains(x, y) ? grid.MazeCells(x, y) : CellWall;
            // Codes are clamped into the table's int8 range, so 300 is stored as 127 and -300 as
            // -128.
            grid.SearchCells[x][y] = static_cast<std::int8_t>(std::clamp(code, -128, 127));
        }
    }
    search.PathFound = false;
    path.PathPos = 0;
    path.PathX[0] = search.StartX;
    path.PathY[0] = search.StartY;
    // A start outside the area is not marked, yet it is still searched from; the row "a start
    // outside the area" depends on this.
    if (area.Contains(search.StartX, search.StartY))
        grid.SearchCells[search.StartX][search.StartY] = CellVisited;
    record.Clear(area);
    record.AddStart({search.StartX, search.StartY});
    ReferenceSearchFrom(grid, search, path, search.StartX, search.StartY, record);
    // On failure every branch has been popped, so PathPos and the length are back to 0.
    path.PathLength = path.PathPos;
    if (!search.PathFound)
        record.AddNoRoute({search.StartX, search.StartY});
}

// The passes with their scan from every cell and their scratch copy of the route.
void ReferenceRemoveLoops(PathBuffer &path, SearchRecord &record)
{
    // Scratch arrays as long as the route arrays, so the kept cells can be gathered without
    // overwriting cells still to be scanned.
    std::vector<std::int32_t> freeX(path.PathX.size());
    std::vector<std::int32_t> freeY(path.PathY.size());
    for (std::int32_t pass = 1;; ++pass) {
        const std::int32_t oldLength = path.PathLength;
        record.AddLoopPass(pass);
        std::int32_t i = 0;
        std::int32_t k = 0;
        while (i <= path.PathLength) {
            freeX[k] = path.PathX[i];
            freeY[k] = path.PathY[i];
            ++k;
            std::int32_t next = i + 1;
            // The `next == i + 1` test stops the scan at the first adjacent cell rather than the
            // last.
            for (std::int32_t j = i + 2; j <= path.PathLength && next == i + 1; ++j) {
                for (std::size_t d = 0; d < 4; ++d) {
                    if (path.PathX[i] + DirX[d] == path.PathX[j] && path.PathY[i] + DirY[d] == path.PathY[j])
                        next = j;
                }
            }
            // Each cut position is recorded along with its cell, in route order.
            for (std::int32_t cut = i + 1; cut < next; ++cut)
                record.AddCut(cut, {path.PathX[cut], path.PathY[cut]});
            i = next;
        }
        path.PathLength = k - 1;
        std::copy_n(freeX.begin(), k, path.PathX.begin());
        std::copy_n(freeY.begin(), k, path.PathY.begin());
        // The pass that removes nothing has already been recorded, so every record ends with one
        // pass that cuts nothing.
        if (path.PathLength == oldLength)
            return;
    }
}

// ---- Texts a failure can be read from -------------------------------------------------

QString CellText(CellXY cell)
{
    return QString("(%1,%2)").arg(cell.x).arg(cell.y);
}

// One line per event and one per cut, so a failing comparison can be read line by line.
QStringList EventTexts(const SearchRecord &record)
{
    QStringList texts;
    for (const SearchEvent &e : record.events) {
        texts << QString("%1 %2 %3 d%4 dir%5 why%6 pass%7 cuts%8+%9")
                     .arg(int(e.kind))
                     .arg(CellText(e.cell), CellText(e.parent))
                     .arg(e.depth)
                     .arg(e.direction)
                     .arg(int(e.reason))
                     .arg(e.pass)
                     .arg(e.cutFirst)
                     .arg(e.cutCount);
    }
    for (const LoopCut &cut : record.cuts)
        texts << QString("cut %1 %2").arg(cut.position).arg(CellText(cut.cell));
    return texts;
}

bool SameEvent(const SearchEvent &a, const SearchEvent &b)
{
    return a.kind == b.kind && a.direction == b.direction && a.reason == b.reason && a.cell == b.cell
           && a.parent == b.parent && a.depth == b.depth && a.pass == b.pass && a.cutFirst == b.cutFirst
           && a.cutCount == b.cutCount;
}

bool SameCut(const LoopCut &a, const LoopCut &b)
{
    return a.position == b.position && a.cell == b.cell;
}

// Compared field by field; written out only when they differ, for the failure to show.
bool SameRecords(const SearchRecord &a, const SearchRecord &b)
{
    // The four-iterator std::equal also requires equal lengths, so a record with an extra event
    // differs.
    const bool same = std::equal(a.events.begin(), a.events.end(), b.events.begin(), b.events.end(), SameEvent)
                      && std::equal(a.cuts.begin(), a.cuts.end(), b.cuts.begin(), b.cuts.end(), SameCut);
    if (!same)
        qWarning("%s\nexpected\n%s", qPrintable(EventTexts(a).join('\n')), qPrintable(EventTexts(b).join('\n')));
    return same;
}

// The route drawn on its maze: 'S' the start, 'G' the destination, 'o' the cells between.
QStringList RouteRows(const MazeGrid &grid, const PathBuffer &path)
{
    // Rows are indexed by y and then x; a single-cell route shows only 'S'.
    QStringList rows = RowsOfMaze(grid);
    for (std::int32_t i = 0; i <= path.PathLength; ++i) {
        const QChar mark = i == 0 ? 'S' : i == path.PathLength ? 'G' : 'o';
        rows[path.PathY[i]][path.PathX[i]] = mark;
    }
    return rows;
}

// Why the route is not a walk from start to goal over pathway cells of the area, each entered
// once; empty when it is.
QString RouteProblem(const MazeGrid &grid, const PathSearch &search, const PathBuffer &path)
{
    // The ends are checked first, so a route that starts or ends wrongly is reported that way and
    // not as a jump.
    if (path.PathX[0] != search.StartX || path.PathY[0] != search.StartY)
        return "does not begin at the start";
    if (path.PathX[path.PathLength] != search.GoalX || path.PathY[path.PathLength] != search.GoalY)
        return "does not end at the destination";
    CellGrid<std::uint8_t> seen(grid.MazeSizeX, grid.MazeSizeY);
    for (std::int32_t i = 1; i <= path.PathLength; ++i) {
        const std::int32_t x = path.PathX[i];
        const std::int32_t y = path.PathY[i];
        // Consecutive cells must differ by exactly one in x or y; a diagonal step or a repeated
        // cell is a jump.
        if (std::abs(x - path.PathX[i - 1]) + std::abs(y - path.PathY[i - 1]) != 1)
            return QString("a jump to %1").arg(CellText({x, y}));
        if (!InBounds(grid, search.Area, x, y) || grid.MazeCells(x, y) != CellPathway)
            return QString("%1 may not be entered").arg(CellText({x, y}));
        // std::exchange marks the cell and returns its old mark, so a second visit returns 1.
        if (std::exchange(seen(x, y), 1) != 0)
            return QString("%1 comes twice").arg(CellText({x, y}));
    }
    return {};
}

// ---- Random mazes with random areas -----------------------------------------------------

struct AreaSearch {
    MazeGrid grid;
    PathSearch search;
};

// Small enough for the recursion; areas the window, the whole maze, or anything around it,
// so that starts and goals fall outside them too.
const std::vector<AreaSearch> &RandomAreaSearches()
{
    // Built once and shared by all tests; the fixed seed 16 gives the same 400 searches on every
    // run.
    static const std::vector<AreaSearch> searches = [] {
        std::mt19937 random(16);
        // Ten of the fourteen entries are 0, and CellVisited appears among them, so the mazes
        // begin with cells already marked.
        const std::array<std::int32_t, 14> codes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, CellVisited};
        std::vector<AreaSearch> made(400);
        for (std::size_t i = 0; i < made.size(); ++i) {
            MazeGrid &grid = made[i].grid;
            // Mazes run from 1 to 40 cells wide and from 1 to 30 cells high.
            grid.MazeSizeX = 1 + static_cast<std::int32_t>(random() % 40);
            grid.MazeSizeY = 1 + static_cast<std::int32_t>(random() % 30);
            grid.NewMaze();
            for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
                for (std::int32_t x = 0; x < grid.MazeSizeX; ++x)
                    grid.MazeCells(x, y) = codes[random() % codes.size()];
            }
            PathSearch &search = made[i].search;
            // The area kinds rotate: the default window, the whole maze, and a random size of up
            // to 44 by 34, which can exceed the largest maze of 40 by 30.
            switch (i % 3) {
            case 0:
                search.Area = SearchArea{};
                break;
            case 1:
                search.Area = WholeMazeArea(grid);
                break;
            default:
                search.Area = {1 + static_cast<std::int32_t>(random() % 44),
                               1 + static_cast<std::int32_t>(random() % 34)};
            }
            // Start and goal lie inside the maze but may lie outside the area.
            search.StartX = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(grid.MazeSizeX));
            search.StartY = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(grid.MazeSizeY));
            search.GoalX = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(grid.MazeSizeX));
            search.GoalY = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(grid.MazeSizeY));
            // Apriori changes every three searches, so each of the three area kinds meets both
            // orders within every six searches.
            search.UseApriori = (i / 3) % 2 == 0;
        }
        return made;
    }();
    return searches;
}

} // namespace

class SearchAreaTest : public QObject {
    Q_OBJECT

private slots:
    void routesWithinAreas_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QSize>("area"); // (0, 0): the whole maze
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QStringList>("route"); // empty: no route

        // The only way round runs through rows 14 and 15, below the window.
        const QStringList roundTheBottom = {".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.",
                                            ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "..."};
        // The window stops above the only way round, so no route is found even though one exists.
        QTest::newRow("the window stops above the way round")
            << roundTheBottom << QSize(DefaultSearchColumns, DefaultSearchRows) << QPoint(0, 0) << QPoint(2, 0)
            << true << true << QStringList{};
        QTest::newRow("the whole maze goes round")
            << roundTheBottom << QSize(0, 0) << QPoint(0, 0) << QPoint(2, 0) << true << true
            << QStringList{"S#G", "o#o", "o#o", "o#o", "o#o", "o#o", "o#o", "o#o",
                           "o#o", "o#o", "o#o", "o#o", "o#o", "o#o", "o#o", "ooo"};
        // Left, up, right, down: along the top row as far as the area lets it, then down.
        QTest::newRow("a small area turns early")
            << QStringList{"......", "......", "......"} << QSize(4, 2) << QPoint(0, 0) << QPoint(3, 1) << false
            << false << QStringList{"Sooo..", "...G..", "......"};
        // Over the whole maze the search runs along the top row to (5,0), then down and left to
        // the goal at (3,1).
        QTest::newRow("the whole of the same maze")
            << QStringList{"......", "......", "......"} << QSize(0, 0) << QPoint(0, 0) << QPoint(3, 1) << false
            << false << QStringList{"Sooooo", "...Goo", "......"};
        // An area of 40 by 40 is cut down to the 3 by 3 maze by InBounds.
        QTest::newRow("an area far beyond a small maze")
            << QStringList{"...", "...", "..."} << QSize(40, 40) << QPoint(0, 0) << QPoint(2, 2) << false << true
            << QStringList{"S..", "o..", "ooG"};
        // The start is searched from, though the area does not hold it.
        QTest::newRow("a start outside the area")
            << QStringList{".....", ".....", "....."} << QSize(3, 3) << QPoint(3, 1) << QPoint(0, 1) << true
            << true << QStringList{".....", "GooS.", "....."};
        // Every step from (3,1) leaves the 2-wide area or meets the wall column, so the search
        // fails at once.
        QTest::newRow("no way into the area from outside")
            << QStringList{".#...", ".#...", ".#..."} << QSize(2, 3) << QPoint(3, 1) << QPoint(0, 1) << true
            << true << QStringList{};
    }

    void routesWithinAreas()
    {
        QFETCH(QStringList, maze);
        QFETCH(QSize, area);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(QStringList, route);
        MazeGrid grid = MazeFromRows(maze);
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        PathSearch search = SearchBetween(start, goal, apriori, eliminate);
        // A null size in the row stands for the whole maze.
        search.Area = area.isNull() ? WholeMazeArea(grid) : SearchArea{area.width(), area.height()};
        PathBuffer path;
        SearchRecord record;
        RecordingMessages messages;

        FindPath(grid, search, path, messages, &record);

        QCOMPARE(search.PathFound, !route.isEmpty());
        if (search.PathFound) {
            QCOMPARE(RouteRows(grid, path), route);
            QCOMPARE(RouteProblem(grid, search, path), QString());
            // A found route shows exactly one message, the path length; a failure shows exactly
            // the no-path message.
            QCOMPARE(Shown(messages), QStringList{PathLengthMessage + QString::number(path.PathLength)});
        } else {
            QCOMPARE(Shown(messages), QStringList{NoPathMessage});
        }
        QCOMPARE(record.Area, search.Area);
        // The other searches keep to the same area.
        const CellXY from{start.x(), start.y()};
        const CellXY to{goal.x(), goal.y()};
        // The shortest route, searched in the same area, must exist exactly when the depth-first
        // route does, and it can be no longer.
        const ShortestRoute shortest = FindShortestRoute(grid, from, to, search.Area);
        QCOMPARE(shortest.Found, search.PathFound);
        const SettingsComparison comparison = CompareSettings(grid, from, to, search.Area);
        // The comparison of settings must count the same figures for this pair of switches as the
        // record does.
        QCOMPARE(comparison.depthFirst[SettingIndex(apriori, eliminate)], FiguresOf(record));
        QVERIFY(!search.PathFound || shortest.Length <= path.PathLength);
    }

    // The order the search tries directions in is that of the distances as described, near
    // the goal, and as far from it as the largest maze allows.
    void theOrderIsThatOfTheDistances()
    {
        // The goal sits at 2048 so that offsets of ±4096 stay within the maze's coordinate range.
        // The step 1 + |d|/8 tests every offset near the goal and then takes larger strides (513
        // at -4096).
        SilentMessages messages;
        PathSearch search;
        search.GoalX = 2048;
        search.GoalY = 2048;
        for (std::int32_t dy = -4096; dy <= 4096; dy += 1 + std::abs(dy) / 8) {
            for (std::int32_t dx = -4096; dx <= 4096; dx += 1 + std::abs(dx) / 8) {
                std::array<std::int32_t, 4> ordX{};
                std::array<std::int32_t, 4> ordY{};
                std::array<std::int32_t, 4> referenceX{};
                std::array<std::int32_t, 4> referenceY{};
                OrderDirections(search, search.GoalX + dx, search.GoalY + dy, ordX, ordY, messages);
                ReferenceOrder(search, search.GoalX + dx, search.GoalY + dy, referenceX, referenceY);
                QVERIFY2(ordX == referenceX && ordY == referenceY, qPrintable(QString("%1, %2").arg(dx).arg(dy)));
            }
        }
    }

    // The explicit stack gives the events of the recursion, in its order, and leaves the same
    // route and marks behind.
    void theStackSearchesAsTheRecursionDoes()
    {
        // Loop elimination is turned off because the reference recursion does not eliminate loops;
        // the records, the result, the route and the marks left in the table must all match.
        for (std::size_t i = 0; i < RandomAreaSearches().size(); ++i) {
            const AreaSearch &given = RandomAreaSearches()[i];
            MazeGrid grid = given.grid;
            MazeGrid referenceGrid = given.grid;
            PathSearch search = given.search;
            PathSearch reference = given.search;
            search.EliminateLoops = false;
            PathBuffer path;
            PathBuffer referencePath;
            SearchRecord record;
            SearchRecord referenceRecord;
            SilentMessages messages;

            FindPath(grid, search, path, messages, &record);
            ReferenceFindPath(referenceGrid, reference, referencePath, referenceRecord);

            const QByteArray where = QString("search %1").arg(i).toLatin1();
            QVERIFY2(SameRecords(record, referenceRecord), where.constData());
            QVERIFY2(search.PathFound == reference.PathFound, where.constData());
            QVERIFY2(RouteText(path) == RouteText(referencePath), where.constData());
            QVERIFY2(grid.SearchCells == referenceGrid.SearchCells, where.constData());
        }
    }

    // The looked-up passes give the described passes' routes and cuts: on the routes of the
    // random searches, and on routes no search makes.
    void fastEliminationGivesTheDescribedPasses()
    {
        // Routes no search makes: a cell twice, cells far apart, a jump back beside the start.
        std::vector<std::vector<CellXY>> routes = {
            {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 1}, {0, 2}},
            {{0, 0}, {1, 0}, {1, 1}, {2000000000, -2000000000}, {0, 1}, {0, 2}},
            {{5, 5}, {9, 9}, {5, 6}, {5, 7}, {4, 7}, {4, 6}},
        };
        for (const AreaSearch &given : RandomAreaSearches()) {
            MazeGrid grid = given.grid;
            PathSearch search = given.search;
            search.EliminateLoops = false;
            PathBuffer path;
            SilentMessages messages;
            FindPath(grid, search, path, messages);
            if (!search.PathFound)
                continue;
            // Adds the route of every random search that found one.
            std::vector<CellXY> &route = routes.emplace_back();
            for (std::int32_t i = 0; i <= path.PathLength; ++i)
                route.push_back({path.PathX[i], path.PathY[i]});
        }
        // Guards against a change in the random mazes leaving too few routes to test.
        QVERIFY(routes.size() > 100);
        // Reused as the window reuses its route: what lies past the routes must agree too.
        PathBuffer fast;
        PathBuffer described;
        SearchRecord fastRecord;
        SearchRecord describedRecord;
        for (std::size_t r = 0; r < routes.size(); ++r) {
            const std::vector<CellXY> &route = routes[r];
            for (std::size_t c = 0; c < route.size(); ++c) {
                fast.PathX[c] = described.PathX[c] = route[c].x;
                fast.PathY[c] = described.PathY[c] = route[c].y;
            }
            fast.PathLength = described.PathLength = static_cast<std::int32_t>(route.size()) - 1;
            // Each route starts from an empty record, so the cuts compared belong to this route
            // alone.
            fastRecord.Clear();
            describedRecord.Clear();

            RemoveLoops(fast, &fastRecord);
            ReferenceRemoveLoops(described, describedRecord);

            const QByteArray where = QString("route %1").arg(r).toLatin1();
            QVERIFY2(fast.PathLength == described.PathLength, where.constData());
            QVERIFY2(fast.PathX == described.PathX && fast.PathY == described.PathY, where.constData());
            QVERIFY2(SameRecords(fastRecord, describedRecord), where.constData());
        }
    }

    // A step back undoes a step exactly, on any extent.
    void stepsBackUndoStepsForward()
    {
        // Every fifth search is replayed; starting from the tints after all steps, each step back
        // must give exactly the tints computed after one step fewer.
        for (std::size_t i = 0; i < RandomAreaSearches().size(); i += 5) {
            const AreaSearch &given = RandomAreaSearches()[i];
            MazeGrid grid = given.grid;
            PathSearch search = given.search;
            PathBuffer path;
            SearchRecord record;
            SilentMessages messages;
            FindPath(grid, search, path, messages, &record);
            const std::vector<ReplayStep> steps = ReplayStepsOf(record);
            ReplayTints tints = TintsAfterSteps(record, steps, steps.size());
            for (std::size_t k = steps.size(); k > 0; --k) {
                std::vector<CellXY> changed;
                RetreatTints(tints, record, steps, k - 1, &changed);
                QVERIFY2(tints == TintsAfterSteps(record, steps, k - 1),
                         qPrintable(QString("search %1, back to step %2").arg(i).arg(k - 1)));
                const auto cuts = static_cast<std::size_t>(steps[k - 1].event.cutCount);
                // A step back changes at most one cell, or as many cells as that step cut.
                QVERIFY(changed.size() <= std::max<std::size_t>(1, cuts));
            }
        }
    }

    // An area that could hold a search too long to keep: counted first, then recorded, with
    // its messages once.
    void aLargeAreaIsCountedThenRecorded()
    {
        MazeGrid grid;
        // 800 by 800 is too large for SurelyFits, yet only twelve cells are pathways, so the
        // record that is actually made is short and is kept.
        grid.ResizeMaze(800, 800);
        grid.MazeCells.Fill(CellWall);
        for (std::int32_t x = 0; x < 6; ++x)
            grid.MazeCells(x, 0) = grid.MazeCells(x, 1) = CellPathway;
        PathSearch search;
        search.Area = WholeMazeArea(grid);
        search.GoalX = 5;
        search.GoalY = 1;
        QVERIFY(!SearchRecord::SurelyFits(search.Area));
        MazeGrid referenceGrid = grid;
        PathSearch reference = search;
        PathBuffer path;
        PathBuffer referencePath;
        SearchRecord record;
        SearchRecord referenceRecord;
        RecordingMessages messages;

        FindPath(grid, search, path, messages, &record);
        ReferenceFindPath(referenceGrid, reference, referencePath, referenceRecord);
        // The reference also runs the loop passes, so its record has the same events as the record
        // FindPath produces.
        ReferenceRemoveLoops(referencePath, referenceRecord);

        QVERIFY(!record.TooLongToReplay());
        QCOMPARE(record.Area, search.Area);
        QVERIFY(SameRecords(record, referenceRecord));
        QCOMPARE(FiguresOf(record), FiguresOf(referenceRecord));
        QCOMPARE(RouteText(path), RouteText(referencePath));
        // Counting first and then recording must not show the path-length message twice.
        QCOMPARE(Shown(messages), QStringList{PathLengthMessage + QString::number(path.PathLength)});
    }

    // The largest maze, searched whole as the destination click does, to a sound route; its
    // record would be too long to replay, yet every figure is counted.
    void theLargestMazeSearchedWhole()
    {
        MazeGrid grid;
        GeneratorSettings settings;
        // A generated 4096 by 4096 maze, searched to (4094,4094).
        settings.Algorithm = MazeAlgorithm::DepthFirst;
        settings.Seed = 1;
        settings.SizeX = 4096;
        settings.SizeY = 4096;
        settings.Openings = 10;
        QVERIFY(GenerateMaze(grid, settings));
        PathSearch search;
        search.Area = WholeMazeArea(grid);
        search.GoalX = 4094;
        search.GoalY = 4094;
        PathBuffer path;
        SearchRecord record;
        RecordingMessages messages;

        FindPath(grid, search, path, messages, &record);

        QVERIFY(search.PathFound);
        QCOMPARE(RouteProblem(grid, search, path), QString());
        QCOMPARE(Shown(messages), QStringList{PathLengthMessage + QString::number(path.PathLength)});
        // A search this deep must finish without asking to terminate.
        QCOMPARE(messages.terminateRequests, 0);
        const SearchFigures figures = FiguresOf(record);
        QVERIFY(figures.found);
        QCOMPARE(figures.routeLength, path.PathLength);
        // Every cell entered is the start, a dead end backed out of, or a cell of the route before
        // elimination, so the counts must add up.
        QCOMPARE(figures.entered, 1 + figures.deadEnds + figures.routeBeforeElimination);
        // The figures are complete, yet the record is marked as too long to replay.
        QVERIFY(record.TooLongToReplay());
        // Only counted: not an event was kept, so the record never took its memory.
        QCOMPARE(record.events.capacity(), std::size_t{0});
        QCOMPARE(record.cuts.capacity(), std::size_t{0});
    }
};

QTEST_APPLESS_MAIN(SearchAreaTest)
#include "SearchAreaTest.moc"
