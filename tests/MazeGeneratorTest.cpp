// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerator.h"
#include "MazeText.h"
#include "TestSupport.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

// Registers MazeAlgorithm with Qt's metatype system, which QTest::addColumn<MazeAlgorithm> and
// QFETCH need before they can carry it as a data column.
Q_DECLARE_METATYPE(MazeAlgorithm)

namespace {

// The algorithms that every data-driven test here runs over, each with the name that begins its
// row names.
const std::vector<std::pair<MazeAlgorithm, QString>> Algorithms = {
    {MazeAlgorithm::DepthFirst, "depth-first"},
    {MazeAlgorithm::Prim, "Prim"},
    {MazeAlgorithm::Division, "division"},
};

// A setting refused here stops the whole run through qFatal instead of failing one row, because
// every caller passes settings it expects to be accepted. With openings left at 0, the result is
// the perfect maze that openingsAddLoopsToThePerfectMaze compares against.
MazeGrid Generate(MazeAlgorithm algorithm, std::uint32_t seed, int sizeX, int sizeY, int openings = 0)
{
    GeneratorSettings settings;
    settings.Algorithm = algorithm;
    settings.Seed = seed;
    settings.SizeX = sizeX;
    settings.SizeY = sizeY;
    settings.Openings = openings;
    MazeGrid grid;
    if (!GenerateMaze(grid, settings))
        qFatal("settings refused");
    return grid;
}

// Rooms sit where both coordinates are even. A 7x5 maze has them at x 0,2,4,6 and y 0,2,4, which
// makes 12 rooms.
bool IsRoom(int x, int y)
{
    return x % 2 == 0 && y % 2 == 0;
}

// A cell with one odd coordinate whose two neighbours along it are rooms of the maze.
bool IsBetweenRooms(const MazeGrid &grid, int x, int y)
{
    // A horizontal connector also needs a room at x+1. In a grid 8 wide, the cell at x=7 has
    // nothing to its right, so it is not between rooms.
    if (x % 2 == 1 && y % 2 == 0)
        return x + 1 < grid.MazeSizeX;
    if (x % 2 == 0 && y % 2 == 1)
        return y + 1 < grid.MazeSizeY;
    // A cell with both coordinates odd, or with both even, is never a connector.
    return false;
}

// What is wrong with one cell of the room layout, or nullptr.
const char *CellProblem(const MazeGrid &grid, int x, int y)
{
    // The rules are checked in order and only the first one broken is named, so one cell gives one
    // message.
    const std::int32_t code = grid.MazeCells(x, y);
    if (code != CellPathway && code != CellWall)
        return "holds neither 0 nor 1";
    if (IsRoom(x, y) && code != CellPathway)
        return "is a room but wall";
    if (x % 2 == 1 && y % 2 == 1 && code != CellWall)
        return "has both coordinates odd but is open";
    // Rooms only take even indices, so an even size ends on an odd index that holds no room, and
    // that whole line must be wall. For example, column 21 of a maze 22 wide.
    const bool lastOfEven = (x == grid.MazeSizeX - 1 && grid.MazeSizeX % 2 == 0)
                            || (y == grid.MazeSizeY - 1 && grid.MazeSizeY % 2 == 0);
    if (lastOfEven && code != CellWall)
        return "is on the last line of an even size but open";
    // A final check that every remaining open cell is either a room or a connector.
    if (!IsRoom(x, y) && !IsBetweenRooms(grid, x, y) && code != CellWall)
        return "lies between no two rooms but is open";
    return nullptr;
}

// The first cell that breaks the room layout, or an empty text.
QString LayoutProblem(const MazeGrid &grid)
{
    // The scan is row-major, so the first bad cell in reading order is reported as "(x,y) reason".
    // An empty QString means the layout holds, and the test compares against QString().
    for (int y = 0; y < grid.MazeSizeY; ++y) {
        for (int x = 0; x < grid.MazeSizeX; ++x) {
            if (const char *problem = CellProblem(grid, x, y))
                return QString("(%1,%2) %3").arg(x).arg(y).arg(problem);
        }
    }
    return {};
}

struct PassageGraph {
    // Edges are the adjacencies between two open cells, each counted once.
    qint64 cells = 0;
    qint64 edges = 0;
    // Cells reached from the first passage without leaving the region.
    qint64 reached = 0;

    // Connected when every open cell was reached from the first one found.
    bool Connected() const { return reached == cells; }
    // A connected graph of n cells needs n-1 edges to form a tree, and each edge beyond that
    // closes one loop. For example, a fully open 2x2 block has 4 cells and 4 edges, which gives 1
    // loop.
    qint64 Loops() const { return edges - (cells - 1); }
};

// The passage cells of the top-left limitX x limitY cells as a 4-connected graph.
PassageGraph Passages(const MazeGrid &grid, int limitX, int limitY)
{
    // Clamping lets a region larger than the maze, such as the window, shrink to the grid.
    limitX = std::min(limitX, grid.MazeSizeX);
    limitY = std::min(limitY, grid.MazeSizeY);
    // Cells outside the region count as closed, so both the edge count and the search stay inside
    // it without further bounds checks.
    const auto open = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < limitX && y < limitY && grid.MazeCells(x, y) == CellPathway;
    };
    PassageGraph graph;
    std::vector<CellXY> pending;
    std::vector<char> seen(static_cast<std::size_t>(limitX) * limitY, 0);
    for (int y = 0; y < limitY; ++y) {
        for (int x = 0; x < limitX; ++x) {
            if (!open(x, y))
                continue;
            ++graph.cells;
            // Looking only right and down counts each adjacency once.
            graph.edges += (open(x + 1, y) ? 1 : 0) + (open(x, y + 1) ? 1 : 0);
            // The first open cell in row-major order seeds the search. It is marked seen before
            // being pushed, so it is never pushed twice.
            if (graph.cells == 1) {
                pending.push_back({x, y});
                seen[static_cast<std::size_t>(y) * limitX + x] = 1;
            }
        }
    }
    // An explicit-stack flood fill. Each cell is marked when pushed, so each is popped and counted
    // in reached exactly once.
    while (!pending.empty()) {
        const CellXY cell = pending.back();
        pending.pop_back();
        ++graph.reached;
        for (std::size_t d = 0; d < DirX.size(); ++d) {
            const int nx = cell.x + DirX[d];
            const int ny = cell.y + DirY[d];
            // A seen index is only formed for open cells inside the region, so a neighbour past
            // the edge never indexes outside the vector.
            char *mark = open(nx, ny) ? &seen[static_cast<std::size_t>(ny) * limitX + nx] : nullptr;
            if (mark && !*mark) {
                *mark = 1;
                pending.push_back({nx, ny});
            }
        }
    }
    return graph;
}

// The top-left region up to MaxSearchX and MaxSearchY inclusive; the +1 turns each largest index
// into a count.
PassageGraph WindowPassages(const MazeGrid &grid)
{
    return Passages(grid, MaxSearchX + 1, MaxSearchY + 1);
}

PassageGraph AllPassages(const MazeGrid &grid)
{
    return Passages(grid, grid.MazeSizeX, grid.MazeSizeY);
}

// Connector cells still walled, which are the walls the openings setting may remove.
qint64 WallsBetweenRooms(const MazeGrid &grid)
{
    qint64 walls = 0;
    for (int y = 0; y < grid.MazeSizeY; ++y) {
        for (int x = 0; x < grid.MazeSizeX; ++x)
            walls += IsBetweenRooms(grid, x, y) && grid.MazeCells(x, y) == CellWall ? 1 : 0;
    }
    return walls;
}

} // namespace

class MazeGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    // Rows are every algorithm times 16 sizes times openings 0 and 30, which gives 96 rows for the
    // three algorithms.
    void everyMazeKeepsTheLayoutAndConnects_data()
    {
        QTest::addColumn<MazeAlgorithm>("algorithm");
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<int>("sizeY");
        QTest::addColumn<int>("openings");
        // The window's own edges (21 x 14), a size on either side of them, strips, and sizes
        // smaller and much larger than the window.
        const std::vector<QSize> sizes = {{1, 1},   {1, 9},   {9, 1},   {2, 2},   {2, 7},   {7, 5},   {21, 14},
                                          {20, 13}, {22, 15}, {23, 16}, {21, 30}, {40, 14}, {1, 40},  {60, 1},
                                          {40, 30}, {101, 77}};
        for (const auto &[algorithm, name] : Algorithms) {
            for (const QSize &size : sizes) {
                for (const int openings : {0, 30}) {
                    // For example, "Prim 21x14, 30% opened".
                    const QString row =
                        QString("%1 %2x%3, %4% opened").arg(name).arg(size.width()).arg(size.height()).arg(openings);
                    QTest::newRow(row.toUtf8()) << algorithm << size.width() << size.height() << openings;
                }
            }
        }
    }

    // Many seeds a size; each maze is generated into a grid that held the previous one too,
    // and must come out the same as in a fresh grid.
    void everyMazeKeepsTheLayoutAndConnects()
    {
        QFETCH(MazeAlgorithm, algorithm);
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(int, openings);
        // The seed count falls with the area, clamped to 3..40. At 21x14, 20000/294 is 68, which
        // clamps to 40. At 101x77 it is 2, which rises to 3.
        const int seeds = std::clamp(20000 / (sizeX * sizeY), 3, 40);
        // Starts as a 2x2 grid holding a code that is neither 0 nor 1. If leftover size or
        // contents survived generation, the text comparison below would catch it.
        MazeGrid reused = MazeFromRows({"#5", ".."});
        for (int seed = 0; seed < seeds; ++seed) {
            const MazeGrid grid = Generate(algorithm, static_cast<std::uint32_t>(seed) * 7919u, sizeX, sizeY, openings);
            QCOMPARE(grid.MazeSizeX, sizeX);
            QCOMPARE(grid.MazeSizeY, sizeY);
            QCOMPARE(LayoutProblem(grid), QString());

            const PassageGraph all = AllPassages(grid);
            QVERIFY2(all.Connected(), qPrintable(QString("seed %1").arg(seed)));
            // The window region must also connect on its own, not only through passages outside
            // it.
            QVERIFY2(WindowPassages(grid).Connected(), qPrintable(QString("seed %1").arg(seed)));
            // With no openings the maze is perfect: a tree with zero loops.
            if (openings == 0)
                QCOMPARE(all.Loops(), qint64(0));

            GeneratorSettings settings;
            settings.Algorithm = algorithm;
            settings.Seed = static_cast<std::uint32_t>(seed) * 7919u;
            settings.SizeX = sizeX;
            settings.SizeY = sizeY;
            settings.Openings = openings;
            QVERIFY(GenerateMaze(reused, settings));
            // Each seed regenerates into the same grid, so state carried over from the previous
            // maze would show up here.
            QVERIFY(WriteMazeText(reused) == WriteMazeText(grid));
        }
    }

    void openingsAddLoopsToThePerfectMaze_data()
    {
        QTest::addColumn<MazeAlgorithm>("algorithm");
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<int>("sizeY");
        QTest::addColumn<int>("openings");
        for (const auto &[algorithm, name] : Algorithms) {
            // Per algorithm: the window size at 5%, a larger size at 50%, and an even size fully
            // opened.
            QTest::newRow(qPrintable(name + " window, 5%")) << algorithm << 21 << 14 << 5;
            QTest::newRow(qPrintable(name + " 40x30, 50%")) << algorithm << 40 << 30 << 50;
            QTest::newRow(qPrintable(name + " 22x15, all")) << algorithm << 22 << 15 << 100;
        }
    }

    // The same seed's perfect maze with a share of the walls it left between rooms opened,
    // rounded to the nearest wall.
    void openingsAddLoopsToThePerfectMaze()
    {
        QFETCH(MazeAlgorithm, algorithm);
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(int, openings);
        // The seeds include 0 and the largest 32-bit value.
        for (std::uint32_t seed : {0u, 1u, 2024u, 4294967295u}) {
            const MazeGrid perfect = Generate(algorithm, seed, sizeX, sizeY);
            const MazeGrid opened = Generate(algorithm, seed, sizeX, sizeY, openings);
            qint64 added = 0;
            for (int y = 0; y < sizeY; ++y) {
                for (int x = 0; x < sizeX; ++x) {
                    // Openings only turn walls into passages, never the reverse, so every
                    // difference counted next is a wall that was opened.
                    if (perfect.MazeCells(x, y) == CellPathway)
                        QCOMPARE(opened.MazeCells(x, y), CellPathway);
                    added += perfect.MazeCells(x, y) != opened.MazeCells(x, y) ? 1 : 0;
                }
            }
            const qint64 walls = WallsBetweenRooms(perfect);
            // Integer rounding to the nearest wall. For example, with 139 walls at 5%,
            // (695+50)/100 gives 7.
            QCOMPARE(added, (walls * openings + 50) / 100);
            QVERIFY(AllPassages(opened).Loops() > 0);
            // The added loops must also reach into the window region.
            QVERIFY(WindowPassages(opened).Loops() > 0);
            // At 100%, every connector wall is opened.
            if (openings == 100)
                QCOMPARE(WallsBetweenRooms(opened), qint64(0));
        }
    }

    // Pinned output: a change here changes every maze a seed stands for.
    void smallMazesArePinned_data()
    {
        QTest::addColumn<MazeAlgorithm>("algorithm");
        QTest::addColumn<int>("openings");
        QTest::addColumn<QStringList>("maze");
        // Every pinned row uses seed 1 on a 7x5 grid, as the test method below passes.
        QTest::newRow("depth-first") << MazeAlgorithm::DepthFirst << 0
                                     << QStringList{".......", ".###.##", "...#...", "##.###.", "...#..."};
        QTest::newRow("Prim") << MazeAlgorithm::Prim << 0
                              << QStringList{".....#.", "##.#.#.", "...#.#.", ".#.#.#.", ".#.#..."};
        QTest::newRow("division") << MazeAlgorithm::Division << 0
                                  << QStringList{"...#.#.", "##.#.#.", "...#...", ".###.##", "......."};
        QTest::newRow("depth-first, half opened")
            << MazeAlgorithm::DepthFirst << 50 << QStringList{".......", ".#.#.##", ".......", ".#.###.", "...#..."};
    }

    void smallMazesArePinned()
    {
        QFETCH(MazeAlgorithm, algorithm);
        QFETCH(int, openings);
        // QTEST compares the rows against the "maze" column of the current data row.
        QTEST(RowsOfMaze(Generate(algorithm, 1, 7, 5, openings)), "maze");
    }

    void differentSeedsGiveDifferentMazes_data()
    {
        QTest::addColumn<MazeAlgorithm>("algorithm");
        for (const auto &[algorithm, name] : Algorithms)
            QTest::newRow(qPrintable(name)) << algorithm;
    }

    void differentSeedsGiveDifferentMazes()
    {
        QFETCH(MazeAlgorithm, algorithm);
        QSet<QString> mazes;
        // Seeds on both sides of 2^31, the largest value, and 0..59 make 63 seeds. The set only
        // reaches 63 entries if every maze differs from every other.
        std::vector<std::uint32_t> seeds = {2147483647u, 2147483648u, 4294967295u};
        for (std::uint32_t seed = 0; seed < 60; ++seed)
            seeds.push_back(seed);
        for (const std::uint32_t seed : seeds)
            mazes.insert(RowsOfMaze(Generate(algorithm, seed, 21, 14)).join('\n'));
        QCOMPARE(mazes.size(), static_cast<qsizetype>(seeds.size()));
    }

    void refusesSettingsOutOfRange_data()
    {
        // The algorithm is an int so that a value outside the enum can be cast in.
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<int>("sizeX");
        QTest::addColumn<int>("sizeY");
        QTest::addColumn<int>("openings");
        QTest::newRow("no columns") << 0 << 0 << 14 << 0;
        QTest::newRow("no rows") << 1 << 21 << 0 << 0;
        QTest::newRow("negative columns") << 2 << -3 << 14 << 0;
        // 4096 is accepted in acceptsTheLargestSizesAndTheDefault, so 4097 rows is one over.
        QTest::newRow("one row too many") << 0 << 4096 << 4097 << 0;
        // The product of these sizes exceeds 32 bits, so a size check that multiplies them in 32
        // bits would overflow.
        QTest::newRow("a product beyond 32 bits") << 1 << 2147483647 << 2147483647 << 0;
        QTest::newRow("negative openings") << 2 << 21 << 14 << -1;
        QTest::newRow("openings beyond 100") << 0 << 21 << 14 << 101;
        QTest::newRow("no such algorithm") << 3 << 21 << 14 << 0;
    }

    void refusesSettingsOutOfRange()
    {
        QFETCH(int, algorithm);
        GeneratorSettings settings;
        settings.Algorithm = static_cast<MazeAlgorithm>(algorithm);
        QFETCH(int, sizeX);
        QFETCH(int, sizeY);
        QFETCH(int, openings);
        settings.SizeX = sizeX;
        settings.SizeY = sizeY;
        settings.Openings = openings;
        // Refused settings must leave both the grid's size and its content untouched.
        MazeGrid grid = MazeFromRows({"#5", ".."});
        // CanGenerate and GenerateMaze must agree on every refusal.
        QVERIFY(!CanGenerate(settings));
        QVERIFY(!GenerateMaze(grid, settings));
        QCOMPARE(grid.MazeSizeX, 2);
        QCOMPARE(RowsOfMaze(grid), (QStringList{"#5", ".."}));
    }

    void acceptsTheLargestSizesAndTheDefault()
    {
        GeneratorSettings settings;
        // The defaults are 21x14 with no openings.
        QCOMPARE(settings.SizeX, 21);
        QCOMPARE(settings.SizeY, 14);
        QCOMPARE(settings.Openings, 0);
        QVERIFY(CanGenerate(settings));
        settings.SizeX = 4096;
        settings.SizeY = 4096;
        settings.Openings = 100;
        QVERIFY(CanGenerate(settings));
        // MaxMazeCells columns in one row is accepted, so the limit on cells is inclusive.
        settings.SizeX = static_cast<std::int32_t>(MaxMazeCells);
        settings.SizeY = 1;
        QVERIFY(CanGenerate(settings));
    }
};

// No QApplication is created; these tests only build grids and compare text.
QTEST_APPLESS_MAIN(MazeGeneratorTest)
#include "MazeGeneratorTest.moc"
