// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// Open reads regular files up to this size only: more than any maze file the program writes
// (about 235 MB at most), and far less than would exhaust memory.
inline constexpr qint64 MaxMazeFileBytes = qint64{256} << 20;

// Loads a maze file into the grid, as File, Open does: in pieces, behind a window-modal
// progress dialog once it takes more than about half a second. Anything but a regular file
// of at most MaxMazeFileBytes is refused with a message. The grid changes only when the file
// is accepted; a refused or cancelled load changes nothing. `replaced`, when given, receives
// the cells the grid held before a successful load.
bool ReadMazeFile(QWidget *window, const QString &fileName, MazeGrid &grid, UserMessages &messages,
                  CellTable *replaced = nullptr);

// Writes the grid to the file, in pieces like ReadMazeFile. The file is replaced only once
// the whole text is on the disk; a failure, which is reported with its cause, or a cancel
// leaves an old file whole. Returns whether the file was written.
bool WriteMazeFile(QWidget *window, const QString &fileName, const MazeGrid &grid, UserMessages &messages);

// The name a save writes for the chosen one (see MazeFileName).
QString MazeFileNameFor(const QString &chosen);

// Asks whether the existing file may be replaced; No is the default.
bool ConfirmReplace(QWidget *window, const QString &fileName);

// Cancels a load or save in progress on the window, as its Cancel button does. Returns
// whether there was one.
bool CancelMazeFileWork(QWidget *window);
