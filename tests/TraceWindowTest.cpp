// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExerciseDialog.h"
#include "ForkQuestions.h"
#include "MessageStrip.h"
#include "StatusLine.h"
#include "Translations.h"
#include "WindowSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The search goes right along the top, backs out of the top right corner, and down.
const QStringList OrderMaze = {"...#.", ".#...", "..2.#", "#...."};
// The strip's explanation when the first traced step is not the search's own: from (0,0) the
// search goes right, to (1,0).
const QString OrderRule = "From column 1, row 1 the search tries left, up, right, down, in that order. Left is out of "
                          "bounds, up is out of bounds and right is open, so it goes right before down.";

// "2,0" clicks a cell, "B" presses Backspace on the maze page.
void Play(ShownWindow &shown, const QString &moves)
{
    // Moves are separated by spaces, and repeated spaces are skipped; each move is either "B" or
    // "x,y" in zero-based cells.
    for (const QString &move : moves.split(' ', Qt::SkipEmptyParts)) {
        if (move == "B") {
            QTest::keyClick(shown.window.MazeMapImage, Qt::Key_Backspace);
            continue;
        }
        const QStringList xy = move.split(',');
        // toInt yields 0 for an unreadable number, so a malformed move clicks column or row 0.
        shown.Click(QPoint(xy[0].toInt(), xy[1].toInt()));
    }
}

// Loads OrderMaze, clears both search options, picks when mistakes are told, starts Trace it
// yourself, and answers the start and goal prompts with (0,0) and (4,3).
void StartTrace(ShownWindow &shown, bool atTheEnd)
{
    TWendmarkMainForm &w = shown.window;
    shown.Load(OrderMaze);
    w.AprioriCheckBox->setChecked(false);
    w.EliminatePathLoopsCheckBox->setChecked(false);
    (atTheEnd ? w.MenuCheckAtTheEnd : w.MenuCheckAtOnce)->setChecked(true);
    // The two clicks that follow answer StartPrompt and then GoalPrompt, which tracesAndScores
    // checks as the only two messages.
    w.MenuTraceYourself->trigger();
    shown.Click({0, 0});
    shown.Click({4, 3});
}

} // namespace

class TraceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Keeps the application alive when a test's window closes, and installs English so that the
    // compared strings match.
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InstallTranslations(*qApp, QLocale(QLocale::English));
    }

    void tracesAndScores_data()
    {
        QTest::addColumn<bool>("atTheEnd");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("score");
        // The first move, 0,1, goes down where the search goes right, so OrderRule is shown at
        // once; Backspace takes steps back.
        QTest::newRow("tell me at once")
            << false << "0,1 1,0 2,0 2,1 3,1 4,1 4,0 B B 3,2 3,3 B 2,3 1,3 1,2 0,2 0,1 B B B B B 4,3"
            << "Traced 21 steps: 19 right at the first try; 2 mistakes (1 in the order of directions, 1 at dead "
               "ends).";
        // The same wrong first step, and then straight to the goal: only the score tells that step
        // 1 differs, with the same rule.
        QTest::newRow("check at the end") << true << "0,1 0,2 1,2 1,3 2,3 3,3 4,3"
                                          << "Traced 7 steps: step 1 differs: " + OrderRule;
    }

    // Both ways on one maze: the trace ends in a paused replay, with the score to copy.
    void tracesAndScores()
    {
        QFETCH(bool, atTheEnd);
        QFETCH(QString, moves);
        QFETCH(QString, score);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        StartTrace(shown, atTheEnd);
        QCOMPARE(shown.Messages(), (QStringList{StartPrompt, GoalPrompt}));
        QVERIFY(w.Tracing->InProgress());
        QVERIFY(w.Strip->isVisible());
        QVERIFY(w.Tracing->BackUpButton->isVisible());
        // The Finish button is shown only when mistakes are told at the end.
        QCOMPARE(w.Tracing->FinishButton->isVisible(), atTheEnd);
        QVERIFY(w.SearchStatus->Sentence().isEmpty());
        // Only the first move is played here, so the strip's first message can be checked before
        // the rest.
        Play(shown, moves.section(' ', 0, 0));
        // Told at the end, the strip just describes the step: cell (0,1) is column 1, row 2, as
        // messages count from 1.
        QCOMPARE(w.Strip->Messages().first(), atTheEnd ? "Step 1: into column 1, row 2." : OrderRule);
        Play(shown, moves.section(' ', 1));
        QVERIFY(!w.Tracing->InProgress());
        QVERIFY(w.Replay->InProgress());
        QVERIFY(w.Replay->Paused());
        QCOMPARE(w.Strip->Result(), score);
        QVERIFY(w.Tracing->CopyButton->isVisible());
        w.Tracing->CopyButton->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), score);
        // The search's messages wait for the end of the replay.
        QCOMPARE(shown.Messages().size(), 2);
        w.Replay->ShowResult();
        // From (0,0) to (4,3) the route is 4 + 3 = 7 steps.
        QCOMPARE(shown.Messages().last(), "The path length to the destination = 7");
    }

    // The replay after a trace tells a step's mistake again.
    void replayTellsTheMistakes()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        StartTrace(shown, false);
        Play(shown, "0,1 1,0");
        w.Tracing->Finish();
        // The finished trace leaves the replay at position 2.
        QCOMPARE(w.Replay->Position(), std::size_t{2});
        w.Replay->Seek(1);
        QCOMPARE(w.Strip->Messages(), QStringList());
        w.Replay->Seek(2);
        // The mistake's message comes back at position 2 and not at 1, so it follows the replay
        // position.
        QCOMPARE(w.Strip->Messages(), QStringList{OrderRule});
        QCOMPARE(w.Strip->Result(), "Traced 1 step: 0 right at the first try; 1 mistake (1 in the order of "
                                    "directions).");
    }

    // A command ends a trace without a score; Trace it yourself starts from the last search.
    void interruptions()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(OrderMaze);
        // A plain search first, so that Trace it yourself takes its start (0,0) and goal (4,3)
        // without prompting again.
        shown.Run({0, 0}, {4, 3});
        w.MenuTraceYourself->trigger();
        QVERIFY(w.Tracing->InProgress());
        QCOMPARE(w.Search.StartX, 0);
        QCOMPARE(w.Search.GoalX, 4);
        QVERIFY(!w.Walk->Walking());
        // Another command ends both the trace and the replay and leaves no score.
        w.MenuWendmark->trigger();
        QVERIFY(!w.Tracing->InProgress());
        QVERIFY(!w.Replay->InProgress());
        QCOMPARE(w.Strip->Result(), QString());
        QVERIFY(!w.Tracing->BackUpButton->isVisible());
    }

    void newExercise()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // The handler runs on the next ExerciseDialog shown modally; seen is set once it has run.
        const auto seen = WhenModal<ExerciseDialog>([](ExerciseDialog *dialog) {
            dialog->Seed->setValue(4711);
            dialog->accept();
        });
        w.MenuNewExercise->trigger();
        QVERIFY(*seen);
        // The same seed gives the same exercise, so the dialog's result can be rebuilt here and
        // compared.
        const Exercise exercise = MakeExercise({4711, 11, 9, std::nullopt});
        QCOMPARE(RowsOfMaze(w.Maze), RowsOfMaze(exercise.grid));
        QCOMPARE(w.AprioriCheckBox->isChecked(), exercise.setting.apriori);
        QCOMPARE(w.EliminatePathLoopsCheckBox->isChecked(), exercise.setting.eliminateLoops);
        QVERIFY(w.Tracing->InProgress());
        QCOMPARE((CellXY{w.Search.StartX, w.Search.StartY}), exercise.start);
        QCOMPARE((CellXY{w.Search.GoalX, w.Search.GoalY}), exercise.goal);
        // One edit, undone as Generate is.
        w.MenuUndo->trigger();
        QVERIFY(!w.Tracing->InProgress());
        QCOMPARE(w.Maze.MazeSizeX, StartupMazeSize);

        // Rejecting the dialog leaves the maze at its startup size and starts no trace.
        const auto cancelled = WhenModal<ExerciseDialog>([](ExerciseDialog *dialog) { dialog->reject(); });
        w.MenuNewExercise->trigger();
        QVERIFY(*cancelled);
        QCOMPARE(w.Maze.MazeSizeX, StartupMazeSize);
        QVERIFY(!w.Tracing->InProgress());
    }

    // A replay asks at a fork; a click answers and it goes on; a step passes the question by.
    void asksAtTheForks()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(OrderMaze);
        w.AprioriCheckBox->setChecked(false);
        w.MenuShowSearch->setChecked(true);
        w.MenuAskAtForks->setChecked(true);
        shown.Run({0, 0}, {4, 3});
        QVERIFY(w.Replay->InProgress());
        // The first tick already reaches a fork and pauses the replay.
        w.Replay->Tick();
        QVERIFY(w.Forks->Waiting());
        QVERIFY(w.Replay->Paused());
        QCOMPARE(w.Strip->Instruction(), "Where does the search go next?");
        // The arrow keys are the cell cursor's now.
        QTest::keyClick(w.MazeMapImage, Qt::Key_Right);
        // The arrow key moved the cell cursor and left the replay at position 1.
        QCOMPARE(w.Replay->Position(), std::size_t{1});
        // Clicking (1,0), the cell to the right, is the search's own choice, so the replay goes
        // on.
        shown.Click({1, 0});
        QVERIFY(!w.Forks->Waiting());
        QVERIFY(!w.Replay->Paused());
        QCOMPARE(w.Strip->Messages().last(), "Right: from column 1, row 1 the search goes right.");
        while (!w.Forks->Waiting())
            w.Replay->Tick();
        // (3,2) is below the fork at (3,1), which the message calls column 4, row 2; the search
        // goes right instead.
        shown.Click({3, 2});
        QCOMPARE(w.Strip->Messages().last(), "Not so: from column 4, row 2 the search goes right.");
        while (!w.Forks->Waiting())
            w.Replay->Tick();
        // Stepping over a fork drops the question and clears the instruction.
        w.Replay->Step();
        QVERIFY(!w.Forks->Waiting());
        QCOMPARE(w.Strip->Instruction(), QString());
    }

    // The trace items follow the depth-first search alone: off while another search is chosen,
    // and a replay of that search asks nothing even with the fork questions left checked.
    void traceItemsOnlyForDepthFirst()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        const QList<QAction *> items = {w.MenuTraceYourself, w.MenuNewExercise, w.MenuAskAtForks};
        shown.Load(OrderMaze);
        w.MenuShowSearch->setChecked(true);
        w.MenuAskAtForks->setChecked(true);
        // Runs each of the two other searches through to the end while fork questions stay
        // checked.
        for (QAction *search : {w.MenuBreadthFirst, w.MenuAStar}) {
            search->trigger();
            for (QAction *item : items)
                QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
            shown.Run({0, 0}, {4, 3});
            while (w.Replay->InProgress()) {
                w.Replay->Tick();
                QVERIFY(!w.Forks->Waiting());
            }
        }
        // With A* still chosen, the Ctrl+T shortcut starts no trace.
        QTest::keyClick(w.MazeMapImage, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(!w.Tracing->InProgress());
        w.MenuDepthFirst->trigger();
        for (QAction *item : items)
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        shown.Run({0, 0}, {4, 3});
        // Back on depth-first, the first tick waits at a fork again.
        w.Replay->Tick();
        QVERIFY(w.Forks->Waiting());
    }
};

// QTEST_MAIN creates the application object the widgets and the clipboard need.
QTEST_MAIN(TraceWindowTest)
#include "TraceWindowTest.moc"
