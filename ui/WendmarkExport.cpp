// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's part of exporting and printing: the menu items, wired to ExportCommands.

#include "ExportCommands.h"
#include "ReplayController.h"
#include "StatusLine.h"
#include "Wendmark_main_unit.h"

#include <QMenu>

void TWendmarkMainForm::CreateExportItems(QMenu *file)
{
    Exports = new ExportCommands(this, {Maze, LastSearch, Picture, Strips, Runner, Path},
                                 [this](const QString &text) { ShowMessage(text); });
    Exports->LastTraceScore = [this] { return Tracing->LastScore(); };
    MenuExport = file->addMenu(tr("&Export"));
    MenuExport->setObjectName("MenuExport");
    MenuExportPicture = MenuExport->addAction(tr("&Picture\u2026"), this, &TWendmarkMainForm::MenuExportPictureClick);
    MenuExportPicture->setObjectName("MenuExportPicture");
    MenuExportReplay = MenuExport->addAction(tr("&Replay as animation\u2026"), this,
                                             [this] { Exports->ExportReplay(Replay->Pace()); });
    MenuExportReplay->setObjectName("MenuExportReplay");
    MenuExportFigures = MenuExport->addAction(tr("&Figures\u2026"), Exports, &ExportCommands::ExportFigures);
    MenuExportFigures->setObjectName("MenuExportFigures");
    MenuPrintWorksheet = file->addAction(tr("&Print Worksheet\u2026"), QKeySequence::Print, Exports,
                                         &ExportCommands::PrintWorksheet);
    MenuPrintWorksheet->setObjectName("MenuPrintWorksheet");
    // Like Search again: only while the last search still fits the maze.
    MenuExportReplay->setEnabled(false);
    MenuExportFigures->setEnabled(false);
    MenuPrintWorksheet->setEnabled(false);
}

// What the view shows now is what the dialog offers first.
void TWendmarkMainForm::MenuExportPictureClick()
{
    PictureOptions initial;
    initial.coordinates = MenuShowCoordinates->isChecked();
    initial.legend = SearchStatus->LegendShown();
    const SearchArea area = SearchedArea();
    Exports->ExportPicture(initial, QRect(0, 0, area.Columns, area.Rows));
}
