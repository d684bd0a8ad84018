// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search made visible: the Search menu, the replay of a search on the maze picture, and
// the status bar that narrates it and gives the figures.

#include "ComparisonWindow.h"
#include "MazeMapView.h"
#include "SettingsComparison.h"
#include "SearchFigures.h"
#include "SearchNarration.h"
#include "StatusLine.h"
#include "Wendmark_main_unit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

void TWendmarkMainForm::CreateSearchMenu()
{
    QMenu *search = new QMenu(tr("&Search"), this);
    search->setObjectName("MenuSearch");
    // Between Mode and Options.
    menuBar()->insertMenu(menuBar()->actions().at(2), search);
    MenuShowSearch = search->addAction(tr("Show the &search"), this, &TWendmarkMainForm::MenuShowSearchClick);
    MenuShowSearch->setCheckable(true);
    MenuShowShortest = search->addAction(tr("Show the s&hortest route"));
    MenuShowShortest->setCheckable(true);
    search->addSeparator();
    MenuSearchAgain = search->addAction(tr("Search &again"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                        &TWendmarkMainForm::MenuSearchAgainClick);
    MenuCompareSettings = search->addAction(tr("&Compare the settings…"), this,
                                            &TWendmarkMainForm::MenuCompareSettingsClick);
    search->addSeparator();
    // The keys work on the maze page while a replay runs; the menu only names them.
    MenuPauseContinue = search->addAction(tr("&Pause") + "\t" + tr("Space"), this,
                                          &TWendmarkMainForm::MenuPauseContinueClick);
    MenuStep = search->addAction(tr("S&tep") + "\t" + tr("Right"), this, &TWendmarkMainForm::MenuStepClick);
    MenuStepBack = search->addAction(tr("Step &back") + "\t" + tr("Left"), this, &TWendmarkMainForm::MenuStepBackClick);
    MenuShowResult = search->addAction(tr("Show the &result") + "\t" + tr("End"), this,
                                       &TWendmarkMainForm::MenuShowResultClick);
    const std::pair<QAction *, const char *> names[] = {
        {MenuShowSearch, "MenuShowSearch"},   {MenuShowShortest, "MenuShowShortest"},
        {MenuSearchAgain, "MenuSearchAgain"}, {MenuCompareSettings, "MenuCompareSettings"},
        {MenuPauseContinue, "MenuPauseContinue"},
        {MenuStep, "MenuStep"},               {MenuStepBack, "MenuStepBack"},
        {MenuShowResult, "MenuShowResult"},
    };
    for (const auto &[action, name] : names)
        action->setObjectName(name);
    UpdateReplayActions();
    UpdateSearchAgain();
}

void TWendmarkMainForm::CreateStatusBar()
{
    SearchStatus = new StatusLine(this);
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(SearchStatus, 1);
    qApp->installEventFilter(this);
}

// ---- A search, shown or not ----------------------------------------------------------

// The destination click's search: at once, or replayed first with its messages held back.
void TWendmarkMainForm::RunSearch()
{
    lastStart_ = {Search.StartX, Search.StartY};
    lastGoal_ = {Search.GoalX, Search.GoalY};
    lastSearchValid_ = true;
    UpdateSearchAgain();
    UpdateComparison();
    lastShortest_.reset();
    Picture.ShortestRoute.clear();
    if (MenuShowShortest->isChecked()) {
        lastShortest_ = FindShortestRoute(Maze, lastStart_, lastGoal_);
        Picture.ShortestRoute = lastShortest_->Cells;
    }
    if (MenuShowSearch->isChecked()) {
        FindPath(Maze, Search, Path, heldMessages_, &LastSearch);
        StartReplay();
        return;
    }
    FindPath(Maze, Search, Path, *Messages, &LastSearch);
    ShowFigures();
    StartRunner(Runner, Path);
    AnimationTimer->start();
}

void TWendmarkMainForm::ShowFigures()
{
    const std::optional<std::int32_t> shortest =
        lastShortest_ && lastShortest_->Found ? std::optional(lastShortest_->Length) : std::nullopt;
    SearchStatus->Show(FiguresSentence(FiguresOf(LastSearch), shortest), true);
}

// Anything that changes the maze: the last search no longer fits it.
void TWendmarkMainForm::MazeEdited()
{
    lastSearchValid_ = false;
    UpdateSearchAgain();
    SearchStatus->Show({}, false);
    if (Comparison)
        Comparison->MarkMazeChanged();
}

// Search again and the comparison are there while the last search still fits the maze.
void TWendmarkMainForm::UpdateSearchAgain()
{
    const bool available = lastSearchValid_ && (clickMode_ == ModeRunning || clickMode_ == ModeMapEditor);
    MenuSearchAgain->setEnabled(available);
    MenuCompareSettings->setEnabled(available);
}

void TWendmarkMainForm::MenuCompareSettingsClick()
{
    if (!MenuCompareSettings->isEnabled())
        return;
    if (!Comparison)
        Comparison = new ComparisonWindow(this);
    Comparison->show();
    UpdateComparison();
    Comparison->raise();
    Comparison->activateWindow();
}

// The open comparison follows the searches: the four settings and the shortest route for
// the last search's start and destination.
void TWendmarkMainForm::UpdateComparison()
{
    if (!Comparison || !Comparison->isVisible())
        return;
    Comparison->SetComparison(CompareSettings(Maze, lastStart_, lastGoal_), Search.UseApriori, Search.EliminateLoops,
                              lastStart_, lastGoal_);
}

// The last search once more, with the settings as they are now, on a freshly drawn maze.
void TWendmarkMainForm::MenuSearchAgainClick()
{
    if (!MenuSearchAgain->isEnabled())
        return;
    StopAnimation();
    MazePageControl->setCurrentWidget(MazeTabSheet);
    Picture.DrawMaze(Maze);
    Picture.PathDrawn = false;
    SearchStatus->ShowLegend(false);
    Search.StartX = lastStart_.x;
    Search.StartY = lastStart_.y;
    Search.GoalX = lastGoal_.x;
    Search.GoalY = lastGoal_.y;
    PlaceRunner(Runner, Picture, Strips, lastStart_);
    SearchTowards(lastGoal_);
}

// What the destination click does once the destination is accepted: the marker is placed,
// the search runs and the runner sets off.
void TWendmarkMainForm::SearchTowards(CellXY goal)
{
    SetClickMode(ModeRunning);
    SetMapCursor(Qt::ArrowCursor);
    PlaceGoal(Runner, Picture, Strips, goal);
    RefreshMazeMapImage();
    RunSearch();
}

void TWendmarkMainForm::ClearSearchMarks()
{
    Picture.ClearTints();
    RefreshMazeMapImage();
    SearchStatus->ShowLegend(false);
}

void TWendmarkMainForm::StopAnimation()
{
    AnimationTimer->stop();
    AbandonReplay();
}

// ---- The replay ----------------------------------------------------------------------

void TWendmarkMainForm::StartReplay()
{
    Playback.Begin(LastSearch);
    replayPaused_ = false;
    SearchStatus->Show(tr("Showing the search: %n step(s).", nullptr, int(Playback.StepCount())), true);
    SearchStatus->ShowLegend(true, Picture.PathwayTextureBitmap);
    UpdateReplayActions();
    AnimationTimer->start();
}

void TWendmarkMainForm::ReplayTick()
{
    if (Playback.Shown() == Playback.StepCount())
        FinishReplay();
    else
        ShowReplaySteps(Playback.Shown() + 1, false);
}

void TWendmarkMainForm::ShowReplaySteps(std::size_t shown, bool announce)
{
    // The sprites are drawn again only where a changed cell wiped them.
    if (Playback.ShowSteps(shown, Picture)) {
        Picture.ShowMazeBitmap();
        DrawStandingSprites(Runner, Picture, Strips);
    }
    RefreshMazeMapImage();
    const QString sentence = Playback.Shown() == 0 ? tr("Showing the search: %n step(s).", nullptr,
                                                         int(Playback.StepCount()))
                                                   : StepSentence(Playback, Playback.Shown() - 1);
    if (announce)
        SearchStatus->Show(sentence, true);
    else
        SearchStatus->ShowSoon(sentence);
}

void TWendmarkMainForm::PauseReplay()
{
    AnimationTimer->stop();
    replayPaused_ = true;
    UpdateReplayActions();
}

// The specified flow goes on: the messages, then the runner over the marked picture.
void TWendmarkMainForm::FinishReplay()
{
    AnimationTimer->stop();
    Playback.Finish();
    replayPaused_ = false;
    UpdateReplayActions();
    ShowFigures();
    heldMessages_.Release(*Messages);
    StartRunner(Runner, Path);
    AnimationTimer->start();
}

void TWendmarkMainForm::AbandonReplay()
{
    if (!Playback.InProgress())
        return;
    Playback.Finish();
    heldMessages_.Drop();
    replayPaused_ = false;
    UpdateReplayActions();
}

void TWendmarkMainForm::UpdateReplayActions()
{
    const bool replaying = Playback.InProgress();
    for (QAction *action : {MenuPauseContinue, MenuStep, MenuStepBack, MenuShowResult})
        action->setEnabled(replaying);
    MenuPauseContinue->setText((replayPaused_ ? tr("&Continue") : tr("&Pause")) + "\t" + tr("Space"));
}

void TWendmarkMainForm::MenuShowSearchClick()
{
    // Unchecked during a replay: the rest is not watched.
    if (!MenuShowSearch->isChecked() && Playback.InProgress())
        MenuShowResultClick();
}

void TWendmarkMainForm::MenuPauseContinueClick()
{
    if (!Playback.InProgress())
        return;
    if (replayPaused_) {
        replayPaused_ = false;
        UpdateReplayActions();
        AnimationTimer->start();
        return;
    }
    PauseReplay();
    SearchStatus->Show(SearchStatus->Sentence(), true);
}

void TWendmarkMainForm::MenuStepClick()
{
    if (!Playback.InProgress())
        return;
    if (Playback.Shown() == Playback.StepCount()) {
        FinishReplay();
        return;
    }
    PauseReplay();
    ShowReplaySteps(Playback.Shown() + 1, true);
}

void TWendmarkMainForm::MenuStepBackClick()
{
    if (!Playback.InProgress())
        return;
    PauseReplay();
    ShowReplaySteps(Playback.Shown() > 1 ? Playback.Shown() - 1 : Playback.Shown(), true);
}

void TWendmarkMainForm::MenuShowResultClick()
{
    if (!Playback.InProgress())
        return;
    ShowReplaySteps(Playback.StepCount(), false);
    FinishReplay();
}

// Space, Right, Left and End drive a replay on the maze page; otherwise they keep their
// meaning.
bool TWendmarkMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && Playback.InProgress() && !QApplication::activeModalWidget()
        && MazePageControl->currentWidget() == MazeTabSheet && isActiveWindow()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && HandleReplayKey(key->key()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TWendmarkMainForm::HandleReplayKey(int key)
{
    switch (key) {
    case Qt::Key_Space:
        MenuPauseContinueClick();
        return true;
    case Qt::Key_Right:
        MenuStepClick();
        return true;
    case Qt::Key_Left:
        MenuStepBackClick();
        return true;
    case Qt::Key_End:
        MenuShowResultClick();
        return true;
    default:
        return false;
    }
}
