// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner traces the search: the Search menu's items for it, and where a trace starts.

#include "ExerciseDialog.h"
#include "ForkQuestions.h"
#include "MazeMapView.h"
#include "StatusLine.h"
#include "Wendmark_main_unit.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>

void TWendmarkMainForm::CreateTraceMenu(QMenu *search)
{
    search->addSeparator();
    MenuTraceYourself = search->addAction(tr("Trace it &yourself"), QKeySequence(Qt::CTRL | Qt::Key_T), this,
                                          &TWendmarkMainForm::MenuTraceYourselfClick);
    MenuTraceYourself->setObjectName("MenuTraceYourself");
    MenuNewExercise = search->addAction(tr("&New exercise…"), this, &TWendmarkMainForm::MenuNewExerciseClick);
    MenuNewExercise->setObjectName("MenuNewExercise");
    QMenu *check = search->addMenu(tr("Check &my trace"));
    check->setObjectName("MenuCheckMyTrace");
    auto *ways = new QActionGroup(check);
    MenuCheckAtOnce = check->addAction(tr("Tell me at &once"));
    MenuCheckAtOnce->setObjectName("MenuCheckAtOnce");
    MenuCheckAtTheEnd = check->addAction(tr("Check at the &end"));
    MenuCheckAtTheEnd->setObjectName("MenuCheckAtTheEnd");
    for (QAction *way : {MenuCheckAtOnce, MenuCheckAtTheEnd}) {
        way->setCheckable(true);
        ways->addAction(way);
    }
    MenuCheckAtOnce->setChecked(true);
    MenuAskAtForks = search->addAction(tr("Ask me at each &fork"));
    MenuAskAtForks->setObjectName("MenuAskAtForks");
    MenuAskAtForks->setCheckable(true);
}

void TWendmarkMainForm::ConnectTrace()
{
    Tracing = new TraceController(Picture, Strip, Replay, this);
    Tracing->TakeKeysOn(MazeTabSheet);
    connect(Tracing, &TraceController::PictureChanged, this, &TWendmarkMainForm::ShowTraceMarks);
    Forks = new ForkQuestions(Strip, Replay, this);
    connect(MenuAskAtForks, &QAction::toggled, Forks, &ForkQuestions::SetOn);
    // Counts from the next trace.
    connect(MenuCheckAtTheEnd, &QAction::toggled, this,
            [this](bool atTheEnd) { Tracing->SetCheck(atTheEnd ? TraceCheck::AtTheEnd : TraceCheck::AtOnce); });
    connect(MenuDepthFirst, &QAction::toggled, this, &TWendmarkMainForm::UpdateTraceItems);
}

// A trace and its fork questions follow the depth-first search's moves, which no other search makes.
void TWendmarkMainForm::UpdateTraceItems()
{
    const bool depthFirst = ChosenSearch() == SearchKind::DepthFirst;
    for (QAction *item : {MenuTraceYourself, MenuNewExercise, MenuAskAtForks})
        item->setEnabled(depthFirst);
}

// From the last search's ends while they fit the maze; otherwise the learner picks them first.
void TWendmarkMainForm::MenuTraceYourselfClick()
{
    if (MenuSearchAgain->isEnabled()) {
        StopAnimation();
        StartTrace(lastStart_, lastGoal_);
        return;
    }
    MenuWendmarkClick();
    traceOnGoal_ = true;
}

// A fresh maze as Generate makes one, one undoable edit, with the switches set and the trace begun.
void TWendmarkMainForm::MenuNewExerciseClick()
{
    ExerciseDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Exercise exercise = MakeExercise(dialog.Request());
    PutNewMaze(EditKind::GenerateMaze, std::move(exercise.grid.MazeCells));
    // As a click on the check boxes would set them.
    AprioriCheckBox->setChecked(exercise.setting.apriori);
    EliminatePathLoopsCheckBox->setChecked(exercise.setting.eliminateLoops);
    StopAnimation();
    StartTrace(exercise.start, exercise.goal);
}

// As Search again draws the maze, but the search is kept hidden and the learner makes its moves.
void TWendmarkMainForm::StartTrace(CellXY start, CellXY goal)
{
    traceOnGoal_ = false;
    MazePageControl->setCurrentWidget(MazeTabSheet);
    SetClickMode(ModeRunning);
    SetMapCursor(Qt::ArrowCursor);
    Picture.DrawMaze(Maze);
    Picture.PathDrawn = false;
    Picture.ShortestRoute.clear();
    lastShortest_.reset();
    SearchStatus->ShowLegend(false);
    SearchStatus->Show({}, false);
    Search.StartX = start.x;
    Search.StartY = start.y;
    Search.GoalX = goal.x;
    Search.GoalY = goal.y;
    PlaceRunner(Runner, Picture, Sprites(), start);
    PlaceGoal(Runner, Picture, Sprites(), goal);
    lastStart_ = start;
    lastGoal_ = goal;
    lastSearchValid_ = true;
    UpdateSearchAgain();
    UpdateComparison();
    FindPath(Maze, Search, Path, Tracing->Held(), &LastSearch);
    Tracing->Start(Maze, Search, LastSearch);
    RefreshMazeMapImage();
}

void TWendmarkMainForm::ShowTraceMarks(bool spritesWiped)
{
    if (spritesWiped) {
        Picture.ShowMazeBitmap();
        DrawStandingSprites(Runner, Picture, Sprites());
    }
    RefreshMazeMapImage();
}
