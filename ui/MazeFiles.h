// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

// Open reads regular files up to this size only: more than any maze file the program writes
// (about 235 MB at most), and far less than would exhaust memory.
inline constexpr qint64 MaxMazeFileBytes = qint64{256} << 20;

// A file's name as the system takes it. On Unix that is bytes, which need not be valid UTF-8,
// so a name from the command line is kept as it came; on Windows, the name's UTF-8.
QByteArray SystemFileName(const QString &fileName);
// A name from the command line, as the system gave it, in that form.
QByteArray SystemFileNameOfArgument(const QByteArray &argument);

// Whether there is no file of that name at all, as opposed to one that cannot be opened.
bool MazeFileMissing(const QString &fileName);

// How a load takes its file in. The program reads pieces of 4 MiB; tests and the fuzzer choose
// other pieces, and act between them.
struct MazeFilePieces {
    // How many bytes to ask for next, given how many have been read; at least 1.
    std::function<qint64(qint64 read)> nextPiece;
    // After each piece has gone to the reader.
    std::function<void(qint64 read)> afterPiece;
};

// Loads a maze file into the grid, as File, Open does: in pieces, behind a progress dialog
// once it takes more than about half a second (see WorkProgress). Opening never waits: anything
// but a regular file of at most MaxMazeFileBytes is refused with a message, and a name that
// cannot be opened is refused with the system's cause. Messages show the name with a byte
// that is not UTF-8 as "?", and one of more than 80 characters cut to 80 in the middle, the
// whole of it in the details. The grid changes only when the file is
// accepted; a refused or cancelled load changes nothing. `replaced`, when given, receives the
// cells the grid held before a successful load.
bool ReadMazeFile(QWidget *window, const QByteArray &systemName, MazeGrid &grid, UserMessages &messages,
                  CellTable *replaced = nullptr, const MazeFilePieces &pieces = {});
// The same for a name as Qt gives it.
bool ReadMazeFile(QWidget *window, const QString &fileName, MazeGrid &grid, UserMessages &messages,
                  CellTable *replaced = nullptr, const MazeFilePieces &pieces = {});

// Writes the grid to the file, in pieces like ReadMazeFile; the disk's last word, which may
// take a while, is waited for off the window's thread. The file is replaced only once the whole
// text is on the disk; a failure, which is reported with its cause, or a cancel leaves an old
// file whole. Returns whether the file was written.
bool WriteMazeFile(QWidget *window, const QString &fileName, const MazeGrid &grid, UserMessages &messages);

// The name a save writes for the chosen one (see MazeFileName).
QString MazeFileNameFor(const QString &chosen);

// Asks whether the existing file may be replaced; No is the default.
bool ConfirmReplace(QWidget *window, const QString &fileName);

// Cancels a load or save in progress on the window, as its Cancel button does. Returns
// whether there was one.
bool CancelMazeFileWork(QWidget *window);
