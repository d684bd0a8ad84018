// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathSearch.h"
#include "SearchFigures.h"
#include "SearchRecord.h"
#include "SearchReplay.h"
#include "RouteSupport.h"
#include "TestSupport.h"

#include <QPoint>
#include <QTest>

#include <random>

namespace {

const QStringList DirectionNames = {"left", "up", "right", "down"};
const QStringList RefusalNames = {"wall", "blocked", "visited", "outside"};

// Dead ends, a loop cut in the first pass, a second pass that cuts nothing.
const QStringList ReplayMaze = {".#..", "....", "#..#"};
const QPoint ReplayStart(2, 0);
const QPoint ReplayGoal(1, 2);

QString CellText(CellXY cell)
{
    return QString("(%1,%2)").arg(cell.x).arg(cell.y);
}

QString CutsText(const SearchRecord &record, const SearchEvent &pass)
{
    QStringList cuts;
    for (std::int32_t c = pass.cutFirst; c < pass.cutFirst + pass.cutCount; ++c) {
        const LoopCut &cut = record.cuts[static_cast<std::size_t>(c)];
        cuts << QString("%1:%2").arg(cut.position).arg(CellText(cut.cell));
    }
    return cuts.isEmpty() ? QString("none") : cuts.join(' ');
}

QString EventText(const SearchRecord &record, const SearchEvent &event)
{
    switch (event.kind) {
    case SearchEventKind::Start:
        return "start " + CellText(event.cell);
    case SearchEventKind::Enter:
        return QString("enter %1 d%2 %3")
            .arg(CellText(event.cell))
            .arg(event.depth)
            .arg(DirectionNames[event.direction]);
    case SearchEventKind::Refuse:
        return QString("refuse %1 %2")
            .arg(DirectionNames[event.direction], RefusalNames[static_cast<int>(event.reason)]);
    case SearchEventKind::Backtrack:
        return QString("backtrack %1 -> %2").arg(CellText(event.cell), CellText(event.parent));
    case SearchEventKind::Reached:
        return QString("reached %1 d%2").arg(CellText(event.cell)).arg(event.depth);
    case SearchEventKind::CapacityStop:
        return QString("capacity %1 d%2").arg(CellText(event.cell)).arg(event.depth);
    case SearchEventKind::NoRoute:
        return "no route";
    case SearchEventKind::LoopPass:
        return QString("pass %1 cut %2").arg(event.pass).arg(CutsText(record, event));
    case SearchEventKind::Take:
    case SearchEventKind::Queue:
    case SearchEventKind::Requeue:
    case SearchEventKind::Traced:
        break; // the queue searches' own
    }
    return "?";
}

QString RecordText(const SearchRecord &record)
{
    QStringList events;
    for (const SearchEvent &event : record.events)
        events << EventText(record, event);
    return events.join(" | ");
}

QString StepText(const SearchRecord &record, const ReplayStep &step)
{
    QStringList refused;
    for (std::int32_t i = step.refusedFirst; i < step.refusedFirst + step.refusedCount; ++i) {
        const SearchEvent &refusal = record.events[static_cast<std::size_t>(i)];
        refused << DirectionNames[refusal.direction] + ' ' + RefusalNames[static_cast<int>(refusal.reason)];
    }
    const QString text = EventText(record, step.event);
    return refused.isEmpty() ? text : text + "; refused " + refused.join(", ");
}

// One letter for each picture cell the maze covers: R route, D dead end, C cut,
// '.' none; the outlined cell in lower case, 'o' when it has no tint.
QStringList TintRows(const ReplayTints &tints, const MazeGrid &grid)
{
    QStringList rows;
    for (std::int32_t y = 0; y < std::min(grid.MazeSizeY, PictureRows); ++y) {
        QString row;
        for (std::int32_t x = 0; x < std::min(grid.MazeSizeX, PictureColumns); ++x) {
            const QChar letter = QString(".RDC")[static_cast<int>(tints.tints[x][y])];
            const bool outlined = tints.outlined == CellXY{x, y};
            row += !outlined ? letter : letter == '.' ? QChar('o') : letter.toLower();
        }
        rows << row;
    }
    return rows;
}

// As MazeFromRows, and 'x' for -1, a code a file may hold.
MazeGrid Maze(const QStringList &rows)
{
    QStringList plain = rows;
    for (QString &row : plain)
        row.replace('x', '.');
    MazeGrid grid = MazeFromRows(plain);
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            if (rows[y][x] == 'x')
                grid.MazeCells(x, y) = CellVisited;
        }
    }
    return grid;
}

struct Recorded {
    PathBuffer path;
    RecordingMessages messages;
    SearchRecord record;
};

void Record(Recorded &run, const QStringList &maze, QPoint start, QPoint goal, bool apriori, bool eliminate)
{
    MazeGrid grid = Maze(maze);
    PathSearch search = SearchBetween(start, goal, apriori, eliminate);
    FindPath(grid, search, run.path, run.messages, &run.record);
}

struct RandomMaze {
    MazeGrid grid;
    QPoint start;
    QPoint goal;
};

// Sizes up to a little beyond the search window, so starts and goals fall outside it too.
const std::vector<RandomMaze> &RandomMazes()
{
    static const std::vector<RandomMaze> mazes = [] {
        std::mt19937 random(1971);
        const std::array<std::int32_t, 14> codes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, CellVisited};
        std::vector<RandomMaze> made(300);
        for (RandomMaze &maze : made) {
            maze.grid.MazeSizeX = 1 + static_cast<std::int32_t>(random() % 24);
            maze.grid.MazeSizeY = 1 + static_cast<std::int32_t>(random() % 16);
            maze.grid.NewMaze();
            for (std::int32_t y = 0; y < maze.grid.MazeSizeY; ++y) {
                for (std::int32_t x = 0; x < maze.grid.MazeSizeX; ++x)
                    maze.grid.MazeCells(x, y) = codes[random() % codes.size()];
            }
            const auto cellIn = [&] {
                return QPoint(static_cast<int>(random() % static_cast<std::uint32_t>(maze.grid.MazeSizeX)),
                              static_cast<int>(random() % static_cast<std::uint32_t>(maze.grid.MazeSizeY)));
            };
            maze.start = cellIn();
            maze.goal = cellIn();
        }
        return made;
    }();
    return mazes;
}

// Everything a search leaves behind that the program reads.
struct Outcome {
    std::vector<std::int32_t> pathX;
    std::vector<std::int32_t> pathY;
    std::int32_t pathLength = 0;
    std::int32_t pathPos = 0;
    decltype(MazeGrid::SearchCells) searchCells{};
    bool found = false;
    std::vector<std::string> shown;
    int terminateRequests = 0;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

Outcome SearchOutcome(const MazeGrid &grid, const PathSearch &search, const PathBuffer &path,
                      const RecordingMessages &messages)
{
    return {path.PathX,       path.PathY,        path.PathLength, path.PathPos,
            grid.SearchCells, search.PathFound,  messages.shown,  messages.terminateRequests};
}

void AddSettingColumns()
{
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<bool>("eliminate");
}

void AddSettingRows()
{
    QTest::newRow("plain order, loops kept") << false << false;
    QTest::newRow("plain order, loops cut") << false << true;
    QTest::newRow("apriori, loops kept") << true << false;
    QTest::newRow("apriori, loops cut") << true << true;
}

} // namespace

class SearchRecordTest : public QObject {
    Q_OBJECT

private slots:
    void record_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QString>("events");

        // The window is wider than the maze: column 3 is outside all the same.
        QTest::newRow("every refusal, dead ends, no route")
            << QStringList{"...", ".x#", "2.."} << QPoint(0, 0) << QPoint(2, 2) << false << true
            << "start (0,0) | refuse left outside | refuse up outside | enter (1,0) d1 right"
               " | refuse left visited | refuse up outside | enter (2,0) d2 right"
               " | refuse left visited | refuse up outside | refuse right outside | refuse down wall"
               " | backtrack (2,0) -> (1,0) | refuse down blocked | backtrack (1,0) -> (0,0)"
               " | enter (0,1) d1 down | refuse left outside | refuse up visited | refuse right blocked"
               " | refuse down blocked | backtrack (0,1) -> (0,0) | no route";
        QTest::newRow("a dead end, then the destination")
            << QStringList{"...", ".#."} << QPoint(1, 0) << QPoint(2, 1) << false << false
            << "start (1,0) | enter (0,0) d1 left | refuse left outside | refuse up outside | refuse right visited"
               " | enter (0,1) d2 down | refuse left outside | refuse up visited | refuse right wall"
               " | refuse down outside | backtrack (0,1) -> (0,0) | backtrack (0,0) -> (1,0) | refuse up outside"
               " | enter (2,0) d1 right | refuse left visited | refuse up outside | refuse right outside"
               " | enter (2,1) d2 down | reached (2,1) d2";
        QTest::newRow("apriori order: directions as moved")
            << QStringList{"...", "...", "..."} << QPoint(0, 0) << QPoint(2, 2) << true << false
            << "start (0,0) | enter (0,1) d1 down | enter (1,1) d2 right | enter (1,2) d3 down"
               " | enter (2,2) d4 right | reached (2,2) d4";
        QTest::newRow("two passes cut, the third cuts nothing")
            << QStringList{"..#", "#.#", "...", "..."} << QPoint(0, 0) << QPoint(2, 2) << false << true
            << "start (0,0) | refuse left outside | refuse up outside | enter (1,0) d1 right"
               " | refuse left visited | refuse up outside | refuse right wall | enter (1,1) d2 down"
               " | refuse left wall | refuse up visited | refuse right wall | enter (1,2) d3 down"
               " | enter (0,2) d4 left | refuse left outside | refuse up wall | refuse right visited"
               " | enter (0,3) d5 down | refuse left outside | refuse up visited | enter (1,3) d6 right"
               " | refuse left visited | refuse up visited | enter (2,3) d7 right | refuse left visited"
               " | enter (2,2) d8 up | reached (2,2) d8"
               " | pass 1 cut 4:(0,2) 5:(0,3) | pass 2 cut 4:(1,3) 5:(2,3) | pass 3 cut none";
        QTest::newRow("start is the destination")
            << QStringList{"...", "...", "..."} << QPoint(1, 1) << QPoint(1, 1) << true << true
            << "start (1,1) | reached (1,1) d0 | pass 1 cut none";
    }

    void record()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        Recorded run;
        Record(run, maze, start, goal, apriori, eliminate);
        QTEST(RecordText(run.record), "events");
    }

    // As in PathSearchTest: a step one past the capacity is entered but not searched from.
    void theCapacityStop()
    {
        MazeGrid grid = MazeFromRows({"...."});
        PathSearch search = SearchBetween(CellXY{0, 0}, CellXY{3, 0}, false, false);
        PathBuffer path;
        path.PathPos = MaxPathPos;
        grid.SearchCells[0][0] = CellVisited;
        RecordingMessages messages;
        SearchRecord record;

        SearchFrom(grid, search, path, messages, 0, 0, &record);

        QCOMPARE(RecordText(record), QString("refuse left outside | refuse up outside | enter (1,0) d16383 right"
                                             " | capacity (1,0) d16383 | backtrack (1,0) -> (0,0)"
                                             " | refuse down outside"));
        QCOMPARE(messages.terminateRequests, 1);
        const std::vector<ReplayStep> steps = ReplayStepsOf(record);
        QCOMPARE(TintsAfterSteps(record, steps, 2).outlined, std::optional<CellXY>(CellXY{1, 0}));
    }

    void recordingChangesNothing_data()
    {
        AddSettingColumns();
        AddSettingRows();
    }

    void recordingChangesNothing()
    {
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        // One of each, reused, as the window does: stale entries must not matter either.
        PathBuffer plainPath;
        PathBuffer recordedPath;
        SearchRecord record;
        // The two pointers are taken just after Clear and compared at the end, so the test
        // requires that neither vector's storage moves while all 300 mazes are recorded into it.
        record.Clear();
        // These pointers are only compared as addresses, never dereferenced.
        const SearchEvent *const events = record.events.data();
        const LoopCut *const cuts = record.cuts.data();
        for (std::size_t i = 0; i < RandomMazes().size(); ++i) {
            const RandomMaze &maze = RandomMazes()[i];
            MazeGrid plainGrid = maze.grid;
            MazeGrid recordedGrid = maze.grid;
            PathSearch plain = SearchBetween(maze.start, maze.goal, apriori, eliminate);
            // The recorded search is copied from the plain one before either runs, so both start
            // from the same state; only the record pointer differs.
            PathSearch recorded = plain;
            RecordingMessages plainMessages;
            RecordingMessages recordedMessages;
            FindPath(plainGrid, plain, plainPath, plainMessages);
            FindPath(recordedGrid, recorded, recordedPath, recordedMessages, &record);
            QVERIFY2(SearchOutcome(recordedGrid, recorded, recordedPath, recordedMessages)
                         == SearchOutcome(plainGrid, plain, plainPath, plainMessages),
                     qPrintable(QString("random maze %1").arg(i)));
        }
        // Equal addresses mean recording into a cleared record never reallocated its events or
        // cuts.
        QCOMPARE(record.events.data(), events);
        QCOMPARE(record.cuts.data(), cuts);
    }

    void figures_data()
    {
        // Every row is searched in plain order; only elimination varies.
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QList<int>>("figures");
        // entered, dead ends, deepest, found, route length, route before elimination
        QTest::newRow("loops cut") << ReplayMaze << ReplayStart << ReplayGoal << true << QList<int>{8, 2, 6, 1, 3, 5};
        QTest::newRow("loops kept") << ReplayMaze << ReplayStart << ReplayGoal << false
                                    << QList<int>{8, 2, 6, 1, 5, 5};
        // The start (0,0) plus (1,0), (2,0) and (0,1) gives 4 entered, all three of them dead
        // ends; the deepest is d2, and nothing is found.
        QTest::newRow("no route") << QStringList{"...", ".x#", "2.."} << QPoint(0, 0) << QPoint(2, 2) << true
                                  << QList<int>{4, 3, 2, 0, 0, 0};
    }

    void figures()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(bool, eliminate);
        Recorded run;
        Record(run, maze, start, goal, false, eliminate);
        // With loops kept, routeLength equals routeBeforeElimination, as the 5, 5 in the second
        // row shows.
        const SearchFigures f = FiguresOf(run.record);
        const QList<int> figures = {f.entered, f.deadEnds, f.deepest, f.found, f.routeLength, f.routeBeforeElimination};
        QTEST(figures, "figures");
    }

    void figuresAddUp_data()
    {
        AddSettingColumns();
        AddSettingRows();
    }

    // Every cell entered is on the route found or was left for good.
    void figuresAddUp()
    {
        // The "loops cut" row of figures gives a worked case: 8 entered = 1 start + 2 dead ends +
        // 5 before elimination.
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        // The same path, messages and record are reused for every maze, so each figure must come
        // from the latest search alone.
        Recorded run;
        for (std::size_t i = 0; i < RandomMazes().size(); ++i) {
            const RandomMaze &maze = RandomMazes()[i];
            MazeGrid grid = maze.grid;
            PathSearch search = SearchBetween(maze.start, maze.goal, apriori, eliminate);
            FindPath(grid, search, run.path, run.messages, &run.record);
            const SearchFigures f = FiguresOf(run.record);
            const QByteArray where = QString("random maze %1").arg(i).toLatin1();
            QVERIFY2(f.found == search.PathFound, where.constData());
            QVERIFY2(f.entered == 1 + f.deadEnds + f.routeBeforeElimination, where.constData());
            // routeLength is checked against path.PathLength only when a route was found;
            // otherwise it must be 0.
            QVERIFY2(f.routeLength == (search.PathFound ? run.path.PathLength : 0), where.constData());
            QVERIFY2(eliminate || f.routeLength == f.routeBeforeElimination, where.constData());
            // The deepest entry can exceed the route depth when a dead-end branch went further
            // than the route.
            QVERIFY2(f.deepest >= f.routeBeforeElimination, where.constData());
        }
    }

    // Each step carries the refusals tried from the cell the search stood on just before it. For
    // example, "enter (0,0) d6 up" carries "left outside", tried from (0,1), and the backtrack out
    // of (0,0) carries the four tries made from (0,0).
    void replaySteps()
    {
        Recorded run;
        // Plain order with loops cut, on the shared replay maze, gives 13 steps; tints_data and
        // tintsCompareAsTheyLook count against this list.
        Record(run, ReplayMaze, ReplayStart, ReplayGoal, false, true);
        QStringList steps;
        for (const ReplayStep &step : ReplayStepsOf(run.record))
            steps << StepText(run.record, step);
        const QStringList expected = {
            "start (2,0)",
            "enter (3,0) d1 right; refused left wall, up outside",
            "enter (3,1) d2 down; refused left visited, up outside, right outside",
            "enter (2,1) d3 left",
            "enter (1,1) d4 left",
            "enter (0,1) d5 left",
            "enter (0,0) d6 up; refused left outside",
            "backtrack (0,0) -> (0,1); refused left outside, up outside, right wall, down visited",
            "backtrack (0,1) -> (1,1); refused right visited, down wall",
            "enter (1,2) d5 down; refused up wall, right visited",
            "reached (1,2) d5",
            "pass 1 cut 1:(3,0) 2:(3,1)",
            "pass 2 cut none",
        };
        QCOMPARE(steps, expected);
    }

    void everyRefusalBelongsToOneStep_data()
    {
        AddSettingColumns();
        AddSettingRows();
    }

    // The refusals before a step are the tries from the cell the search stands on, so never
    // more than four, and none is left after the last step.
    void everyRefusalBelongsToOneStep()
    {
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        // The recording is reused for each maze and is read only after FindPath returns.
        Recorded run;
        for (std::size_t i = 0; i < RandomMazes().size(); ++i) {
            const RandomMaze &maze = RandomMazes()[i];
            MazeGrid grid = maze.grid;
            PathSearch search = SearchBetween(maze.start, maze.goal, apriori, eliminate);
            FindPath(grid, search, run.path, run.messages, &run.record);
            std::size_t refusals = 0;
            for (const ReplayStep &step : ReplayStepsOf(run.record)) {
                // For an Enter, the refusals were tried from its parent; for a backtrack or other
                // step they were tried from its own cell. For example, "backtrack (0,0) -> (0,1)"
                // carries tries made from (0,0).
                const CellXY stood = step.event.kind == SearchEventKind::Enter ? step.event.parent : step.event.cell;
                std::array<bool, 4> tried{};
                for (std::int32_t e = step.refusedFirst; e < step.refusedFirst + step.refusedCount; ++e) {
                    const SearchEvent &refusal = run.record.events[static_cast<std::size_t>(e)];
                    QVERIFY(refusal.kind == SearchEventKind::Refuse);
                    QVERIFY(refusal.cell == stood);
                    // A direction refused twice from the same cell before one step would show up
                    // here.
                    QVERIFY(!tried[refusal.direction]);
                    tried[refusal.direction] = true;
                }
                QVERIFY(step.refusedCount <= 4);
                refusals += static_cast<std::size_t>(step.refusedCount);
            }
            const auto recorded = std::count_if(run.record.events.begin(), run.record.events.end(),
                                                [](const SearchEvent &e) { return e.kind == SearchEventKind::Refuse; });
            // The sum over steps must equal every Refuse event in the record, so no refusal is
            // dropped or counted under two steps.
            QCOMPARE(refusals, static_cast<std::size_t>(recorded));
        }
    }

    // A step forward from what is shown gives the same picture as counting from the start.
    void advancingStepByStepMatchesCountingFromTheStart()
    {
        Recorded run;
        for (std::size_t i = 0; i < RandomMazes().size(); ++i) {
            const RandomMaze &maze = RandomMazes()[i];
            MazeGrid grid = maze.grid;
            // Even-numbered mazes use apriori order and odd ones plain order; loops are always cut
            // so that pass steps are covered.
            PathSearch search = SearchBetween(maze.start, maze.goal, i % 2 == 0, true);
            FindPath(grid, search, run.path, run.messages, &run.record);
            const std::vector<ReplayStep> steps = ReplayStepsOf(run.record);
            // A default ReplayTints stands for the picture before any step, the same as
            // TintsAfterSteps with 0 steps.
            ReplayTints advanced;
            for (std::size_t k = 0; k < steps.size(); ++k) {
                AdvanceTints(advanced, run.record, steps[k]);
                // After applying step k, the incremental tints must match a fresh count of the
                // first k + 1 steps.
                QVERIFY2(advanced == TintsAfterSteps(run.record, steps, k + 1),
                         qPrintable(QString("maze %1, step %2").arg(i).arg(k + 1)));
            }
        }
    }

    void tints_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("tints");

        // Each replay row names how many of the replaySteps list's 13 steps are applied, on the
        // same maze, start and goal.
        const auto replay = [](const char *name, int steps, const QStringList &tints) {
            QTest::newRow(name) << ReplayMaze << ReplayStart << ReplayGoal << steps << tints;
        };
        replay("before the first step", 0, {"....", "....", "...."});
        // After step 1 (start (2,0)), only the start is tinted, as a route cell in lower case
        // because it is outlined.
        replay("the start", 1, {"..r.", "....", "...."});
        replay("deepest, in the corner", 7, {"R.RR", "rRRR", "...."});
        // Steps 8 and 9 back out of (0,0) and (0,1), which turn from route to dead end.
        replay("two dead ends, backed up", 9, {"D.RR", "dRRR", "...."});
        replay("the destination", 11, {"D.RR", "DRRR", ".r.."});
        // Step 12 is pass 1, which tints (3,0) and (3,1) as cut and leaves no cell outlined.
        replay("a pass: cut, nothing outlined", 12, {"D.RC", "DRRC", ".R.."});
        // Step 13 is the empty pass 2, so the picture is unchanged from step 12.
        replay("the pass that cuts nothing", 13, {"D.RC", "DRRC", ".R.."});
        // Column 21 is in the picture, not in the search window; column 22 is in neither.
        QTest::newRow("a start beside the window") << QStringList{QString(23, '.')} << QPoint(21, 0) << QPoint(0, 0)
                                                   << 2 << QStringList{QString(20, '.') + "Rr"};
        // With 24 columns the start at column 22 lies off the picture, so the row is only 22
        // letters long and shows no tint. The 23-column row above also comes out as 22 letters.
        QTest::newRow("a start off the picture") << QStringList{QString(24, '.')} << QPoint(22, 0) << QPoint(0, 0)
                                                 << 2 << QStringList{QString(22, '.')};
    }

    void tints()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(int, steps);
        Recorded run;
        // Every tints row is searched in plain order with loops cut.
        Record(run, maze, start, goal, false, true);
        const std::vector<ReplayStep> replay = ReplayStepsOf(run.record);
        const ReplayTints tints = TintsAfterSteps(run.record, replay, static_cast<std::size_t>(steps));
        QTEST(TintRows(tints, Maze(maze)), "tints");
        // Nothing beyond the maze is tinted.
        ReplayTints inside = tints;
        for (std::int32_t x = 0; x < std::min(Maze(maze).MazeSizeX, PictureColumns); ++x) {
            for (std::int32_t y = 0; y < std::min(Maze(maze).MazeSizeY, PictureRows); ++y)
                inside.tints[x][y] = CellTint::None;
        }
        QVERIFY(inside.tints == ReplayTints{}.tints);
    }

    // ReplayTints compare by what the picture shows, so steps that change nothing visible compare
    // equal.
    void tintsCompareAsTheyLook()
    {
        Recorded run;
        Record(run, ReplayMaze, ReplayStart, ReplayGoal, false, true);
        const std::vector<ReplayStep> steps = ReplayStepsOf(run.record);
        // Pass 2 cuts nothing, so 13 steps look the same as 12.
        QVERIFY(TintsAfterSteps(run.record, steps, 13) == TintsAfterSteps(run.record, steps, 12));
        // Pass 1 turns (3,0) and (3,1) into cuts, so 12 steps differ from 11.
        QVERIFY(!(TintsAfterSteps(run.record, steps, 12) == TintsAfterSteps(run.record, steps, 11)));
        // Step 9 turns (0,1) from route to dead end, so 8 and 9 steps differ.
        QVERIFY(!(TintsAfterSteps(run.record, steps, 8) == TintsAfterSteps(run.record, steps, 9)));
    }
};

// The test needs no QApplication object, only the QTest runner.
QTEST_APPLESS_MAIN(SearchRecordTest)
#include "SearchRecordTest.moc"
