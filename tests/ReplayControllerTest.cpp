// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayController.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

// Nine steps: a dead end first, then down and across, then a pass of loop elimination.
const QStringList DeadEndMaze = {
    "..#",
    ".#.",
    "...",
};

// A replay of the dead-end maze's search on a picture of its own, with the messages the
// search held back let out into `released` at its end.
struct Replayed {
    // The picture is declared before the controller because the controller is built from it, and
    // members are built in the order they are declared; declared below, the controller would get a
    // picture that does not exist yet.
    MazePicture picture;
    ReplayController controller{picture};
    RecordingMessages released;
    // How many times Finished was emitted; the commands test requires this to equal the number of
    // messages released.
    int finished = 0;

    // Draws the 3×3 maze, runs the search with its messages held in the controller, then starts
    // the replay. The connection comes before Start so that every Finished from then on is
    // counted.
    Replayed()
    {
        picture.InitBackground();
        picture.ApplyTextures(1, 1);
        MazeGrid grid = MazeFromRows(DeadEndMaze);
        picture.DrawMaze(grid);
        PathSearch search;
        // The start and goal are opposite corners, and the only way between them is (0,0) (0,1)
        // (0,2) (1,2) (2,2): four moves, which gives the expected result text "= 4".
        search.StartX = search.StartY = 0;
        search.GoalX = search.GoalY = 2;
        // Without apriori the fixed direction order decides the steps, so the step count the rows
        // expect stays the same; loop elimination adds the pass that the step count includes.
        search.UseApriori = false;
        search.EliminateLoops = true;
        PathBuffer path;
        SearchRecord record;
        // The search writes its messages into the controller's held store rather than showing
        // them, so the rows expect nothing released until the replay finishes.
        FindPath(grid, search, path, controller.Held(), &record);
        QObject::connect(&controller, &ReplayController::Finished, [this] {
            ++finished;
            // Each finish moves the held messages into `released`; an abandoned replay never gets
            // here, so its messages are never shown.
            controller.ReleaseHeld(released);
        });
        controller.Start(record);
    }
};

} // namespace

class ReplayControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Hiding the modal dialog would otherwise count as the last window closing and could quit the
    // application in the middle of a test.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each row drives the controller through its commands, the timer's ticks called by hand;
    // "dialog" opens a modal dialog over it and "close" closes it.
    void commands_data()
    {
        QTest::addColumn<QStringList>("commands");
        // Position is the number of steps taken, so 0 is before the first step and 9 is after the
        // last; running means the timer is active, which the test checks against Timer().
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("inProgress");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("released");
        const QStringList none;
        const QStringList result{"The path length to the destination = 4"};
        // With no commands, Start alone leaves the replay running at position 0.
        QTest::newRow("it plays from before the first step") << none << 0 << true << false << true << none;
        QTest::newRow("ticks take steps") << QStringList{"tick", "tick", "tick"} << 3 << true << false << true << none;
        // A tick while paused does not advance, so the position stays at the 1 reached before the
        // pause.
        QTest::newRow("pause stops it") << QStringList{"tick", "pause", "tick"} << 1 << true << true << false << none;
        QTest::newRow("continue goes on") << QStringList{"tick", "pause", "continue", "tick"} << 2 << true << false
                                          << true << none;
        QTest::newRow("step pauses") << QStringList{"step", "step"} << 2 << true << true << false << none;
        // Two steps reach position 2; the first back reaches 1, and the next two backs stay at 1
        // instead of going back to 0.
        QTest::newRow("back stops at step 1") << QStringList{"step", "step", "back", "back", "back"} << 1 << true
                                              << true << false << none;
        QTest::newRow("seek pauses at the step") << QStringList{"seek 5"} << 5 << true << true << false << none;
        QTest::newRow("seek back to before the first step") << QStringList{"seek 5", "seek 0"} << 0 << true << true
                                                            << false << none;
        // A seek past the end is clamped to the last step, 9, and does not finish the replay.
        QTest::newRow("seek stops at the last step") << QStringList{"seek 99"} << 9 << true << true << false << none;
        // ShowResult jumps to the last step and finishes, so the result message is released and
        // the replay is neither in progress nor paused.
        QTest::newRow("end shows the result") << QStringList{"tick", "end"} << 9 << false << false << false << result;
        QTest::newRow("a tick past the last step ends it") << QStringList{"seek 9", "continue", "tick"} << 9 << false
                                                           << false << false << result;
        QTest::newRow("a step past the last step ends it") << QStringList{"seek 9", "step"} << 9 << false << false
                                                           << false << result;
        // While the modal dialog is open, the tick does not advance; the replay is not paused, yet
        // it is not running.
        QTest::newRow("a dialog holds it") << QStringList{"tick", "dialog", "tick"} << 1 << true << false << false
                                           << none;
        QTest::newRow("it goes on when the dialog closes") << QStringList{"tick", "dialog", "close", "tick"} << 2
                                                           << true << false << true << none;
        QTest::newRow("paused, it stays paused after the dialog") << QStringList{"pause", "dialog", "close"} << 0
                                                                  << true << true << false << none;
        // Abandon ends the replay without emitting Finished, so no messages are released and
        // finished stays 0.
        QTest::newRow("abandoned, its messages are dropped") << QStringList{"tick", "abandon"} << 1 << false << false
                                                             << false << none;
    }

    void commands()
    {
        QFETCH(QStringList, commands);
        Replayed replayed;
        ReplayController &controller = replayed.controller;
        // One application-modal dialog serves every command in a row, so "dialog" and "close" act
        // on the same window.
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        for (const QString &command : commands) {
            // Ticks are called directly, so no row waits on the timer's interval.
            if (command == "tick")
                controller.Tick();
            else if (command == "pause")
                controller.Pause();
            else if (command == "continue")
                controller.Continue();
            else if (command == "step")
                controller.Step();
            else if (command == "back")
                controller.StepBack();
            else if (command.startsWith("seek "))
                controller.Seek(command.mid(5).toULongLong());
            else if (command == "end")
                controller.ShowResult();
            else if (command == "abandon")
                controller.Abandon();
            else if (command == "dialog")
                dialog.show();
            else if (command == "close")
                dialog.hide();
            // Lets events queued by a command, such as those from showing or hiding the dialog, be
            // handled before the next command runs.
            QCoreApplication::processEvents();
        }
        QTEST(int(controller.Position()), "position");
        QTEST(controller.InProgress(), "inProgress");
        QTEST(controller.Paused(), "paused");
        QTEST(controller.Running(), "running");
        // The timer must be active exactly when the controller reports that it is running.
        QCOMPARE(controller.Timer()->isActive(), controller.Running());
        QTEST(Shown(replayed.released), "released");
        // Each finish releases the single result message, so the count of finishes must equal the
        // count of released messages (1 or 0).
        QCOMPARE(replayed.finished, Shown(replayed.released).size());
    }

    // The pace is steps a second, the timer's interval its inverse; it stays for the next replay.
    void thePaceSetsTheTimer_data()
    {
        // The interval in milliseconds is 1000 divided by the pace: 0.5 gives 2000, 2 gives 500,
        // 50 gives 20.
        QTest::addColumn<double>("pace");
        QTest::addColumn<int>("interval");
        QTest::newRow("the slowest") << 0.5 << 2000;
        QTest::newRow("the start") << 2.0 << 500;
        QTest::newRow("the fastest") << 50.0 << 20;
    }

    void thePaceSetsTheTimer()
    {
        QFETCH(double, pace);
        Replayed replayed;
        // A new controller starts at StartingPace before SetPace changes it.
        QCOMPARE(replayed.controller.Pace(), ReplayController::StartingPace);
        replayed.controller.SetPace(pace);
        // The interval is read after the replay has ended, which shows that ending it leaves the
        // pace on the timer.
        replayed.controller.ShowResult();
        QTEST(replayed.controller.Timer()->interval(), "interval");
        // A record holding only a start is enough for a second Start, which must keep the pace set
        // earlier and run.
        SearchRecord record;
        record.Clear();
        record.AddStart({0, 0});
        replayed.controller.Start(record);
        QCOMPARE(replayed.controller.Pace(), pace);
        QVERIFY(replayed.controller.Running());
    }

    // With the real timer, the whole replay plays out, and a dialog opened on the way holds it.
    void theTimerPlaysItThrough()
    {
        Replayed replayed;
        // At 200 steps a second the interval is 5 ms, so the nine steps finish well within QTRY's
        // wait.
        replayed.controller.SetPace(200);
        // QTRY_VERIFY keeps processing events, so the real timer fires until at least two steps
        // have been taken.
        QTRY_VERIFY(replayed.controller.Position() >= 2);
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QCoreApplication::processEvents();
        // 100 ms at 5 ms a step would be enough to finish the remaining steps, so an unchanged
        // position shows that the dialog holds the replay.
        const std::size_t held = replayed.controller.Position();
        QTest::qWait(100);
        QCOMPARE(replayed.controller.Position(), held);
        dialog.hide();
        // Once the dialog is hidden the timer goes on, and the replay must finish exactly once
        // with the path-length message.
        QTRY_COMPARE(replayed.finished, 1);
        QCOMPARE(Shown(replayed.released), QStringList{"The path length to the destination = 4"});
    }
};

QTEST_MAIN(ReplayControllerTest)
#include "ReplayControllerTest.moc"
