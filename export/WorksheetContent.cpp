// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorksheetContent.h"

#include "SearchRecord.h"

#include <algorithm>

namespace {

// Turns a search's record into a WorksheetContent. AddCells copies the open cells of the clipped
// region, then each builder replays the record's events in order. The depth-first builder keeps
// the current path indexed by depth, so a Reached event can copy the route. Each later LoopPass
// then removes its cuts from that route. The queue builder numbers cells as they are taken and
// copies its route from record.route on a Traced event.
void AddCells(WorksheetContent &sheet, const MazeGrid &grid, std::int32_t columns, std::int32_t rows)
{
    // Clipping to the maze keeps MazeCells(x, y) in range; a 40-column search on a 30-column maze
    // gives 30 columns.
    sheet.columns = std::min(columns, grid.MazeSizeX);
    sheet.rows = std::min(rows, grid.MazeSizeY);
    sheet.open.resize(static_cast<std::size_t>(sheet.columns) * static_cast<std::size_t>(sheet.rows));
    for (std::int32_t y = 0; y < sheet.rows; ++y) {
        for (std::int32_t x = 0; x < sheet.columns; ++x)
            sheet.open[static_cast<std::size_t>(y * sheet.columns + x)] = grid.MazeCells(x, y) == CellPathway;
    }
}

// The route as each loop elimination pass leaves it: a pass's cuts are positions in the route
// it started from.
void CutPass(std::vector<CellXY> &route, const SearchRecord &record, const SearchEvent &pass)
{
    // Positions are marked first and the route is rebuilt afterwards, so dropping one cell does
    // not shift the positions of the pass's later cuts.
    std::vector<bool> cut(route.size(), false);
    for (std::int32_t i = 0; i < pass.cutCount; ++i)
        cut[static_cast<std::size_t>(record.cuts[static_cast<std::size_t>(pass.cutFirst + i)].position)] = true;
    std::vector<CellXY> kept;
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (!cut[i])
            kept.push_back(route[i]);
    }
    route = std::move(kept);
}

} // namespace

WorksheetContent DepthFirstWorksheet(const MazeGrid &grid, std::int32_t columns, std::int32_t rows, CellXY goal,
                                     const SearchRecord &record)
{
    WorksheetContent sheet;
    AddCells(sheet, grid, columns, rows);
    sheet.goal = goal;
    // The cells from the start to where the search stands, by depth.
    std::vector<CellXY> path;
    for (const SearchEvent &event : record.events) {
        switch (event.kind) {
        case SearchEventKind::Start:
            sheet.start = event.cell;
            path = {event.cell};
            sheet.order.push_back(event.cell);
            break;
        case SearchEventKind::Enter:
            // Truncating to the depth drops every deeper cell; entering at depth 3 keeps
            // path[0..2] and makes the new cell path[3].
            path.resize(static_cast<std::size_t>(event.depth));
            path.push_back(event.cell);
            sheet.order.push_back(event.cell);
            break;
        case SearchEventKind::Backtrack:
            // Truncating to the event's depth leaves only the cells shallower than it on the path.
            path.resize(static_cast<std::size_t>(event.depth));
            sheet.deadEnds.push_back(event.cell);
            break;
        case SearchEventKind::Reached:
            // The route runs up to and including the reached depth, so depth 4 copies five cells.
            sheet.route.assign(path.begin(), path.begin() + event.depth + 1);
            break;
        case SearchEventKind::LoopPass:
            CutPass(sheet.route, record, event);
            break;
        default:
            break;
        }
    }
    // The cuts of all passes are listed together, without telling which pass made them.
    for (const LoopCut &cut : record.cuts)
        sheet.cuts.push_back(cut.cell);
    return sheet;
}

WorksheetContent QueueWorksheet(const MazeGrid &grid, std::int32_t columns, std::int32_t rows, CellXY goal,
                                const SearchRecord &record)
{
    WorksheetContent sheet;
    AddCells(sheet, grid, columns, rows);
    sheet.goal = goal;
    for (const SearchEvent &event : record.events) {
        if (event.kind == SearchEventKind::Take) {
            // The first cell taken from the queue is taken as the start.
            if (sheet.order.empty())
                sheet.start = event.cell;
            sheet.order.push_back(event.cell);
        } else if (event.kind == SearchEventKind::Traced) {
            // For a Traced event, cutFirst and cutCount give a slice of record.route rather than
            // of record.cuts.
            const auto first = record.route.begin() + event.cutFirst;
            sheet.route.assign(first, first + event.cutCount);
        }
    }
    return sheet;
}
