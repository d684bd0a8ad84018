// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MazeGrid.h"
#include "UserMessages.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Records what the core asked to show instead of showing it.
class RecordingMessages : public UserMessages {
public:
    void ShowMessage(const std::string &text) override { shown.push_back(text); }
    void ShowDetailedMessage(const std::string &text, const std::string &more) override
    {
        shown.push_back(text);
        details.push_back(more);
    }
    void RequestTerminate() override { ++terminateRequests; }

    std::vector<std::string> shown;
    // The details of the messages that had any, in order.
    std::vector<std::string> details;
    int terminateRequests = 0;
};

// A maze written as rows of characters: '.' pathway, '#' wall, a digit that code.
inline MazeGrid MazeFromRows(const QStringList &rows)
{
    MazeGrid grid;
    grid.MazeSizeY = static_cast<std::int32_t>(rows.size());
    grid.MazeSizeX = rows.isEmpty() ? 0 : static_cast<std::int32_t>(rows.first().size());
    grid.NewMaze();
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            const QChar c = rows[y][x];
            grid.MazeCells(x, y) = c == '#' ? CellWall : c == '.' ? CellPathway : c.digitValue();
        }
    }
    return grid;
}

inline QStringList RowsOfMaze(const MazeGrid &grid)
{
    QStringList rows;
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        QString row;
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x) {
            const std::int32_t cell = grid.MazeCells(x, y);
            row += cell == CellWall ? QChar('#') : cell == CellPathway ? QChar('.') : QChar('0' + cell % 10);
        }
        rows << row;
    }
    return rows;
}

inline QStringList Shown(const RecordingMessages &messages)
{
    QStringList list;
    for (const std::string &text : messages.shown)
        list << QString::fromStdString(text);
    return list;
}
