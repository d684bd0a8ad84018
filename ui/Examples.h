// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QList>

// The small mazes the program carries, each showing one lesson of depth-first search.
struct MazeExample {
    QString resource; // the maze file, ":/examples/..."
    QString title;    // for the menu
    QString lesson;   // what it shows and where to click, for the status bar
};

QList<MazeExample> MazeExamples();
