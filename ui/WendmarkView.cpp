// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the maze is seen: the View menu, full screen, the whole maze, a view that follows what
// moves, and a window that fits its screen.

#include "MazeMapView.h"
#include "MazeScrollView.h"
#include "RunnerAnimation.h"
#include "StatusLine.h"
#include "TintPainter.h"
#include "ViewScale.h"
#include "Wendmark_main_unit.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

void TWendmarkMainForm::CreateViewMenu()
{
    QMenu *view = new QMenu(tr("&View"), this);
    view->setObjectName("MenuView");
    // Between Search and Options.
    menuBar()->insertMenu(findChild<QMenu *>("MenuOptions")->menuAction(), view);
    MenuZoomIn = view->addAction(tr("Zoom &In"), MazeMapScrollView, &MazeScrollView::ZoomIn);
    MenuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    MenuZoomOut = view->addAction(tr("Zoom &Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus), MazeMapScrollView,
                                  &MazeScrollView::ZoomOut);
    MenuActualSize = view->addAction(tr("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), MazeMapScrollView,
                                     &MazeScrollView::ActualSize);
    MenuFitToWindow = view->addAction(tr("&Fit to Window"));
    MenuFitToWindow->setCheckable(true);
    connect(MenuFitToWindow, &QAction::triggered, MazeMapScrollView, &MazeScrollView::SetFitting);
    connect(MazeMapScrollView, &MazeScrollView::FittingChanged, MenuFitToWindow, &QAction::setChecked);
    connect(MazeMapScrollView, &MazeScrollView::ZoomChanged, this, &TWendmarkMainForm::UpdateZoomActions);
    connect(MazeMapScrollView, &MazeScrollView::ZoomChanged, this, &TWendmarkMainForm::ShowDistancesAt);
    view->addSeparator();
    MenuFullScreen = view->addAction(tr("Full &Screen"), QKeySequence(Qt::Key_F11), this,
                                     &TWendmarkMainForm::MenuFullScreenClick);
    MenuFullScreen->setCheckable(true);
    MenuShowCoordinates = view->addAction(tr("Show &Coordinates"));
    MenuShowCoordinates->setCheckable(true);
    connect(MenuShowCoordinates, &QAction::toggled, MazeMapScrollView, &MazeScrollView::ShowCoordinates);
    view->addSeparator();
    view->addAction(MenuClassroomView);
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this, [this] {
        MenuFullScreen->setChecked(false);
        MenuFullScreenClick();
    });

    // With the check items of the Search menu.
    QMenu *search = findChild<QMenu *>("MenuSearch");
    MenuUseWholeMaze = new QAction(tr("Use the &whole maze"), this);
    MenuUseWholeMaze->setCheckable(true);
    search->insertAction(search->actions().value(search->actions().indexOf(MenuShowShortest) + 1), MenuUseWholeMaze);
    connect(MenuUseWholeMaze, &QAction::triggered, this, &TWendmarkMainForm::MenuUseWholeMazeClick);

    const std::pair<QAction *, const char *> names[] = {
        {MenuZoomIn, "MenuZoomIn"},
        {MenuZoomOut, "MenuZoomOut"},
        {MenuActualSize, "MenuActualSize"},
        {MenuFitToWindow, "MenuFitToWindow"},
        {MenuFullScreen, "MenuFullScreen"},
        {MenuShowCoordinates, "MenuShowCoordinates"},
        {MenuUseWholeMaze, "MenuUseWholeMaze"},
    };
    for (const auto &[action, name] : names)
        action->setObjectName(name);
    UpdateZoomActions();
}

void TWendmarkMainForm::UpdateZoomActions()
{
    const double zoom = MazeMapScrollView->Zoom();
    MenuZoomIn->setEnabled(ZoomInStep(zoom) != zoom);
    MenuZoomOut->setEnabled(ZoomOutStep(zoom) != zoom);
}

// Far out, a cell has no room for its distance from the start.
void TWendmarkMainForm::ShowDistancesAt(double zoom)
{
    if (Picture.ShowDistances(DistanceReadable(zoom))) {
        Picture.ShowMazeBitmap();
        DrawStandingSprites(Runner, Picture, Strips);
    }
    MazeMapImage->ShowChanges(Picture.TakeChangedMazeRegion());
}

void TWendmarkMainForm::MenuFullScreenClick()
{
    setWindowState(MenuFullScreen->isChecked() ? windowState() | Qt::WindowFullScreen
                                               : windowState() & ~Qt::WindowFullScreen);
}

void TWendmarkMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !MenuFullScreen)
        return;
    // The window manager may change it too.
    MenuFullScreen->setChecked(isFullScreen());
    leaveFullScreen_->setEnabled(isFullScreen());
}

// The view changes at once; the searches follow from the next one on.
void TWendmarkMainForm::MenuUseWholeMazeClick()
{
    const bool whole = MenuUseWholeMaze->isChecked();
    MazeMapScrollView->SetWholeMaze(whole);
    // The sentence that the rest is never entered is no longer true, and is true again.
    if (!whole)
        TellOfTheUnsearchedPart();
    else if (SearchStatus->Sentence() == UnsearchedPartSentence())
        SearchStatus->Show(QString(), false);
}

QString TWendmarkMainForm::UnsearchedPartSentence() const
{
    return tr("Only the top-left %1 × %2 cells of this %3 × %4 maze are searched. Search → Use the whole "
              "maze searches and shows all of it.")
        .arg(DefaultSearchColumns)
        .arg(DefaultSearchRows)
        .arg(Maze.MazeSizeX)
        .arg(Maze.MazeSizeY);
}

// A maze made larger than the search window, while the window is what is searched, says so
// once: nothing else would tell that the rest of it is never entered.
void TWendmarkMainForm::TellOfTheUnsearchedPart()
{
    const bool fits = Maze.MazeSizeX <= DefaultSearchColumns && Maze.MazeSizeY <= DefaultSearchRows;
    if (MenuUseWholeMaze->isChecked() || fits)
        return;
    SearchStatus->Show(UnsearchedPartSentence(), true);
}

// The replay's examined cell and the walking runner stay in sight.
void TWendmarkMainForm::FollowWhatMoves()
{
    if (Playback.InProgress()) {
        if (const std::optional<CellXY> examined = Picture.Outlined()) {
            const CellXY corner = PixelOfCell(examined->x, examined->y);
            MazeMapScrollView->Follow(QRect(corner.x, corner.y, CellSize, CellSize), true);
        }
        return;
    }
    if (Walk->Walking())
        MazeMapScrollView->Follow(QRect(Runner.RunnerX, Runner.RunnerY, CellSize, CellSize), true);
}

// Never larger than the screen's free area, the frame included, and all of it on the screen;
// the pages scroll what no longer fits.
void TWendmarkMainForm::FitOnScreen()
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    const QRect free = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize fitting = size().boundedTo(free.size() - frame);
    if (fitting != size())
        resize(fitting);
    const QRect placed = frameGeometry();
    if (isVisible() && !free.contains(placed)) {
        const QPoint corner(std::clamp(placed.left(), free.left(), std::max(free.left(), free.right() - placed.width() + 1)),
                            std::clamp(placed.top(), free.top(), std::max(free.top(), free.bottom() - placed.height() + 1)));
        move(corner);
    }
}
