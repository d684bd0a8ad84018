// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SearchReplay.h"

#include <QImage>

class QPainter;
class QRect;

// How the marks of a replayed search look on a cell. Each tint is a colour wash and a mark of
// its own, so they tell apart without colour too: a dot on the route, a cross on a dead end, a
// bar on a cell cut from the route, a ring on a cell waiting in the queue, a square on a cell
// taken from it; the cell being examined is framed. Each is painted
// once on transparency: drawing these on the tiles is far cheaper than painting the marks
// again for every step of a replay.
const QImage &TintOverlay(CellTint tint);
const QImage &OutlineOverlay();

// A cell drawn narrower than this many pixels has no room for its distance from the start.
constexpr double DistanceCellPixels = 24;
// Whether a cell drawn at `zoom` (1 is 100 %) shows its distance.
bool DistanceReadable(double zoom);

// Writes a taken cell's distance from the start into its top-left corner, `cell` in the
// painter's coordinates; the painter is left as it was.
void PaintDistance(QPainter &painter, const QRect &cell, std::int32_t distance);
// The same marks as shapes on any painter, for drawings that stay sharp at every size.
void PaintTint(QPainter &painter, const QRect &cell, CellTint tint);
void PaintOutline(QPainter &painter, const QRect &cell);
