// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Editing the maze: strokes on the picture, undo and redo, generated mazes, the maze's size,
// the examples, and the keyboard's cell cursor.

#include "Examples.h"
#include "MazeDialogs.h"
#include "MazeGenerating.h"
#include "MazeMapView.h"
#include "MazeText.h"
#include "StatusLine.h"
#include "Wendmark_main_unit.h"
#include "WorkProgress.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

struct EditCaptions {
    Q_DECLARE_TR_FUNCTIONS(EditCaptions)
};

QString EditName(EditKind kind)
{
    switch (kind) {
    case EditKind::DrawWalls:
        return EditCaptions::tr("Draw walls");
    case EditKind::ClearWalls:
        return EditCaptions::tr("Clear walls");
    case EditKind::NewMaze:
        return EditCaptions::tr("New maze");
    case EditKind::OpenMaze:
        return EditCaptions::tr("Open maze");
    case EditKind::GenerateMaze:
        return EditCaptions::tr("Generate maze");
    case EditKind::ResizeMaze:
        return EditCaptions::tr("Maze size");
    case EditKind::OpenExample:
        return EditCaptions::tr("Open example");
    }
    return {};
}

bool IsLarge(const MazeGrid &maze)
{
    return static_cast<long long>(maze.MazeSizeX) * maze.MazeSizeY > LargeMazeCells;
}

} // namespace

void TWendmarkMainForm::CreateEditMenu()
{
    QMenu *edit = new QMenu(tr("&Edit"), this);
    edit->setObjectName("MenuEdit");
    // Between File and Mode.
    menuBar()->insertMenu(menuBar()->actions().at(1), edit);
    MenuUndo = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, &TWendmarkMainForm::MenuUndoClick);
    MenuRedo = edit->addAction(tr("&Redo"), QKeySequence::Redo, this, &TWendmarkMainForm::MenuRedoClick);
    edit->addSeparator();
    MenuGenerate = edit->addAction(tr("&Generate maze…"), this, &TWendmarkMainForm::MenuGenerateClick);
    MenuMazeSize = edit->addAction(tr("Maze si&ze…"), this, &TWendmarkMainForm::MenuMazeSizeClick);
    const std::pair<QAction *, const char *> names[] = {
        {MenuUndo, "MenuUndo"}, {MenuRedo, "MenuRedo"}, {MenuGenerate, "MenuGenerate"}, {MenuMazeSize, "MenuMazeSize"}};
    for (const auto &[action, name] : names)
        action->setObjectName(name);

    connect(MazeMapImage, &MazeMapView::MouseDrag, this, &TWendmarkMainForm::MazeMapImageMouseDrag);
    connect(MazeMapImage, &MazeMapView::MouseUp, this, &TWendmarkMainForm::MazeMapImageMouseUp);
    connect(MazeMapImage, &MazeMapView::CellActivated, this, &TWendmarkMainForm::MazeMapImageCellActivated);
    connect(MazeMapImage, &MazeMapView::CursorMoved, this, &TWendmarkMainForm::MazeMapImageCursorMoved);
    UpdateUndoActions();
}

// ---- Strokes and the cursor ----------------------------------------------------------

void TWendmarkMainForm::MazeMapImageMouseDrag(QPointF at)
{
    if (clickMode_ != ModeMapEditor || !stroke_.MoveTo(Maze, at.x() / CellSize, at.y() / CellSize))
        return;
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();
}

void TWendmarkMainForm::MazeMapImageMouseUp()
{
    EndStroke();
}

// A stroke is one step for undo, however many cells it drew.
void TWendmarkMainForm::EndStroke()
{
    if (!stroke_.Active())
        return;
    const EditKind kind = stroke_.Kind();
    History.PushCellChanges(kind, stroke_.End());
    UpdateUndoActions();
}

// Space or Enter on the cursor's cell: what a click there does.
void TWendmarkMainForm::MazeMapImageCellActivated(CellXY cell)
{
    const CellXY corner = PixelOfCell(cell.x, cell.y);
    MazeMapImageMouseDown(Qt::NoButton, Qt::NoModifier, corner.x + CellSize / 2, corner.y + CellSize / 2);
    EndStroke();
    DescribeCursorCell();
}

void TWendmarkMainForm::MazeMapImageCursorMoved(CellXY)
{
    DescribeCursorCell();
}

// The picture's description names the cursor's cell, so a screen reader tells where it is.
void TWendmarkMainForm::DescribeCursorCell()
{
    const CellXY cell = MazeMapImage->Cursor();
    QString what = Maze.Contains(cell.x, cell.y) && Maze.MazeCells(cell.x, cell.y) == CellWall ? tr("wall")
                                                                                                 : tr("pathway");
    const bool chosen = clickMode_ == ModeAwaitGoal || clickMode_ == ModeRunning;
    if (chosen && cell == CellXY{Search.StartX, Search.StartY})
        what = tr("%1, the start").arg(what);
    if (clickMode_ == ModeRunning && cell == CellXY{Search.GoalX, Search.GoalY})
        what = tr("%1, the destination").arg(what);
    MazeMapImage->setAccessibleDescription(tr("Column %1, row %2: %3").arg(cell.x + 1).arg(cell.y + 1).arg(what));
}

// ---- Whole-maze edits ----------------------------------------------------------------

// Generate, Maze size: in the map editor, as New is.
void TWendmarkMainForm::PutNewMaze(EditKind kind, CellTable cells)
{
    MenuMapEditorClick();
    History.ReplaceMaze(Maze, kind, std::move(cells));
    ShowEditedMaze();
    TellOfTheUnsearchedPart();
}

void TWendmarkMainForm::ShowEditedMaze()
{
    Picture.DrawMaze(Maze);
    RefreshMazeMapImage();
    MazeEdited();
    UpdateUndoActions();
}

void TWendmarkMainForm::UpdateUndoActions()
{
    const std::optional<EditKind> undo = History.UndoKind();
    const std::optional<EditKind> redo = History.RedoKind();
    MenuUndo->setText(undo ? tr("&Undo %1").arg(EditName(*undo)) : tr("&Undo"));
    MenuRedo->setText(redo ? tr("&Redo %1").arg(EditName(*redo)) : tr("&Redo"));
    MenuUndo->setEnabled(undo.has_value());
    MenuRedo->setEnabled(redo.has_value());
    MazeMapImage->SetCursorRange(Maze.MazeSizeX, Maze.MazeSizeY);
}

void TWendmarkMainForm::MenuUndoClick()
{
    TakeHistoryStep(true);
}

void TWendmarkMainForm::MenuRedoClick()
{
    TakeHistoryStep(false);
}

// In a search mode, undo and redo first leave it, so no chosen cell becomes a wall under it.
void TWendmarkMainForm::TakeHistoryStep(bool back)
{
    EndStroke();
    if (back ? !History.CanUndo() : !History.CanRedo())
        return;
    if (clickMode_ != ModeMapEditor)
        MenuMapEditorClick();
    // Exchanging the mazes costs nothing; showing and freeing a large one takes a while.
    const BusyCursor busyFromLarge(IsLarge(Maze));
    if (back)
        History.Undo(Maze);
    else
        History.Redo(Maze);
    const BusyCursor busyToLarge(IsLarge(Maze));
    ShowEditedMaze();
}

void TWendmarkMainForm::MenuGenerateClick()
{
    GenerateMazeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const GeneratorSettings settings = dialog.Settings();
    const BusyCursor busy(static_cast<long long>(settings.SizeX) * settings.SizeY > LargeMazeCells);
    MazeGrid generated;
    if (GenerateMazeFor(this, settings, generated))
        PutNewMaze(EditKind::GenerateMaze, std::move(generated.MazeCells));
    CloseIfAskedDuringFileWork();
}

void TWendmarkMainForm::MenuMazeSizeClick()
{
    MazeSizeDialog dialog(Maze.MazeSizeX, Maze.MazeSizeY, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PutNewMaze(EditKind::ResizeMaze, Maze.MazeCells.Resized(dialog.ChosenColumns(), dialog.ChosenRows()));
}

// Works like Open, and then the status bar says what the example shows.
void TWendmarkMainForm::MenuOpenExampleClick(int index)
{
    const QList<MazeExample> examples = MazeExamples();
    QFile file(examples.at(index).resource);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    MazeGrid example;
    // An example carried in the program is known to load; nothing to tell.
    SilentMessages quiet;
    if (!ReadMazeText(example, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), quiet))
        return;
    StopAnimation();
    History.ReplaceMaze(Maze, EditKind::OpenExample, std::move(example.MazeCells));
    ShowEditedMaze();
    // As a click on the check boxes would set them.
    if (const std::optional<bool> apriori = examples.at(index).apriori)
        AprioriCheckBox->setChecked(*apriori);
    if (const std::optional<bool> eliminate = examples.at(index).eliminateLoops)
        EliminatePathLoopsCheckBox->setChecked(*eliminate);
    SearchStatus->ShowLesson(examples.at(index).lesson);
    MenuWendmarkClick();
}
