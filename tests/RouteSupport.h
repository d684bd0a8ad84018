// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Apart from TestSupport.h: the maze library's own tests link nothing that knows a route.

#include "PathSearch.h"

#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A search from start to goal with the two switches, as the window sets one up.
inline PathSearch SearchBetween(CellXY start, CellXY goal, bool apriori, bool eliminate)
{
    PathSearch search;
    search.StartX = start.x;
    search.StartY = start.y;
    search.GoalX = goal.x;
    search.GoalY = goal.y;
    search.UseApriori = apriori;
    search.EliminateLoops = eliminate;
    return search;
}

inline PathSearch SearchBetween(QPoint start, QPoint goal, bool apriori, bool eliminate)
{
    return SearchBetween(CellXY{start.x(), start.y()}, CellXY{goal.x(), goal.y()}, apriori, eliminate);
}

// The route cells 0..PathLength as "(x,y) (x,y) ...".
inline QString RouteText(const PathBuffer &path)
{
    QStringList cells;
    for (int i = 0; i <= path.PathLength; ++i)
        cells << QString("(%1,%2)").arg(path.PathX[i]).arg(path.PathY[i]);
    return cells.join(' ');
}

// Makes `route`, written as RouteText writes it, the route in `path`; entries past it stay
// as they were. A route that cannot be read stops the test program: it is the test that is wrong.
inline void SetRoute(PathBuffer &path, const QString &route)
{
    static const QRegularExpression cell("^\\((-?\\d+),(-?\\d+)\\)$");
    const QStringList cells = route.split(' ');
    if (cells.size() > PathCapacity)
        qFatal("SetRoute: %lld cells do not fit the route", static_cast<long long>(cells.size()));
    for (int i = 0; i < cells.size(); ++i) {
        const QRegularExpressionMatch xy = cell.match(cells[i]);
        if (!xy.hasMatch())
            qFatal("SetRoute: \"%s\" in \"%s\" is no cell", qPrintable(cells[i]), qPrintable(route));
        path.PathX[i] = xy.captured(1).toInt();
        path.PathY[i] = xy.captured(2).toInt();
    }
    path.PathLength = static_cast<int>(cells.size()) - 1;
}
