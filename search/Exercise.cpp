// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exercise.h"

#include "MazeGenerator.h"
#include "MazeRandom.h"
#include "PathSearch.h"
#include "SearchRecord.h"

#include <algorithm>
#include <vector>

namespace {

class QuietMessages : public UserMessages {
public:
    void ShowMessage(const std::string &) override {}
    void RequestTerminate() override {}
};

constexpr MazeAlgorithm Algorithms[] = {MazeAlgorithm::DepthFirst, MazeAlgorithm::Prim, MazeAlgorithm::Division};
constexpr std::int32_t OpeningsChoices[] = {0, 10, 25};
// Start and destination pairs tried on one maze before another maze is made.
constexpr int PairsPerMaze = 40;
constexpr int MazesTried = 100;

std::vector<CellXY> PathwayCells(const MazeGrid &grid)
{
    std::vector<CellXY> cells;
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            if (grid.MazeCells(x, y) == CellPathway)
                cells.push_back({x, y});
        }
    }
    return cells;
}

CellXY Pick(SplitMix64 &random, const std::vector<CellXY> &cells)
{
    return cells[RandomBelow(random, static_cast<std::uint32_t>(cells.size()))];
}

// Whether the search from start to goal finds the route after at least the wanted dead ends.
bool Instructive(MazeGrid &grid, CellXY start, CellXY goal, const SearchSetting &setting, SearchRecord &record)
{
    PathSearch search;
    search.StartX = start.x;
    search.StartY = start.y;
    search.GoalX = goal.x;
    search.GoalY = goal.y;
    search.UseApriori = setting.apriori;
    search.EliminateLoops = setting.eliminateLoops;
    PathBuffer path;
    QuietMessages quiet;
    FindPath(grid, search, path, quiet, &record);
    return record.Figures().found && record.Figures().deadEnds >= ExerciseDeadEnds;
}

} // namespace

Exercise MakeExercise(const ExerciseRequest &request)
{
    SplitMix64 random(request.seed);
    Exercise exercise;
    const std::uint32_t settingBits = RandomBelow(random, 4);
    exercise.setting = request.setting.value_or(SearchSetting{(settingBits & 1) != 0, (settingBits & 2) != 0});
    GeneratorSettings maze;
    maze.SizeX = std::clamp(request.columns, ExerciseMinColumns, ExerciseMaxColumns);
    maze.SizeY = std::clamp(request.rows, ExerciseMinRows, ExerciseMaxRows);
    maze.Algorithm = Algorithms[RandomBelow(random, 3)];
    maze.Openings = OpeningsChoices[RandomBelow(random, 3)];
    SearchRecord record;
    // A maze that offers no such pair is followed by another from the same source; every
    // maze of these sizes tried so far had one within a few tries, but the loop is bounded
    // all the same, and then keeps the pair with the most dead ends.
    std::int32_t mostDeadEnds = -1;
    Exercise best;
    for (int tries = 0; tries < MazesTried; ++tries) {
        maze.Seed = static_cast<std::uint32_t>(random.Next() >> 32);
        GenerateMaze(exercise.grid, maze);
        const std::vector<CellXY> cells = PathwayCells(exercise.grid);
        for (int pair = 0; pair < PairsPerMaze && cells.size() > 1; ++pair) {
            const CellXY start = Pick(random, cells);
            const CellXY goal = Pick(random, cells);
            if (start == goal)
                continue;
            exercise.start = start;
            exercise.goal = goal;
            if (Instructive(exercise.grid, start, goal, exercise.setting, record))
                return exercise;
            if (record.Figures().found && record.Figures().deadEnds > mostDeadEnds) {
                mostDeadEnds = record.Figures().deadEnds;
                best = exercise;
            }
        }
    }
    return best;
}
