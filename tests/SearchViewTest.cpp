// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonWindow.h"
#include "MazeFiles.h"
#include "ReplayBar.h"
#include "SearchNarration.h"
#include "StatusLine.h"
#include "Translations.h"
#include "RouteSupport.h"
#include "WindowSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A dead end first, then straight down and across; loop elimination has nothing to cut.
const QStringList DeadEndMaze = {
    "..#",
    ".#.",
    "...",
};

// Without apriori the search sweeps the top row first; loop elimination cuts it off again.
const QStringList OpenMaze = {"...", "...", "..."};

// Returns the sentence that the status line under the maze shows at the moment; the tests compare
// it against the figures and step sentences that the narration functions build.
QString StatusSentence(const TWendmarkMainForm &w)
{
    return w.SearchStatus->Sentence();
}

// Builds the whole narration of a playback by asking StepSentence for each index from 0 up to
// StepCount() - 1. An empty playback gives an empty list.
QStringList Sentences(const SearchPlayback &playback)
{
    QStringList sentences;
    for (std::size_t i = 0; i < playback.StepCount(); ++i)
        sentences << StepSentence(playback, i);
    return sentences;
}

// Runs one search on a maze given as text rows, without any window. The grid, search settings,
// path and messages are used only for this call, so just the filled SearchRecord comes back. The
// two flags go unchanged to SearchBetween.
SearchRecord Record(const QStringList &rows, CellXY start, CellXY goal, bool apriori, bool eliminate)
{
    MazeGrid grid = MazeFromRows(rows);
    PathSearch search = SearchBetween(start, goal, apriori, eliminate);
    PathBuffer path;
    RecordingMessages messages;
    SearchRecord record;
    FindPath(grid, search, path, messages, &record);
    return record;
}

// What a screen reader reads as the status sentence's name.
QString HeardName(const TWendmarkMainForm &w)
{
    // The status line holds a child label named "StatusSentence"; its accessible name is what a
    // screen reader announces.
    auto *sentence = w.SearchStatus->findChild<QLabel *>("StatusSentence");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(sentence);
    // When no accessible interface is found, an empty string comes back, so a comparison against a
    // sentence then fails rather than crashing.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The window with "Show the search" on and the replay paused before its first step.
void StartPausedReplay(ShownWindow &shown, const QStringList &maze, QPoint start, QPoint goal)
{
    // Shared start of the tests that drive a replay by hand: the maze is loaded, "Show the search"
    // is checked and the search is run, so a replay begins.
    TWendmarkMainForm &w = shown.window;
    shown.Load(maze);
    w.MenuShowSearch->setChecked(true);
    shown.Run(start, goal);
    // A failing QVERIFY only returns from this helper. The failure is already recorded, and the
    // calling test then fails on its own checks.
    QVERIFY(w.Playback.InProgress());
    // Pausing right after the run, before any tick of the replay timer, leaves the tests in
    // control of every step.
    w.MenuPauseContinue->trigger();
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data fills the table of rows that the
// slot of the same name without that suffix reads through QFETCH and QTEST.
class SearchViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Tests create and destroy whole main windows one after another; without this the
        // application could quit when the first of them closes.
        QApplication::setQuitOnLastWindowClosed(false);
        // Every expected sentence below is English, including plural forms, so the English
        // translation has to be installed before any text is built.
        InstallTranslations(*qApp, QLocale(QLocale::English));
    }

    // Apriori is off and loop elimination on. The sentences number columns and rows from 1, so
    // cell (0,0) reads as column 1, row 1. Neighbours are checked in the order left, up, right,
    // down. Going right from the start runs into the dead end at cell (1,0), whose right is a wall
    // and whose down is a wall. The search backs up and then goes down, down, right, right to
    // reach the destination at depth 4.
    void sentencesTellEveryStep()
    {
        SearchPlayback playback;
        // Begin takes the record that Record filled; the sentences are then read from the playback
        // rather than from the search.
        playback.Begin(Record(DeadEndMaze, {0, 0}, {2, 2}, false, true));
        QCOMPARE(Sentences(playback),
                 (QStringList{
                     "Step 1: the search starts at column 1, row 1.",
                     "Step 2: at column 1, row 1, depth 0. Left is out of bounds, up is out of bounds; going right.",
                     "Step 3: Left was visited, up is out of bounds, right is a wall, down is a wall. Column 2, row 1 "
                     "is a dead end; backing up to column 1, row 1.",
                     "Step 4: at column 1, row 1, depth 0. Going down.",
                     "Step 5: at column 1, row 2, depth 1. Left is out of bounds, up was visited, right is a wall; "
                     "going down.",
                     "Step 6: at column 1, row 3, depth 2. Left is out of bounds, up was visited; going right.",
                     "Step 7: at column 2, row 3, depth 3. Left was visited, up is a wall; going right.",
                     "Step 8: reached the destination at depth 4.",
                     "Loop elimination, pass 1: nothing is left to cut.",
                 }));
    }

    // The rows show how the figures add up. In the dead-end maze the entered cells are (0,0),
    // (1,0), (0,1), (0,2), (1,2) and (2,2), which makes 6. In the open maze the search without
    // apriori visits all 9 cells on an 8-step route, and two elimination passes cut it to 4. In
    // the "no route" maze the cells (1,0) and (0,1) are both dead ends, so only 3 cells are
    // entered. With elimination off, the last sentence is the arrival at depth 8.
    void figuresAndPassesInWords_data()
    {
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("lastStep");
        QTest::newRow("a dead end") << DeadEndMaze << QPoint(2, 2) << true
                                    << "Entered 6, dead ends 1, deepest 4, route 4."
                                    << "Loop elimination, pass 1: nothing is left to cut.";
        QTest::newRow("loops cut") << OpenMaze << QPoint(2, 2) << true
                                   << "Entered 9, dead ends 0, deepest 8, route 4 (8 before loop elimination)."
                                   << "Loop elimination, pass 2: nothing is left to cut.";
        QTest::newRow("no route") << QStringList{"..#", ".#.", "#.."} << QPoint(2, 2) << true
                                  << "Entered 3, dead ends 2, deepest 1, no route."
                                  << "Step 6: nothing is left to try; there is no route.";
        QTest::newRow("elimination off") << OpenMaze << QPoint(2, 2) << false
                                         << "Entered 9, dead ends 0, deepest 8, route 8."
                                         << "Step 10: reached the destination at depth 8.";
    }

    // The start is always (0,0) and apriori always off. Only the goal and the elimination flag
    // vary from row to row.
    void figuresAndPassesInWords()
    {
        QFETCH(QStringList, maze);
        QFETCH(QPoint, goal);
        QFETCH(bool, eliminate);
        const SearchRecord record = Record(maze, {0, 0}, {goal.x(), goal.y()}, false, eliminate);
        // FiguresOf reduces the record to its counts, and FiguresSentence puts them into words.
        // This is the same sentence the status line shows after a search.
        QTEST(FiguresSentence(FiguresOf(record)), "figures");
        SearchPlayback playback;
        playback.Begin(record);
        // The last sentence shows how the search ended: the last elimination pass, a failed
        // search, or the arrival.
        QTEST(Sentences(playback).last(), "lastStep");
    }

    // One cell and more than one: the plural forms come from the English translation.
    void passesCountCellsInWords_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("one cell") << 1 << "Loop elimination, pass 3: cut 1 cell.";
        QTest::newRow("four cells") << 4 << "Loop elimination, pass 3: cut 4 cells.";
    }

    // The record is built by hand rather than by a search: a start, then elimination pass 3, then
    // one cut per cell at (1,0), (2,0) and so on, numbered from 1. The cells are never checked
    // against any maze.
    void passesCountCellsInWords()
    {
        QFETCH(int, cut);
        SearchRecord record;
        record.Clear();
        record.AddStart({0, 0});
        record.AddLoopPass(3);
        for (int c = 0; c < cut; ++c)
            record.AddCut(c + 1, {c + 1, 0});
        SearchPlayback playback;
        playback.Begin(record);
        // Index 0 is the start, so index 1 is the pass. Its sentence counts every cut that follows
        // it, so the cuts are narrated together as one step.
        QTEST(StepSentence(playback, 1), "sentence");
    }

    // Unchecked, the search behaves as it always has; only the status bar adds its figures.
    void theDefaultFlowIsUnchanged()
    {
        // With the default settings the search enters 5 cells. That is one fewer than with apriori
        // unchecked in the next test, which goes into the dead end first.
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(DeadEndMaze);
        QVERIFY(!w.MenuShowSearch->isChecked());
        QVERIFY(!w.MenuStep->isEnabled());
        w.MenuWendmark->trigger();
        shown.Click({0, 0});
        // Taken before the destination click, so the comparison further down shows that the search
        // itself drew nothing into the maze bitmap.
        const QImage beforeGoal = w.Picture.MazeBitmap;
        shown.Click({2, 2});

        QCOMPARE(shown.Messages(), (QStringList{StartPrompt, GoalPrompt, "The path length to the destination = 4"}));
        QVERIFY(!w.Playback.InProgress());
        QCOMPARE(w.Picture.Tints(), ReplayTints{});
        QCOMPARE(w.Picture.MazeBitmap, beforeGoal);
        QVERIFY(w.AnimationTimer->isActive());
        // A PathPos of 1 means the walk has already moved past the first cell of the route.
        QCOMPARE(w.Path.PathPos, 1); // the runner is on its way
        QCOMPARE(StatusSentence(w), QString("Entered 5, dead ends 0, deepest 4, route 4."));
        // The legend of replay colours belongs to the replay, so with no replay it stays hidden.
        QVERIFY(!w.SearchStatus->LegendShown());
    }

    // The replay holds the messages back, plays to its end, then the runner walks.
    void theReplayPlaysThenTheRunnerWalks()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(DeadEndMaze);
        // With apriori off the search goes into the dead end at (1,0). A speed of 99 and a pace of
        // 1000 steps per second keep the test short.
        w.AprioriCheckBox->setChecked(false);
        w.AnimationSpeedTrackBar->setValue(99);
        w.Replay->SetPace(1000);
        w.MenuShowSearch->trigger();
        QVERIFY(w.MenuShowSearch->isChecked());
        const QStringList held = {StartPrompt, GoalPrompt};
        shown.Run({0, 0}, {2, 2});

        QCOMPARE(shown.Messages(), held);
        // The result message is held back and the Step command is enabled while the replay runs.
        QVERIFY(w.Playback.InProgress());
        QVERIFY(w.MenuStep->isEnabled());
        QVERIFY(w.SearchStatus->LegendShown());
        QCOMPARE(w.Path.PathLength, 4); // searched already, shown step by step
        QTRY_VERIFY_WITH_TIMEOUT(!w.Playback.InProgress(), 5000);

        QCOMPARE(shown.Messages(), held + QStringList{"The path length to the destination = 4"});
        QCOMPARE(StatusSentence(w), QString("Entered 6, dead ends 1, deepest 4, route 4."));
        QVERIFY(!w.MenuStep->isEnabled());
        const ReplayTints marks = w.Picture.Tints();
        // The tints are indexed column first, so [1][0] is the dead-end cell at column 1, row 0,
        // and [2][2] is the destination.
        QCOMPARE(marks.tints[1][0], CellTint::DeadEnd);
        QCOMPARE(marks.tints[2][2], CellTint::Route);
        QTRY_VERIFY_WITH_TIMEOUT(w.Runner.Arrived == 1, 5000);
        QCOMPARE(w.Picture.Tints(), marks); // the runner walked over them; the route is drawn on top
        // Cells are 30 pixels square, so 2 * 30 + 15 is the centre of cell (2,2), which the drawn
        // route colours pure red.
        QCOMPARE(w.Picture.MazeBitmap.pixel(2 * 30 + 15, 2 * 30 + 15), qRgb(255, 0, 0));
    }

    // Back at a step, the picture is the one the replay showed when it first got there.
    void steppingBackRestoresEveryPicture()
    {
        // Apriori is off, so the open maze gives many steps to step back through.
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(OpenMaze);
        w.AprioriCheckBox->setChecked(false);
        w.AnimationSpeedTrackBar->setValue(99);
        w.Replay->SetPace(1000);
        w.MenuShowSearch->setChecked(true);
        QMap<std::size_t, QImage> first;
        // This lambda runs on each tick of the replay timer and keeps the picture from the first
        // time each step count is seen. Shown() counts the steps shown so far. Pausing when it is
        // one short of StepCount() leaves the replay in progress with its last step unplayed.
        connect(w.Replay->Timer(), &QTimer::timeout, this, [&] {
            if (!w.Playback.InProgress() || first.contains(w.Playback.Shown()))
                return;
            first[w.Playback.Shown()] = w.Picture.Displayed();
            if (w.Playback.Shown() + 1 == w.Playback.StepCount())
                w.MenuPauseContinue->trigger();
        });
        shown.Run({0, 0}, {2, 2});
        // One picture is kept for every count from 1 up to StepCount() - 1.
        QTRY_VERIFY_WITH_TIMEOUT(first.size() == int(w.Playback.StepCount()) - 1, 5000);
        QVERIFY(w.MenuPauseContinue->text().startsWith("&Continue"));

        // Each step back must lower Shown() by one and bring back exactly the picture first seen
        // at that count. The loop stops above 1, because step 1 is tested on its own below.
        for (std::size_t k = w.Playback.StepCount() - 1; k > 1; --k) {
            w.MenuStepBack->trigger();
            QCOMPARE(w.Playback.Shown(), k - 1);
            QVERIFY2(w.Picture.Displayed() == first[k - 1], qPrintable(QString("step %1").arg(k - 1)));
        }
        // And on the screen.
        QCOMPARE(WidgetPicture(w.MazeMapImage).copy(0, 0, 90, 90), Rgb32(first[1].copy(0, 0, 90, 90)));
        w.MenuStepBack->trigger(); // the first step is as far back as it goes
        QCOMPARE(w.Playback.Shown(), std::size_t(1));
        w.MenuStep->trigger();
        // Stepping forward again draws step 2 exactly as the replay first drew it.
        QCOMPARE(w.Picture.Displayed(), first[2]);
        QVERIFY(w.Playback.InProgress());
    }

    void keysDriveTheReplayOnTheMazePage()
    {
        // On the maze page, Right steps forward, Left steps back, Space toggles the timer between
        // running and paused, and End plays to the result.
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        StartPausedReplay(shown, DeadEndMaze, {0, 0}, {2, 2});
        QWidget *focus = w.MazeMapImage;
        const std::size_t shownAtPause = w.Playback.Shown();

        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Right);
        QCOMPARE(w.Playback.Shown(), shownAtPause + 2);
        QTest::keyClick(focus, Qt::Key_Left);
        QCOMPARE(w.Playback.Shown(), shownAtPause + 1);
        QTest::keyClick(focus, Qt::Key_Space);
        QVERIFY(w.Replay->Timer()->isActive());
        QTest::keyClick(focus, Qt::Key_Space);
        QVERIFY(!w.Replay->Timer()->isActive());

        // On another page the keys keep their own meaning.
        w.MenuProgramSettings->trigger();
        const std::size_t before = w.Playback.Shown();
        QTest::keyClick(w.MovementSpeedTrackBar, Qt::Key_Right);
        QCOMPARE(w.Playback.Shown(), before);
        QCOMPARE(w.MovementSpeedTrackBar->value(), 5);

        w.MazePageControl->setCurrentWidget(w.MazeTabSheet);
        // End ends the replay. The held result message appears, and the runner's walk starts.
        QTest::keyClick(focus, Qt::Key_End);
        QVERIFY(!w.Playback.InProgress());
        QCOMPARE(shown.Messages().last(), QString("The path length to the destination = 4"));
        QVERIFY(w.AnimationTimer->isActive()); // the runner sets off
    }

    // Unchecking "Show the search" plays to the result. Map editor, Wendmark and New each drop the
    // replay without its result.
    void interruptions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("resultShown");
        QTest::newRow("unchecking shows the result") << "uncheck" << true;
        QTest::newRow("Map editor abandons it") << "Map editor" << false;
        QTest::newRow("Wendmark abandons it") << "Wendmark" << false;
        QTest::newRow("New abandons it") << "New" << false;
    }

    void interruptions()
    {
        QFETCH(QString, command);
        QFETCH(bool, resultShown);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        StartPausedReplay(shown, DeadEndMaze, {0, 0}, {2, 2});
        // One step is taken by hand, so the replay has shown something that an interruption has to
        // deal with.
        w.MenuStep->trigger();
        const QStringList before = shown.Messages();

        if (command == "uncheck")
            w.MenuShowSearch->trigger();
        else
            (command == "New" ? w.MenuNew : command == "Wendmark" ? w.MenuWendmark : w.MenuMapEditor)->trigger();

        QVERIFY(!w.Playback.InProgress());
        QVERIFY(!w.MenuStep->isEnabled());
        if (resultShown) {
            QCOMPARE(shown.Messages(), before + QStringList{"The path length to the destination = 4"});
            // All steps count as shown once the result is reached this way.
            QCOMPARE(w.Playback.Shown(), w.Playback.StepCount());
            QVERIFY(w.AnimationTimer->isActive());
            return;
        }
        // Its messages are dropped; the command does what it always does, and the marks go.
        const QStringList added = command == "Wendmark" ? QStringList{StartPrompt} : QStringList{};
        QCOMPARE(shown.Messages(), before + added);
        QVERIFY(!w.AnimationTimer->isActive());
        QCOMPARE(w.Picture.Tints(), ReplayTints{});
        // With the marks gone, the displayed picture is the plain maze bitmap again.
        QCOMPARE(w.Picture.Displayed(), w.Picture.MazeBitmap);
        QVERIFY(!w.SearchStatus->LegendShown());
    }

    // One keystroke tries a setting: the same ends, the settings as they are now.
    void searchAgainAfterSwitchingASetting()
    {
        // The first search uses the default settings, which give the 4-cell route down and across.
        // The second, with both boxes unchecked, sweeps the top row first and takes 8 steps.
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(OpenMaze);
        w.AnimationSpeedTrackBar->setValue(99);
        w.Replay->SetPace(1000);
        shown.Run({0, 0}, {2, 2});
        QCOMPARE(shown.Route(), QString("(0,0) (0,1) (1,1) (1,2) (2,2)"));
        QTRY_VERIFY_WITH_TIMEOUT(w.Runner.Arrived == 1, 5000);
        const QImage withRoute = w.Picture.MazeBitmap;
        w.AprioriCheckBox->setChecked(false);
        w.EliminatePathLoopsCheckBox->setChecked(false);
        const QStringList before = shown.Messages();

        // Ctrl+R searches again between the same start and goal with the settings as they now
        // stand, without asking for either end again.
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);

        QCOMPARE(shown.Messages(), before + QStringList{"The path length to the destination = 8"});
        QCOMPARE(shown.Route(), QString("(0,0) (1,0) (2,0) (2,1) (1,1) (0,1) (0,2) (1,2) (2,2)"));
        QCOMPARE(w.ClickMode(), ModeRunning);
        // The new route is drawn only when the runner arrives, so right after the search the old
        // route has been wiped and no route is drawn yet.
        QVERIFY(!w.Picture.PathDrawn);
        QVERIFY(w.Picture.MazeBitmap != withRoute); // the earlier route is gone
        QCOMPARE(QPoint(w.Runner.RunnerX, w.Runner.RunnerY), QPoint(0, 0));
        QCOMPARE(StatusSentence(w), QString("Entered 9, dead ends 0, deepest 8, route 8."));
        QTRY_VERIFY_WITH_TIMEOUT(w.Picture.PathDrawn, 5000);
        // Cell (2,0) lies on the new route along the top row and not on the old one.
        QCOMPARE(w.Picture.MazeBitmap.pixel(2 * 30 + 15, 0 * 30 + 15), qRgb(255, 0, 0)); // the new route
    }

    // Both Search again and Compare settings are expected to be enabled only after a search, while
    // no new ends are being chosen and the maze has not been edited since. A search after an edit
    // enables them again.
    void searchAgainIsThereWhileItFits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("before any search") << QStringList{} << false;
        QTest::newRow("after a search") << QStringList{"search"} << true;
        QTest::newRow("choosing the start") << QStringList{"search", "Wendmark"} << false;
        QTest::newRow("choosing the destination") << QStringList{"search", "Wendmark", "start"} << false;
        QTest::newRow("back in the editor") << QStringList{"search", "Map editor"} << true;
        QTest::newRow("after an edit") << QStringList{"search", "Map editor", "edit"} << false;
        QTest::newRow("after New") << QStringList{"search", "New"} << false;
        QTest::newRow("after an edit and a search") << QStringList{"search", "Map editor", "edit", "search"} << true;
    }

    void searchAgainIsThereWhileItFits()
    {
        QFETCH(QStringList, steps);
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(OpenMaze);
        // Each word in a row's list stands for one user action, replayed in order on the open
        // maze.
        for (const QString &step : steps) {
            if (step == "search")
                shown.Run({0, 0}, {2, 2});
            else if (step == "Wendmark")
                w.MenuWendmark->trigger();
            else if (step == "start")
                shown.Click({0, 0});
            else if (step == "Map editor")
                w.MenuMapEditor->trigger();
            else if (step == "edit")
                shown.Click({1, 1});
            else if (step == "New")
                w.MenuNew->trigger();
        }
        // The same "enabled" column is checked for both commands, so they must agree in every row.
        QTEST(w.MenuSearchAgain->isEnabled(), "enabled");
        QTEST(w.MenuCompareSettings->isEnabled(), "enabled");
    }

    // The comparison follows the searches and says when the maze has changed under it.
    void theComparisonFollowsTheSearches()
    {
        // Compare settings opens a window whose table lists the figures per combination of
        // settings as tab-separated text.
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(OpenMaze);
        shown.Run({0, 0}, {2, 2});
        w.MenuCompareSettings->trigger();
        QVERIFY(w.Comparison && w.Comparison->isVisible());
        const QString first = w.Comparison->TableText();
        // The first search uses apriori with loop elimination: 5 entered and 0 dead ends, followed
        // by more columns of figures.
        QVERIFY2(first.contains("Apriori, loop elimination\t5\t0\t4\t4\t4"), qPrintable(first));
        QVERIFY(!w.Comparison->MazeChanged());

        w.MenuMapEditor->trigger();
        // Clicking a cell in the map editor edits the maze, and the comparison marks its table as
        // being from a maze that has since changed.
        shown.Click({1, 1});
        QVERIFY(w.Comparison->MazeChanged());
        shown.Run({0, 0}, {2, 2});
        // A new search on the edited maze clears that mark and replaces the table.
        QVERIFY(!w.Comparison->MazeChanged());
        QVERIFY(w.Comparison->TableText() != first);
        QCOMPARE(shown.Messages().count(StartPrompt), 2); // it showed no box of its own
    }

    void theShortestRouteIsDrawnAndCounted()
    {
        // A five-by-three maze with a wall across the middle of row 1. The search without apriori
        // goes round over the top in 8 steps, while the shortest route runs straight along the
        // bottom in 4.
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({".....", ".###.", "....."});
        w.AprioriCheckBox->setChecked(false);
        w.EliminatePathLoopsCheckBox->setChecked(false);
        w.AnimationSpeedTrackBar->setValue(99);
        w.Replay->SetPace(1000);
        w.MenuShowShortest->setChecked(true);
        shown.Run({0, 2}, {4, 2});
        // With "Show the shortest" checked, the shortest length is added to the figures.
        QCOMPARE(StatusSentence(w), QString("Entered 9, dead ends 0, deepest 8, route 8, shortest 4."));
        QTRY_VERIFY_WITH_TIMEOUT(w.Picture.PathDrawn, 5000);
        // The red route goes round over the top; the dashed one straight along the bottom.
        QCOMPARE(w.Picture.MazeBitmap.pixel(2 * 30 + 15, 15), qRgb(255, 0, 0));
        const int row = 2 * 30 + 15;
        int covered = 0;
        // The loop runs along the centre line of the bottom row across cells 1 to 3, which makes
        // 90 pixels. Where the pixel differs from the pathway tile at the same spot (x % 30, row
        // 15), something has been drawn there.
        for (int x = 30; x < 120; ++x) {
            QVERIFY(w.Picture.MazeBitmap.pixel(x, row) != qRgb(255, 0, 0));
            covered += w.Picture.MazeBitmap.pixel(x, row) != w.Picture.PathwayTextureBitmap.pixel(x % 30, 15);
        }
        // Dashed: drawn along most of the row, with the tile showing between the dashes.
        QVERIFY2(covered > 40 && covered < 85, qPrintable(QString::number(covered)));
    }

    // A screen reader hears the pause, each step taken by hand and the figures; the name that
    // Qt announces changes then, and not on the ticks of a running replay.
    void announcesWhatTheUserAsksFor()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(DeadEndMaze);
        w.AnimationSpeedTrackBar->setValue(99);
        // Twenty steps per second is slow enough to read the name while the replay is still
        // running.
        w.Replay->SetPace(20); // slow enough to be caught running
        w.MenuShowSearch->setChecked(true);
        shown.Run({0, 0}, {2, 2});
        const QString started = HeardName(w);
        QCOMPARE(started, QString("Showing the search: %1 steps.").arg(w.Playback.StepCount()));
        QTRY_VERIFY_WITH_TIMEOUT(w.Playback.Shown() >= 3, 5000);
        // While the replay runs, the announced name keeps its opening text even though the visible
        // sentence moves on.
        QCOMPARE(HeardName(w), started);
        QVERIFY(StatusSentence(w) != started);

        w.MenuPauseContinue->trigger();
        QCOMPARE(HeardName(w), StatusSentence(w));
        const std::size_t paused = w.Playback.Shown();
        // Shown() counts the steps, while the sentences are numbered from 0, so the step last
        // shown is sentence Shown() - 1.
        QCOMPARE(HeardName(w), StepSentence(w.Playback, paused - 1));
        w.MenuStep->trigger();
        QCOMPARE(HeardName(w), StepSentence(w.Playback, paused));
        w.MenuStepBack->trigger();
        QCOMPARE(HeardName(w), StepSentence(w.Playback, paused - 1));
        w.MenuShowResult->trigger();
        // Show result announces the figures. The default settings enter 5 cells, as in the default
        // flow test.
        QCOMPARE(HeardName(w), QString("Entered 5, dead ends 0, deepest 4, route 4."));
    }

    // After a search, the shortest route comes and goes on the picture as it is.
    void theShortestRouteToggleActsOnTheLastSearch()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load({".....", ".###.", "....."});
        w.AprioriCheckBox->setChecked(false);
        w.EliminatePathLoopsCheckBox->setChecked(false);
        w.AnimationSpeedTrackBar->setValue(99);
        shown.Run({0, 2}, {4, 2});
        QTRY_VERIFY_WITH_TIMEOUT(w.Picture.PathDrawn, 5000);
        const QImage redOnly = w.Picture.MazeBitmap;
        // A point on the bottom row, away from the red route that goes over the top, and before
        // the toggle only the plain pathway tile.
        const QPoint dashed(2 * 30 + 10, 2 * 30 + 15); // on the bottom row, off the red route
        QCOMPARE(redOnly.pixel(dashed), w.Picture.PathwayTextureBitmap.pixel(10, 15));

        // Checking the toggle after the search redraws the bitmap at once, with no new search.
        w.MenuShowShortest->setChecked(true);
        QVERIFY(w.Picture.MazeBitmap != redOnly);
        QCOMPARE(w.Picture.MazeBitmap.pixel(2 * 30 + 15, 15), qRgb(255, 0, 0)); // the red route stays
        QCOMPARE(StatusSentence(w), QString("Entered 9, dead ends 0, deepest 8, route 8, shortest 4."));
        // The strip from y 60 to 90 is the bottom row of five cells. The widget must show there
        // what Displayed() holds.
        QCOMPARE(WidgetPicture(w.MazeMapImage).copy(0, 60, 150, 30),
                 Rgb32(w.Picture.Displayed().copy(0, 60, 150, 30)));

        w.MenuShowShortest->setChecked(false);
        // Unchecking gives back exactly the bitmap without the shortest route.
        QCOMPARE(w.Picture.MazeBitmap, redOnly);
        QCOMPARE(StatusSentence(w), QString("Entered 9, dead ends 0, deepest 8, route 8."));
    }

    // Checked while the runner walks, Show the search replays that same search from its start.
    void theSearchToggleReplaysTheLastSearch()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(DeadEndMaze);
        // Show the search is unchecked, so the run goes straight to the walk.
        shown.Run({0, 0}, {2, 2});
        QVERIFY(w.Walk->Walking());
        const QString route = shown.Route();

        w.MenuShowSearch->trigger();

        // Checking the box during the walk stops the walk and replays the same record from count
        // 0. The route stays, and the runner goes back to pixel (0,0).
        QVERIFY(w.Playback.InProgress());
        QCOMPARE(w.Playback.Shown(), std::size_t(0));
        QVERIFY(!w.Walk->Walking());
        QCOMPARE(shown.Route(), route);
        QCOMPARE(QPoint(w.Runner.RunnerX, w.Runner.RunnerY), QPoint(0, 0));
        QVERIFY(w.ReplayControls()->isVisible());

        // Before any search, or once the maze is edited, it waits for the next search.
        w.MenuShowSearch->trigger();
        QVERIFY(!w.Playback.InProgress());
        w.MenuMapEditor->trigger();
        shown.Click({1, 0});
        w.MenuShowSearch->trigger();
        QVERIFY(!w.Playback.InProgress());
    }

    // The bar shows while a replay is in progress and works it; the view gives up the room.
    void theReplayBarWorksTheReplay()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Taken before the replay, so the test can check that the bar takes its room from the maze
        // view and not from the window.
        const QSize window = w.size();
        const int viewHeight = w.MazeMapImage->height();
        QVERIFY(!w.ReplayControls()->isVisible());
        StartPausedReplay(shown, DeadEndMaze, {0, 0}, {2, 2});
        ReplayBar &bar = *w.ReplayControls();
        QTRY_VERIFY(bar.isVisible());
        QCOMPARE(w.size(), window);
        QCOMPARE(w.MazeMapImage->height() + bar.height(), viewHeight);
        QVERIFY(bar.PausedLabel->isVisible());
        QCOMPARE(bar.PauseButton->text(), QString("Continue"));

        bar.StepButton->click();
        bar.StepButton->click();
        // The pause came before any tick, so two clicks of Step bring the count from 0 to 2.
        QCOMPARE(w.Playback.Shown(), std::size_t(2));
        QCOMPARE(bar.PositionLabel->text(), QString("Step 2 of %1").arg(w.Playback.StepCount()));
        // Setting the slider jumps to that count directly. The status line then shows sentence 6,
        // the one for the seventh step.
        bar.PositionSlider->setValue(7);
        QCOMPARE(w.Playback.Shown(), std::size_t(7));
        QCOMPARE(StatusSentence(w), StepSentence(w.Playback, 6));
        bar.StepBackButton->click();
        QCOMPARE(bar.PositionSlider->value(), 6);

        // No SetPace was called in this test, so the label shows the pace the window starts with.
        QCOMPARE(bar.PaceLabel->text(), QString("2 steps/s"));
        bar.PaceSlider->setFocus();
        // With focus on the pace slider, Right changes the pace, from 2 to 5 steps per second, and
        // leaves the replay where it was.
        QTest::keyClick(bar.PaceSlider, Qt::Key_Right);
        QCOMPARE(w.Replay->Pace(), 5.0);
        QCOMPARE(bar.PaceLabel->text(), QString("5 steps/s"));
        QCOMPARE(w.Playback.Shown(), std::size_t(6)); // the arrow went to the pace, not the replay

        // The same button continues a paused replay and then reads Pause.
        bar.PauseButton->click();
        QVERIFY(!bar.PausedLabel->isVisible());
        QCOMPARE(bar.PauseButton->text(), QString("Pause"));
        bar.ShowResultButton->click();
        QVERIFY(!w.Playback.InProgress());
        QVERIFY(!bar.isVisible());
        QCOMPARE(w.size(), window);

        // The pace stays for the next replay.
        w.MenuSearchAgain->trigger();
        QCOMPARE(w.Replay->Pace(), 5.0);
    }

    void theReplayBarNamesItsControls()
    {
        // Each control of the replay bar must have an accessible name and a description, and must
        // be reachable with Tab. The names are compared in the order of the list.
        ShownWindow shown;
        const ReplayBar &bar = *shown.window.ReplayControls();
        const QList<QWidget *> controls = {bar.StepBackButton, bar.PauseButton,    bar.StepButton,
                                           bar.ShowResultButton, bar.PositionSlider, bar.PaceSlider};
        QStringList names;
        for (QWidget *control : controls) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            names << accessible->text(QAccessible::Name);
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(names.last()));
            QVERIFY(control->focusPolicy() & Qt::TabFocus);
        }
        QCOMPARE(names, (QStringList{"Step back", "Pause", "Step", "Show the result", "Replay position",
                                     "Replay pace"}));
    }

    // Under File, Save's dialog the replay waits, its messages with it; it goes on after.
    void aDialogHoldsTheReplay()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(DeadEndMaze);
        // At 50 steps per second the replay would move several steps during the 300 ms wait if it
        // were not held.
        w.Replay->SetPace(50);
        w.MenuShowSearch->setChecked(true);
        shown.Run({0, 0}, {2, 2});
        const QStringList held = shown.Messages();
        std::size_t atOpen = 0;
        std::size_t atClose = 0;
        // The callback runs while the file dialog is open, and it measures how far the replay gets
        // during the wait. Rejecting the dialog cancels the save.
        auto seen = WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            atOpen = w.Playback.Shown();
            QTest::qWait(300);
            atClose = w.Playback.Shown();
            dialog->reject();
        });
        w.MenuSave->trigger();
        // Dereferencing the returned value shows whether the callback ran at all, so the test
        // fails if no file dialog ever appeared.
        QVERIFY(*seen);
        QCOMPARE(atClose, atOpen);
        QVERIFY(w.Playback.InProgress());
        // The held messages stay held during the dialog, and the result arrives only after the
        // replay ends.
        QCOMPARE(shown.Messages(), held);
        QTRY_VERIFY_WITH_TIMEOUT(!w.Playback.InProgress(), 5000);
        QCOMPARE(shown.Messages().last(), QString("The path length to the destination = 4"));
    }

    // The progress of a save holds the replay as a modal dialog does, though it is not modal.
    void theProgressOfASaveHoldsTheReplay()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(DeadEndMaze);
        w.Replay->SetPace(50);
        w.MenuShowSearch->setChecked(true);
        shown.Run({0, 0}, {2, 2});
        std::size_t atShow = 0;
        std::size_t later = 0;
        // The callback runs with the save's progress dialog at the first pause of the writing
        // work, and there the replay is watched for 300 ms.
        AtFirstPauseOfWork hold(&w, [&](QProgressDialog *progress) {
            // As after half a second.
            progress->show();
            atShow = w.Playback.Shown();
            QTest::qWait(300);
            later = w.Playback.Shown();
        });
        RecordingMessages saved;

        // The maze is written into the temporary folder, so nothing is left behind once the test
        // ends.
        QVERIFY(WriteMazeFile(&w, folder.filePath("maze.txt"), w.Maze, saved));

        // Like a modal dialog, the shown progress holds the replay even though it is not modal.
        // Afterwards the replay goes on to its end.
        QCOMPARE(later, atShow);
        QVERIFY(w.Playback.InProgress());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Playback.InProgress(), 5000);
    }

    // Skip the walk brings the runner to the destination; End does it on the maze page.
    void skipTheWalk()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        // Before any maze is loaded there is no walk to skip.
        QVERIFY(!w.MenuSkipWalk->isEnabled());
        shown.Load(OpenMaze);
        shown.Run({0, 0}, {2, 2});
        QVERIFY(w.MenuSkipWalk->isEnabled());
        QTest::keyClick(w.MazeMapImage, Qt::Key_End);
        QCOMPARE(w.Runner.Arrived, 1);
        // The runner position is in pixels, so 60 is cell 2 times 30, which puts the runner on the
        // destination cell (2,2).
        QCOMPARE(QPoint(w.Runner.RunnerX, w.Runner.RunnerY), QPoint(60, 60));
        QVERIFY(w.Picture.PathDrawn);
        QVERIFY(w.AnimationTimer->isActive()); // it spins on the destination
        QVERIFY(!w.MenuSkipWalk->isEnabled());
    }
};

// QTEST_MAIN supplies the main function and the application object. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SearchViewTest)
#include "SearchViewTest.moc"
