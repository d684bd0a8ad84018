// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DepthFirstTrace.h"
#include "MazeGenerator.h"
#include "PathSearch.h"
#include "SearchRecord.h"
#include "RouteSupport.h"
#include "TestSupport.h"

#include <QPoint>
#include <QTest>

#include <memory>

namespace {

// Left, up, right, down: a wall, a dead end at the top right, a cell coded 2.
const QStringList OrderMaze = {"...#.", ".#...", "..2.#", "#...."};
const QStringList OpenMaze = {"...", "...", "..."};

struct TraceSetup {
    MazeGrid grid;
    PathSearch search;
    SearchRecord record;
};

// Builds the grid from text rows and the settings from start, goal, apriori and loop elimination.
// It then runs FindPath once to fill the record. The found path and the messages are thrown away.
std::unique_ptr<TraceSetup> Searched(const QStringList &rows, QPoint start, QPoint goal, bool apriori, bool loops)
{
    auto setup = std::make_unique<TraceSetup>();
    setup->grid = MazeFromRows(rows);
    setup->search = SearchBetween(start, goal, apriori, loops);
    PathBuffer path;
    RecordingMessages messages;
    FindPath(setup->grid, setup->search, path, messages, &setup->record);
    return setup;
}

QString MistakeName(TraceMistake mistake)
{
    // Indexed by the enum's value. The short names are the ones the data rows use, such as
    // "wrong:wall".
    static const char *const names[] = {"none",  "order",     "distance",  "wall",    "visited",
                                        "early", "notbackup", "neighbour", "outside", "cut"};
    return names[static_cast<int>(mistake)];
}

QString AnswerText(const TraceAnswer &answer)
{
    const QString kind = MistakeName(answer.explanation.mistake);
    // Only Wrong, MadeForYou and NotCounted carry the mistake's name. Ignored leaves the switch
    // and falls to the last return.
    switch (answer.verdict) {
    case TraceVerdict::Right:
        return "right";
    case TraceVerdict::Taken:
        return "taken";
    case TraceVerdict::Wrong:
        return "wrong:" + kind;
    case TraceVerdict::MadeForYou:
        return "made:" + kind;
    case TraceVerdict::NotCounted:
        return "note:" + kind;
    case TraceVerdict::Ignored:
        break;
    }
    return "ignored";
}

// "2,0" clicks a cell, "B" backs up, "L" lets the program cut, "F" finishes.
QStringList Play(DepthFirstTrace &trace, const QString &clicks)
{
    QStringList answers;
    // "B" and each cell click add an answer, but "L" and "F" add none. So "1,0 L" gives one
    // answer.
    for (const QString &click : clicks.split(' ', Qt::SkipEmptyParts)) {
        if (click == "B") {
            answers << AnswerText(trace.BackUp());
        } else if (click == "L") {
            trace.LetTheProgramCut();
        } else if (click == "F") {
            trace.Finish();
        } else {
            const QStringList xy = click.split(',');
            // toInt reads "-1" as -1, so cells outside the maze can be clicked.
            answers << AnswerText(trace.Click({xy[0].toInt(), xy[1].toInt()}));
        }
    }
    return answers;
}

QString CellText(CellXY cell)
{
    return QString("%1,%2").arg(cell.x).arg(cell.y);
}

QString ScoreText(const TraceScore &score)
{
    // The end-check form names the first differing step one-based, with its mistake, or says all
    // match. The other form lists each non-zero mistake group as count x index. With no mistakes
    // the text ends in ", ", as in "2 steps, 2 first try, ".
    if (score.check == TraceCheck::AtTheEnd) {
        if (!score.firstDifference)
            return QString("%1 steps, all match").arg(score.steps);
        return QString("%1 steps, step %2 differs: %3")
            .arg(score.steps)
            .arg(*score.firstDifference + 1)
            .arg(MistakeName(score.difference.mistake));
    }
    QStringList groups;
    for (std::size_t g = 0; g < MistakeGroupCount; ++g) {
        if (score.mistakes[g] != 0)
            groups << QString("%1x%2").arg(score.mistakes[g]).arg(g);
    }
    return QString("%1 steps, %2 first try, %3").arg(score.steps).arg(score.firstTry).arg(groups.join(' '));
}

} // namespace

class DepthFirstTraceTest : public QObject {
    Q_OBJECT

private slots:
    void answersEachMove_data();
    void answersEachMove();
    void explainsTheRule();
    void checksAtTheEnd();
    void cutsByClicks();
    void jumpsAreTheSearchsCuts();
    void paintsTheLearnersRoute();
    void findsTheForks();
};

void DepthFirstTraceTest::answersEachMove_data()
{
    QTest::addColumn<QStringList>("maze");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("goal");
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("score");

    // The search goes 1,0 2,0 2,1 3,1 4,1 4,0, backs up twice, then 3,2 3,3 ...
    const QPoint orderStart(0, 0);
    const QPoint orderGoal(4, 3);
    // 0,0 opens right and down, and right comes first. So 0,1 is wrong and 1,0 is right: one step,
    // not right at the first try, one mistake in group 0.
    QTest::newRow("order: down before right") << OrderMaze << orderStart << orderGoal << false << false << "0,1 1,0"
                                              << QStringList{"wrong:order", "right"} << "1 steps, 0 first try, 1x0";
    // A second wrong try is answered "made" and the program makes the move itself. It still counts
    // as a step, so two steps give one first try.
    QTest::newRow("second wrong try makes the move")
        << OrderMaze << orderStart << orderGoal << false << false << "0,1 0,1 2,0"
        << QStringList{"wrong:order", "made:order", "right"} << "2 steps, 1 first try, 1x0";
    // The mistake is counted in the group of the first wrong try (outside, group 6), not of the
    // last one (order).
    QTest::newRow("the first wrong try names the step")
        << OrderMaze << orderStart << orderGoal << false << false << "5,5 0,1"
        << QStringList{"wrong:outside", "made:order"} << "1 steps, 0 first try, 1x6";
    QTest::newRow("wall") << OrderMaze << orderStart << orderGoal << false << false << "1,0 1,1 2,0"
                          << QStringList{"right", "wrong:wall", "right"} << "2 steps, 1 first try, 1x2";
    // The cell coded 2 is answered as a wall. The step is never settled before Finish, so no
    // mistake group appears, unlike the "wall" row where 2,0 follows and settles it.
    QTest::newRow("blocked is a wall") << OrderMaze << orderStart << orderGoal << false << false << "1,0 2,0 2,1 2,2"
                                       << QStringList{"right", "right", "right", "wrong:wall"}
                                       << "3 steps, 3 first try, ";
    QTest::newRow("visited") << OrderMaze << orderStart << orderGoal << false << false << "1,0 2,0 1,0"
                             << QStringList{"right", "right", "wrong:visited"} << "2 steps, 2 first try, ";
    QTest::newRow("not a neighbour") << OrderMaze << orderStart << orderGoal << false << false << "2,2 1,1"
                                     << QStringList{"wrong:neighbour", "made:neighbour"} << "1 steps, 0 first try, 1x5";
    QTest::newRow("outside the maze") << OrderMaze << orderStart << orderGoal << false << false << "1,0 1,-1"
                                      << QStringList{"right", "wrong:outside"} << "1 steps, 1 first try, ";
    QTest::newRow("backing up too early") << OrderMaze << orderStart << orderGoal << false << false << "B B"
                                          << QStringList{"wrong:early", "made:early"} << "1 steps, 0 first try, 1x4";
    // 4,0 is a dead end, so stepping back to 4,1 instead of backing up is wrong. Backing up too
    // early falls in the same group 4.
    QTest::newRow("not backing up at a dead end")
        << OrderMaze << orderStart << orderGoal << false << false << "1,0 2,0 2,1 3,1 4,1 4,0 4,1 B B 3,2"
        << QStringList{"right", "right",           "right", "right", "right",
                       "right", "wrong:notbackup", "right", "right", "right"}
        << "9 steps, 8 first try, 1x4";
    QTest::newRow("distance: nearer first") << OpenMaze << QPoint(0, 0) << QPoint(2, 1) << true << false << "0,1 1,0"
                                            << QStringList{"wrong:distance", "right"} << "1 steps, 0 first try, 1x1";
    // 1,0 and 0,1 are both √5 from 2,2, and the tie goes down. The wrong click settles no step
    // before Finish, so nothing is counted.
    QTest::newRow("distance: a tie goes down") << OpenMaze << QPoint(0, 0) << QPoint(2, 2) << true << false << "1,0"
                                               << QStringList{"wrong:distance"} << "0 steps, 0 first try, ";
    // 1,0 is a wall. Backing out of the start is right, and a click after that is ignored. One
    // step, with the wall mistake in group 2.
    QTest::newRow("no route: back out of the start")
        << QStringList{".#."} << QPoint(0, 0) << QPoint(2, 0) << false << false << "1,0 B 0,0"
        << QStringList{"wrong:wall", "right", "ignored"} << "1 steps, 0 first try, 1x2";
    // With loop elimination, once the goal is reached the learner must cut. Clicking 1,1 twice is
    // wrong, then made, and the cut counts as the ninth step.
    QTest::newRow("a wrong cut") << OpenMaze << QPoint(0, 0) << QPoint(2, 2) << false << true
                                 << "1,0 2,0 2,1 1,1 0,1 0,2 1,2 2,2 1,1 1,1"
                                 << QStringList{"right", "right", "right", "right",     "right",
                                                "right", "right", "right", "wrong:cut", "made:cut"}
                                 << "9 steps, 8 first try, 1x7";
}

void DepthFirstTraceTest::answersEachMove()
{
    QFETCH(QStringList, maze);
    QFETCH(QPoint, start);
    QFETCH(QPoint, goal);
    QFETCH(bool, apriori);
    QFETCH(bool, loops);
    QFETCH(QString, clicks);
    QFETCH(QStringList, answers);
    QFETCH(QString, score);
    const auto setup = Searched(maze, start, goal, apriori, loops);
    // AtOnce judges each move as it is made, unlike AtTheEnd below.
    DepthFirstTrace trace(setup->grid, setup->search, setup->record, TraceCheck::AtOnce);
    QCOMPARE(Play(trace, clicks), answers);
    trace.Finish();
    QCOMPARE(ScoreText(trace.Score()), score);
}

// The data each sentence is built from.
void DepthFirstTraceTest::explainsTheRule()
{
    const auto order = Searched(OrderMaze, {0, 0}, {4, 3}, false, false);
    DepthFirstTrace trace(order->grid, order->search, order->record, TraceCheck::AtOnce);
    // The search moves right from 0,0 and the click goes down. Direction 2 (expected) and 3
    // (chosen) match the left, up, right, down order. The two Outside refusals are left and up,
    // off the grid.
    TraceExplanation e = trace.Click({0, 1}).explanation;
    QCOMPARE(e.from, (CellXY{0, 0}));
    QCOMPARE(e.direction, std::uint8_t{2});
    QCOMPARE(e.chosen, std::uint8_t{3});
    QCOMPARE(e.refusals, (std::vector<Refusal>{Refusal::Outside, Refusal::Outside}));
    // The repeated 0,1 is the second wrong try, so the program makes the move to 1,0. The trace is
    // then at 2,1, and its neighbour 2,2 holds the blocked cell.
    Play(trace, "0,1 2,0 2,1");
    e = trace.Click({2, 2}).explanation;
    QVERIFY(e.blocked);
    QCOMPARE(e.cell, (CellXY{2, 2}));
    Play(trace, "3,1 4,1 4,0");
    e = trace.Click({4, 1}).explanation;
    QCOMPARE(e.mistake, TraceMistake::NotBackingUp);
    QCOMPARE(e.from, (CellXY{4, 1}));
    // Both back-ups are right after the dead end at 4,0. A third one at 3,1 would come too early,
    // because down is still open there.
    Play(trace, "B B");
    e = trace.BackUp().explanation;
    QCOMPARE(e.mistake, TraceMistake::BackingUpTooEarly);
    QCOMPARE(e.direction, std::uint8_t{3});

    const auto tie = Searched(OpenMaze, {0, 0}, {2, 2}, true, false);
    DepthFirstTrace apriori(tie->grid, tie->search, tie->record, TraceCheck::AtOnce);
    e = apriori.Click({1, 0}).explanation;
    QCOMPARE(e.direction, std::uint8_t{3});
    QCOMPARE(e.chosen, std::uint8_t{2});
    QVERIFY(e.Tie());
    // The distance is from the expected cell 1,0 to the goal 2,2: dx = 1 and dy = 2 give √5.
    QCOMPARE(e.distance, std::sqrt(5.0));
}

// Open moves are taken as they come; the first that is not the search's is
// judged at the end.
void DepthFirstTraceTest::checksAtTheEnd()
{
    const auto setup = Searched(OrderMaze, {0, 0}, {4, 3}, false, false);
    DepthFirstTrace same(setup->grid, setup->search, setup->record, TraceCheck::AtTheEnd);
    // Open moves are all "taken", even a back-up the search would not make. Walls are only noted
    // and make no move.
    QCOMPARE(Play(same, "1,0 1,1 2,0 B"), (QStringList{"taken", "note:wall", "taken", "taken"}));
    // In this mode visited cells and non-neighbours are only noted too. The score counts three
    // moves, and the third, the early back-up, is the first that differs.
    QCOMPARE(Play(same, "0,0 2,0 1,0"), (QStringList{"note:visited", "note:visited", "note:neighbour"}));
    same.Finish();
    QCOMPARE(ScoreText(same.Score()), "3 steps, step 3 differs: early");
    QCOMPARE(same.ReplayPosition(), std::size_t{3});

    DepthFirstTrace down(setup->grid, setup->search, setup->record, TraceCheck::AtTheEnd);
    // Going down first still reaches the goal in 7 taken moves and ends the trace. The order
    // difference at step 1 is reported only at the end.
    QCOMPARE(Play(down, "0,1 0,2 1,2 1,3 2,3 3,3 4,3"), QStringList(7, "taken"));
    QVERIFY(down.Ended());
    QCOMPARE(ScoreText(down.Score()), "7 steps, step 1 differs: order");

    DepthFirstTrace right(setup->grid, setup->search, setup->record, TraceCheck::AtTheEnd);
    // These are the search's own 21 moves, so every step matches and the replay reaches the
    // record's end.
    Play(right, "1,0 2,0 2,1 3,1 4,1 4,0 B B 3,2 3,3 2,3 1,3 1,2 0,2 0,1 B B B B B 4,3");
    QVERIFY(right.Ended());
    QCOMPARE(ScoreText(right.Score()), "21 steps, all match");
    QCOMPARE(right.ReplayPosition(), ReplayStepsOf(setup->record).size());
}

void DepthFirstTraceTest::cutsByClicks()
{
    // The route 0,0 1,0 2,0 2,1 1,1 0,1 0,2 1,2 2,2 jumps from 0,0 to 0,1.
    const auto setup = Searched(OpenMaze, {0, 0}, {2, 2}, false, true);
    DepthFirstTrace trace(setup->grid, setup->search, setup->record, TraceCheck::AtOnce);
    Play(trace, "1,0 2,0 2,1 1,1 0,1 0,2 1,2 2,2");
    QCOMPARE(trace.CurrentPhase(), DepthFirstTrace::Phase::Cutting);
    // While cutting, backing up is ignored. A cut to a cell that is not the jump's end is wrong.
    QCOMPARE(Play(trace, "B 1,1"), (QStringList{"ignored", "wrong:cut"}));
    const TraceAnswer cut = trace.Click({0, 1});
    QCOMPARE(AnswerText(cut), "right");
    QCOMPARE(cut.cut->from, (CellXY{0, 0}));
    QVERIFY(trace.Ended());
    for (const CellXY cell : {CellXY{1, 0}, CellXY{2, 0}, CellXY{2, 1}, CellXY{1, 1}})
        QCOMPARE(trace.Tints().tints(cell.x, cell.y), CellTint::Cut);
    QCOMPARE(trace.Tints().tints(0, 1), CellTint::Route);
    // Eight moves right at the first try, plus the cut settled after one wrong click, give 9
    // steps, 8 first try, one mistake in group 7.
    QCOMPARE(ScoreText(trace.Score()), "9 steps, 8 first try, 1x7");
    QCOMPARE(trace.ReplayPosition(), ReplayStepsOf(setup->record).size());

    DepthFirstTrace program(setup->grid, setup->search, setup->record, TraceCheck::AtOnce);
    // When the program cuts, no step is added: 8 steps, all right the first time. The tints equal
    // those after replaying every recorded step.
    Play(program, "1,0 2,0 2,1 1,1 0,1 0,2 1,2 2,2 L");
    QVERIFY(program.Ended());
    QCOMPARE(ScoreText(program.Score()), "8 steps, 8 first try, ");
    const std::vector<ReplayStep> steps = ReplayStepsOf(setup->record);
    QVERIFY(program.Tints().tints == TintsAfterSteps(setup->record, steps, steps.size()).tints);
}

// Two passes, as loop elimination makes them; then the same cuts as the
// search's on many mazes.
void DepthFirstTraceTest::jumpsAreTheSearchsCuts()
{
    const std::vector<CellXY> route = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}};
    // Pass 1 finds that 1,2 and 1,3 are neighbours and skips 0,2 and 0,3. The shortened route then
    // runs 1,2 1,3 2,3 2,2. There 1,2 and 2,2 are neighbours, so pass 2 jumps again.
    const std::vector<LoopJump> jumps = LoopJumpsOf(route, {4, 4});
    QCOMPARE(jumps.size(), std::size_t{2});
    QCOMPARE(jumps[0].pass, 1);
    QCOMPARE(CellText(jumps[0].from) + " " + CellText(jumps[0].to), QString("1,2 1,3"));
    QCOMPARE(jumps[1].pass, 2);
    QCOMPARE(CellText(jumps[1].from) + " " + CellText(jumps[1].to), QString("1,2 2,2"));

    // Forty generated mazes with seeds 1 to 40. Apriori is on for even seeds.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        auto setup = std::make_unique<TraceSetup>();
        GenerateMaze(setup->grid, {MazeAlgorithm::Prim, seed, 15, 10, 30});
        setup->search.GoalX = 14;
        setup->search.GoalY = 8;
        setup->search.UseApriori = seed % 2 == 0;
        PathBuffer path;
        RecordingMessages messages;
        FindPath(setup->grid, setup->search, path, messages, &setup->record);
        // Played through by the search's own moves, then cut by the jumps' ends.
        DepthFirstTrace trace(setup->grid, setup->search, setup->record, TraceCheck::AtOnce);
        for (const TraceMove &move : SearchMovesOf(ReplayStepsOf(setup->record)).moves)
            QCOMPARE(AnswerText(move.kind == TraceMove::Kind::BackUp ? trace.BackUp() : trace.Click(move.cell)),
                     "right");
        // An outside click while cutting is wrong, and its explanation names the cell to click.
        // Clicking that cell must be right. The loop repeats until no cut is left.
        while (trace.CurrentPhase() == DepthFirstTrace::Phase::Cutting) {
            const TraceAnswer wrong = trace.Click({-1, -1});
            QCOMPARE(AnswerText(trace.Click(wrong.explanation.cell)), "right");
        }
        QVERIFY(trace.Ended());
        const std::vector<ReplayStep> steps = ReplayStepsOf(setup->record);
        QCOMPARE(trace.ReplayPosition(), steps.size());
        // After all moves and cuts, the trace's tints match the record's tints after its last
        // step.
        QVERIFY(trace.Tints().tints == TintsAfterSteps(setup->record, steps, steps.size()).tints);
    }
}

void DepthFirstTraceTest::paintsTheLearnersRoute()
{
    const auto setup = Searched(OrderMaze, {0, 0}, {4, 3}, false, false);
    DepthFirstTrace trace(setup->grid, setup->search, setup->record, TraceCheck::AtTheEnd);
    // 0,1 and 0,2 are taken and the back-up leaves 0,2. That cell becomes a dead end and is
    // outlined, and it is the only changed cell. The current cell returns to 0,1.
    Play(trace, "0,1 0,2 B");
    QCOMPARE(trace.Tints().tints(0, 0), CellTint::Route);
    QCOMPARE(trace.Tints().tints(0, 1), CellTint::Route);
    QCOMPARE(trace.Tints().tints(0, 2), CellTint::DeadEnd);
    QCOMPARE(trace.Tints().outlined, std::optional(CellXY{0, 2}));
    QCOMPARE(trace.Changed(), (std::vector<CellXY>{{0, 2}}));
    QCOMPARE(trace.Current(), (CellXY{0, 1}));
}

// A fork is a cell with two open directions or more when the search leaves it.
void DepthFirstTraceTest::findsTheForks()
{
    const auto setup = Searched(OrderMaze, {0, 0}, {4, 3}, false, false);
    const std::vector<ReplayStep> steps = ReplayStepsOf(setup->record);
    // One flag per step, set when the step leaves a fork.
    const std::vector<bool> forks = ForksOf(steps, setup->grid, setup->record.Area);
    QStringList from;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Each fork is shown as parent>cell, such as "0,0>1,0".
        if (forks[i])
            from << CellText(steps[i].event.parent) + ">" + CellText(steps[i].event.cell);
    }
    // 2,1 is no fork: down is blocked. 3,3 is one the first time only.
    QCOMPARE(from, (QStringList{"0,0>1,0", "3,1>4,1", "3,3>2,3"}));
}

QTEST_GUILESS_MAIN(DepthFirstTraceTest)
#include "DepthFirstTraceTest.moc"
