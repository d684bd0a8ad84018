// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exercise.h"
#include "PathSearch.h"
#include "SearchRecord.h"
#include "TestSupport.h"

#include <QTest>

#include <set>

namespace {

// Puts size, start, goal and both search flags on one line, so two exercises compare as one string
// and a failed check can print the exercise it was about; the flags come out as 0 or 1, as the
// expected text in repeatsBySeed shows.
QString ExerciseText(const Exercise &exercise)
{
    return QString("%1x%2 from %3,%4 to %5,%6 apriori %7 loops %8")
        .arg(exercise.grid.MazeSizeX)
        .arg(exercise.grid.MazeSizeY)
        .arg(exercise.start.x)
        .arg(exercise.start.y)
        .arg(exercise.goal.x)
        .arg(exercise.goal.y)
        .arg(exercise.setting.apriori)
        .arg(exercise.setting.eliminateLoops);
}

// Copies the exercise's start, goal and setting into a fresh PathSearch and runs FindPath with a
// SearchRecord attached; only the record's figures come back, and the found path and messages are
// dropped.
SearchFigures Searched(Exercise &exercise)
{
    PathSearch search;
    search.StartX = exercise.start.x;
    search.StartY = exercise.start.y;
    search.GoalX = exercise.goal.x;
    search.GoalY = exercise.goal.y;
    search.UseApriori = exercise.setting.apriori;
    search.EliminateLoops = exercise.setting.eliminateLoops;
    PathBuffer path;
    RecordingMessages messages;
    SearchRecord record;
    // The record is passed by address, and its Figures() afterwards give the found flag and the
    // dead-end count that the tests check.
    FindPath(exercise.grid, search, path, messages, &record);
    return record.Figures();
}

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT

private slots:
    void repeatsBySeed();
    void meetsTheDeadEndRule_data();
    void meetsTheDeadEndRule();
    void keepsTheChosenSetting();
};

// The same seed and choices give the same exercise, here and on any other machine.
void ExerciseTest::repeatsBySeed()
{
    // A null setting leaves the choice of apriori and loop elimination to MakeExercise;
    // keepsTheChosenSetting passes one instead.
    const Exercise first = MakeExercise({20261214, 11, 9, std::nullopt});
    const Exercise again = MakeExercise({20261214, 11, 9, std::nullopt});
    QCOMPARE(RowsOfMaze(again.grid), RowsOfMaze(first.grid));
    QCOMPARE(ExerciseText(again), ExerciseText(first));
    // Pins what this seed gives, so any change to the generator or its random source fails here
    // rather than silently moving every exercise.
    QCOMPARE(ExerciseText(first), QString("11x9 from 6,1 to 5,8 apriori 0 loops 0"));
    // The next seed must give another grid; otherwise the seed would not be reaching the maze at
    // all.
    QVERIFY(RowsOfMaze(MakeExercise({20261215, 11, 9, std::nullopt}).grid) != RowsOfMaze(first.grid));
}

void ExerciseTest::meetsTheDeadEndRule_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("smallest") << 7 << 5;
    QTest::newRow("default") << 11 << 9;
    QTest::newRow("largest") << 21 << 14;
    // Both numbers lie outside their ranges, so MakeExercise has to clamp them: 40 columns down to
    // the maximum and 2 rows up to the minimum.
    QTest::newRow("beyond the ranges") << 40 << 2;
}

void ExerciseTest::meetsTheDeadEndRule()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    std::set<std::pair<bool, bool>> settings;
    // The seeds are spread by multiplying by 2654435761 in 32-bit unsigned arithmetic, which
    // wraps: seed 1 gives 2654435761, and seed 2 gives 5308871522 − 4294967296 = 1013904226.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Exercise exercise = MakeExercise({seed * 2654435761u, columns, rows, std::nullopt});
        QCOMPARE(exercise.grid.MazeSizeX, std::clamp(columns, ExerciseMinColumns, ExerciseMaxColumns));
        QCOMPARE(exercise.grid.MazeSizeY, std::clamp(rows, ExerciseMinRows, ExerciseMaxRows));
        QVERIFY(!(exercise.start == exercise.goal));
        const SearchFigures figures = Searched(exercise);
        // Every generated exercise must be solvable under its own setting and must make the search
        // meet at least ExerciseDeadEnds dead ends.
        QVERIFY2(figures.found && figures.deadEnds >= ExerciseDeadEnds, qPrintable(ExerciseText(exercise)));
        settings.insert({exercise.setting.apriori, exercise.setting.eliminateLoops});
    }
    // Over 300 seeds with the setting left open, all four pairs of the two flags must turn up at
    // least once.
    QCOMPARE(settings.size(), std::size_t{4});
}

void ExerciseTest::keepsTheChosenSetting()
{
    for (const SearchSetting setting : {SearchSetting{false, false}, SearchSetting{true, false},
                                        SearchSetting{false, true}, SearchSetting{true, true}}) {
        Exercise exercise = MakeExercise({7, 11, 9, setting});
        QCOMPARE(exercise.setting, setting);
        // A setting fixed by the caller is kept as given, and the maze made for it still meets the
        // dead-end rule.
        QVERIFY(Searched(exercise).deadEnds >= ExerciseDeadEnds);
    }
}

QTEST_GUILESS_MAIN(ExerciseTest)
#include "ExerciseTest.moc"
