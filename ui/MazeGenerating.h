// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGenerator.h"

class QWidget;

// Makes the maze Edit, Generate maze asks for into `generated`. A maze of more than
// LargeMazeCells is made on a thread of its own, with the busy cursor, behind the progress
// dialog and Cancel that loads use (see WorkProgress), while the window repaints. Returns false
// when the settings are refused or the user cancelled; `generated` is then to be dropped.
bool GenerateMazeFor(QWidget *window, const GeneratorSettings &settings, MazeGrid &generated);
