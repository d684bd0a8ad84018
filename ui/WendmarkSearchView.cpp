// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search made visible: the Search menu, the replay of a search on the maze picture, and
// the status bar that narrates it and gives the figures.

#include "ClassroomView.h"
#include "ComparisonWindow.h"
#include "ExportCommands.h"
#include "ForkQuestions.h"
#include "MazeMapView.h"
#include "MessageStrip.h"
#include "QueueSearch.h"
#include "ReplayBar.h"
#include "SettingsComparison.h"
#include "SideBySideWindow.h"
#include "SearchFigures.h"
#include "SearchNarration.h"
#include "StatusLine.h"
#include "Wendmark_main_unit.h"
#include "WorkProgress.h"

#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include <tuple>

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
    connect(MenuShowShortest, &QAction::toggled, this, &TWendmarkMainForm::MenuShowShortestClick);
    CreateSearchWithMenu(search);
    search->addSeparator();
    MenuSearchAgain = search->addAction(tr("Search &again"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                        &TWendmarkMainForm::MenuSearchAgainClick);
    MenuCompareSettings = search->addAction(tr("&Compare the settings…"), this,
                                            &TWendmarkMainForm::MenuCompareSettingsClick);
    MenuCompareSideBySide = search->addAction(tr("Compare si&de by side…"), this,
                                              &TWendmarkMainForm::MenuCompareSideBySideClick);
    CreateTraceMenu(search);
    search->addSeparator();
    // The keys work on the maze page while a replay runs; the menu only names them.
    MenuPauseContinue = search->addAction(tr("&Pause") + "\t" + tr("Space"), this,
                                          &TWendmarkMainForm::MenuPauseContinueClick);
    MenuStep = search->addAction(tr("S&tep") + "\t" + tr("Right"), this, &TWendmarkMainForm::MenuStepClick);
    MenuStepBack = search->addAction(tr("Step &back") + "\t" + tr("Left"), this, &TWendmarkMainForm::MenuStepBackClick);
    MenuShowResult = search->addAction(tr("Show the &result") + "\t" + tr("End"), this,
                                       &TWendmarkMainForm::MenuShowResultClick);
    MenuSkipWalk = search->addAction(tr("S&kip the walk") + "\t" + tr("End"), this,
                                     &TWendmarkMainForm::MenuSkipWalkClick);
    MenuSkipWalk->setEnabled(false);
    const std::pair<QAction *, const char *> names[] = {
        {MenuShowSearch, "MenuShowSearch"},   {MenuShowShortest, "MenuShowShortest"},
        {MenuSearchAgain, "MenuSearchAgain"}, {MenuCompareSettings, "MenuCompareSettings"},
        {MenuCompareSideBySide, "MenuCompareSideBySide"},
        {MenuPauseContinue, "MenuPauseContinue"},
        {MenuStep, "MenuStep"},               {MenuStepBack, "MenuStepBack"},
        {MenuShowResult, "MenuShowResult"},   {MenuSkipWalk, "MenuSkipWalk"},
    };
    for (const auto &[action, name] : names)
        action->setObjectName(name);
    UpdateReplayActions();
    UpdateSearchAgain();
}

void TWendmarkMainForm::CreateSearchWithMenu(QMenu *search)
{
    MenuSearchWith = search->addMenu(tr("Search w&ith"));
    MenuSearchWith->setObjectName("MenuSearchWith");
    auto *group = new QActionGroup(MenuSearchWith);
    const std::tuple<QAction **, QString, const char *> items[] = {
        {&MenuDepthFirst, tr("&Depth-first"), "MenuDepthFirst"},
        {&MenuBreadthFirst, tr("&Breadth-first"), "MenuBreadthFirst"},
        {&MenuAStar, tr("&A*"), "MenuAStar"},
    };
    for (const auto &[action, text, name] : items) {
        *action = MenuSearchWith->addAction(text);
        (*action)->setObjectName(name);
        (*action)->setCheckable(true);
        group->addAction(*action);
    }
    MenuDepthFirst->setChecked(true);
}

SearchKind TWendmarkMainForm::ChosenSearch() const
{
    if (MenuBreadthFirst->isChecked())
        return SearchKind::BreadthFirst;
    return MenuAStar->isChecked() ? SearchKind::AStar : SearchKind::DepthFirst;
}

void TWendmarkMainForm::CreateStatusBar()
{
    SearchStatus = new StatusLine(this);
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(SearchStatus, 1);
}

// ---- A search, shown or not ----------------------------------------------------------

// The destination click's search: at once, or replayed first with its messages held back.
void TWendmarkMainForm::RunSearch()
{
    lastStart_ = {Search.StartX, Search.StartY};
    lastGoal_ = {Search.GoalX, Search.GoalY};
    lastArea_ = SearchedArea();
    Search.Area = lastArea_;
    lastSearchValid_ = true;
    Exports->SearchRan(Search);
    UpdateSearchAgain();
    UpdateComparison();
    UpdateSideBySide();
    lastShortest_.reset();
    Picture.ShortestRoute.clear();
    std::optional<BusyCursor> busy;
    busy.emplace(static_cast<long long>(lastArea_.Columns) * lastArea_.Rows > LargeMazeCells);
    if (MenuShowShortest->isChecked()) {
        lastShortest_ = FindShortestRoute(Maze, lastStart_, lastGoal_, lastArea_);
        Picture.ShortestRoute = lastShortest_->Cells;
    }
    if (MenuShowSearch->isChecked()) {
        FindRouteBy(ChosenSearch(), Maze, Search, Path, Replay->Held(), &LastSearch);
        busy.reset();
        if (!LastSearch.TooLongToReplay()) {
            StartReplay();
            return;
        }
        // Too long to keep for a replay: it ends at once, as a search without one does.
        ShowFigures();
        Replay->ReleaseHeld(Told());
        Walk->Start();
        return;
    }
    FindRouteBy(ChosenSearch(), Maze, Search, Path, Told(), &LastSearch);
    busy.reset();
    ShowFigures();
    Walk->Start();
}

// The area the next search may enter: the top-left window, or the whole maze.
SearchArea TWendmarkMainForm::SearchedArea() const
{
    return MenuUseWholeMaze->isChecked() ? WholeMazeArea(Maze) : SearchArea{};
}

void TWendmarkMainForm::ShowFigures()
{
    const std::optional<std::int32_t> shortest =
        lastShortest_ && lastShortest_->Found ? std::optional(lastShortest_->Length) : std::nullopt;
    QString sentence = FiguresSentence(FiguresOf(LastSearch), shortest);
    if (MenuShowSearch->isChecked() && LastSearch.TooLongToReplay())
        sentence += " " + tr("This search is too long to replay, so its result is shown at once.");
    SearchStatus->Show(sentence, true);
}

// Anything that changes the maze: the last search no longer fits it.
void TWendmarkMainForm::MazeEdited()
{
    lastSearchValid_ = false;
    if (Tracing)
        Tracing->Abandon();
    UpdateSearchAgain();
    SearchStatus->ShowLesson({});
    SearchStatus->Show({}, false);
    if (Comparison)
        Comparison->MarkMazeChanged();
    if (SideBySide)
        SideBySide->MarkMazeChanged();
}

// Search again and the comparison are there while the last search still fits the maze.
void TWendmarkMainForm::UpdateSearchAgain()
{
    const bool available = lastSearchValid_ && (clickMode_ == ModeRunning || clickMode_ == ModeMapEditor);
    MenuSearchAgain->setEnabled(available);
    MenuCompareSettings->setEnabled(available);
    MenuCompareSideBySide->setEnabled(available);
    MenuExportReplay->setEnabled(available);
    MenuExportFigures->setEnabled(available);
    MenuPrintWorksheet->setEnabled(available);
}

void TWendmarkMainForm::MenuCompareSettingsClick()
{
    if (!MenuCompareSettings->isEnabled())
        return;
    if (!Comparison) {
        Comparison = new ComparisonWindow(this);
        Comparison->adjustSize();
        Comparison->PlaceBeside(this);
    }
    Comparison->show();
    UpdateComparison();
    Comparison->raise();
    Comparison->activateWindow();
}

void TWendmarkMainForm::MenuCompareSideBySideClick()
{
    if (!MenuCompareSideBySide->isEnabled())
        return;
    if (!SideBySide) {
        SideBySide = new SideBySideWindow(this);
        SideBySide->SetLargeText(Classroom->On());
        SideBySide->resize(SideBySide->sizeHint().boundedTo(screen()->availableSize() * 0.9));
    }
    SideBySide->show();
    UpdateSideBySide();
    SideBySide->raise();
    SideBySide->activateWindow();
}

// The open side-by-side window replays the last search's start and destination anew.
void TWendmarkMainForm::UpdateSideBySide()
{
    if (!SideBySide || !SideBySide->isVisible())
        return;
    SideBySideSearch search;
    search.maze = Maze;
    search.start = lastStart_;
    search.goal = lastGoal_;
    search.area = Search.Area;
    search.apriori = Search.UseApriori;
    search.eliminateLoops = Search.EliminateLoops;
    search.wallTexture = wallTextureIndex_;
    search.pathwayTexture = pathwayTextureIndex_;
    SideBySide->Follow(search);
}

// The open comparison follows the searches: the four settings and the shortest route for
// the last search's start and destination.
void TWendmarkMainForm::UpdateComparison()
{
    if (!Comparison || !Comparison->isVisible())
        return;
    Comparison->SetComparison(CompareSettings(Maze, lastStart_, lastGoal_, lastArea_), Search.UseApriori, Search.EliminateLoops,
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
    PlaceRunner(Runner, Picture, Sprites(), lastStart_);
    SearchTowards(lastGoal_);
}

// What the destination click does once the destination is accepted: the marker is placed,
// the search runs and the runner sets off.
void TWendmarkMainForm::SearchTowards(CellXY goal)
{
    SetClickMode(ModeRunning);
    SetMapCursor(Qt::ArrowCursor);
    PlaceGoal(Runner, Picture, Sprites(), goal);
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
    Walk->Stop();
    Replay->Abandon();
    traceOnGoal_ = false;
    if (Tracing)
        Tracing->Abandon();
}

// ---- The replay ----------------------------------------------------------------------

void TWendmarkMainForm::ConnectReplay()
{
    Replay->TakeKeysOn(MazeTabSheet, nullptr);
    connect(Replay, &ReplayController::StateChanged, this, [this] {
        if (Replay->InProgress())
            ReplayControls();
    });
    connect(Replay, &ReplayController::StepsShown, this, &TWendmarkMainForm::ReplayStepsShown);
    connect(Replay, &ReplayController::PausedByUser, this,
            [this] { SearchStatus->Show(SearchStatus->Sentence(), true); });
    connect(Replay, &ReplayController::StateChanged, this, &TWendmarkMainForm::UpdateReplayActions);
    connect(Replay, &ReplayController::Finished, this, &TWendmarkMainForm::ReplayFinished);
    Walk->TakeKeysOn(MazeTabSheet);
    connect(Walk, &RunnerWalk::Changed, this, &TWendmarkMainForm::RefreshMazeMapImage);
    connect(Walk, &RunnerWalk::WalkingChanged, this, &TWendmarkMainForm::ShowWalking);
}

ReplayBar *TWendmarkMainForm::ReplayControls()
{
    if (replayBar_)
        return replayBar_;
    replayBar_ = new ReplayBar(MazeTabSheet);
    MazeTabSheet->layout()->addWidget(replayBar_);
    // Tab reaches its controls right after the picture, as when it was made with the page.
    QWidget *before = MazeMapImage;
    for (QWidget *own = replayBar_->nextInFocusChain(); replayBar_->isAncestorOf(own);) {
        QWidget *next = own->nextInFocusChain();
        if (own->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(before, own);
            before = own;
        }
        own = next;
    }
    Replay->TakeKeysOn(MazeTabSheet, replayBar_);
    replayBar_->Attach(Replay);
    return replayBar_;
}

void TWendmarkMainForm::ShowWalking(bool walking)
{
    MenuSkipWalk->setEnabled(walking);
    Strip->SetButtonShown(StripSkipWalkButton, walking && Classroom->On());
}

// ---- The classroom view --------------------------------------------------------------

void TWendmarkMainForm::CreateClassroomView()
{
    Classroom = new ClassroomView(Strip, MazeMapImage, statusBar(), this);
    StripSkipWalkButton = Strip->AddButton(tr("Skip the walk"), "StripSkipWalkButton");
    StripSkipWalkButton->setAccessibleDescription(tr("Brings the runner to the destination at once"));
    connect(StripSkipWalkButton, &QPushButton::clicked, this, &TWendmarkMainForm::MenuSkipWalkClick);
    MenuClassroomView = new QAction(tr("C&lassroom view"), this);
    MenuClassroomView->setObjectName("MenuClassroomView");
    MenuClassroomView->setCheckable(true);
    connect(MenuClassroomView, &QAction::toggled, this, &TWendmarkMainForm::MenuClassroomViewClick);
}

// On, the class sees every step and the shortest route; off, the boxes are back from the next
// command on, and the Search items stay as they are.
void TWendmarkMainForm::MenuClassroomViewClick(bool checked)
{
    Classroom->SetOn(checked);
    if (SideBySide)
        SideBySide->SetLargeText(checked);
    // In the larger type the sentence beside the legend takes a line more.
    SearchStatus->SetSentenceLines(checked ? 4 : 3);
    Strip->SetButtonShown(StripSkipWalkButton, checked && Walk->Walking());
    if (!checked)
        return;
    MenuShowSearch->setChecked(true);
    MenuShowShortest->setChecked(true);
    if (!MenuFitToWindow->isChecked())
        MenuFitToWindow->trigger();
}

void TWendmarkMainForm::StartReplay()
{
    Replay->Start(LastSearch);
    Forks->AskDuring(Maze);
    SearchStatus->Show(tr("Showing the search: %n step(s).", nullptr, int(Playback.StepCount())), true);
    SearchStatus->ShowLegend(true, Picture.PathwayTextureBitmap, LastSearch.TakesFromQueue());
}

void TWendmarkMainForm::ReplayStepsShown(bool spritesWiped, bool announce)
{
    // The sprites are drawn again only where a changed cell wiped them.
    if (spritesWiped) {
        Picture.ShowMazeBitmap();
        DrawStandingSprites(Runner, Picture, Sprites());
    }
    RefreshMazeMapImage();
    // Worked out only when shown: a running replay changes it faster than the eye follows.
    const auto sentence = [this] {
        return Playback.Shown() == 0 ? tr("Showing the search: %n step(s).", nullptr, int(Playback.StepCount()))
                                     : StepSentence(Playback, Playback.Shown() - 1);
    };
    if (announce)
        SearchStatus->Show(sentence(), true);
    else
        SearchStatus->ShowSoon(sentence);
}

// After the replay, the search ends as one without a replay does: its messages, held back
// meanwhile, then the runner's walk, here over the picture with the search's marks.
void TWendmarkMainForm::ReplayFinished()
{
    ShowFigures();
    Replay->ReleaseHeld(Told());
    Walk->Start();
}

void TWendmarkMainForm::UpdateReplayActions()
{
    const bool replaying = Replay->InProgress();
    for (QAction *action : {MenuPauseContinue, MenuStep, MenuStepBack, MenuShowResult})
        action->setEnabled(replaying);
    MenuPauseContinue->setText((Replay->Paused() ? tr("&Continue") : tr("&Pause")) + "\t" + tr("Space"));
}

void TWendmarkMainForm::MenuShowSearchClick()
{
    // Unchecked during a replay: the rest is not watched.
    if (!MenuShowSearch->isChecked() && Playback.InProgress())
        MenuShowResultClick();
    // Checked while the runner walks or stands at the destination: that search, replayed.
    if (MenuShowSearch->isChecked() && clickMode_ == ModeRunning && !Replay->InProgress()
        && MenuSearchAgain->isEnabled())
        MenuSearchAgainClick();
}

// On the picture as it is, while the last search still fits the maze; otherwise for the next.
void TWendmarkMainForm::MenuShowShortestClick(bool checked)
{
    if (!MenuSearchAgain->isEnabled())
        return;
    if (checked)
        lastShortest_ = FindShortestRoute(Maze, lastStart_, lastGoal_, lastArea_);
    else
        lastShortest_.reset();
    const bool spritesWiped = Picture.ShowShortestRoute(checked ? lastShortest_->Cells : std::vector<CellXY>{});
    if (spritesWiped && clickMode_ == ModeRunning)
        DrawStandingSprites(Runner, Picture, Sprites());
    RefreshMazeMapImage();
    if (!Replay->InProgress())
        ShowFigures();
}

void TWendmarkMainForm::MenuPauseContinueClick()
{
    Replay->TogglePause();
}

void TWendmarkMainForm::MenuStepClick()
{
    Replay->Step();
}

void TWendmarkMainForm::MenuStepBackClick()
{
    Replay->StepBack();
}

void TWendmarkMainForm::MenuShowResultClick()
{
    Replay->ShowResult();
}

void TWendmarkMainForm::MenuSkipWalkClick()
{
    Walk->Skip();
}
