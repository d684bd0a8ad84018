// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeGenerating.h"

#include "WorkProgress.h"

#include <QCoreApplication>

// Both results must hold. The work ran to its end without a cancel, and GenerateMaze accepted the
// settings.
bool GenerateMazeFor(QWidget *window, const GeneratorSettings &settings, MazeGrid &generated)
{
    // The cell count is multiplied in long long, so a large SizeX by SizeY cannot overflow int. A
    // maze of at most LargeMazeCells is made right here on the window's thread, with no stop flag.
    if (static_cast<long long>(settings.SizeX) * settings.SizeY <= LargeMazeCells)
        return GenerateMaze(generated, settings);
    WorkProgress progress(window, QCoreApplication::translate("MazeGenerating", "Generating the maze…"), 0);
    bool made = false;
    // GenerateMaze runs on its own thread and checks `stop`, which the dialog's Cancel sets;
    // `made` is read only after RunApart returns.
    const bool finished = progress.RunApart(
        [&generated, &settings, &made](const std::atomic<bool> &stop) { made = GenerateMaze(generated, settings, &stop); });
    return finished && made;
}
