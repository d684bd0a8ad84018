// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SearchFigures.h"

#include "SearchRecord.h"

#include <algorithm>

SearchFigures FiguresOf(const SearchRecord &record)
{
    SearchFigures figures;
    for (const SearchEvent &event : record.events) {
        switch (event.kind) {
        case SearchEventKind::Start:
        case SearchEventKind::Enter:
            ++figures.entered;
            figures.deepest = std::max(figures.deepest, event.depth);
            break;
        case SearchEventKind::Backtrack:
            ++figures.deadEnds;
            break;
        case SearchEventKind::Reached:
            figures.found = true;
            figures.routeBeforeElimination = event.depth;
            figures.routeLength = event.depth;
            break;
        case SearchEventKind::LoopPass:
            figures.routeLength -= event.cutCount;
            break;
        default:
            break;
        }
    }
    return figures;
}
