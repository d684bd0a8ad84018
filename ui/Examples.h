// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QList>

#include <optional>

// The small mazes the program carries, each showing one lesson of depth-first search.
struct MazeExample {
    QString resource; // the maze file, ":/examples/..."
    QString title;    // for the menu
    QString lesson;   // what it shows, what it set and where to click, for the status bar
    // The settings the lesson is about, set when it is opened; the others are left as they are.
    std::optional<bool> apriori;
    std::optional<bool> eliminateLoops;
};

QList<MazeExample> MazeExamples();
