// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The 30 x 30 texture tile of that name (see ImageTable.h); a null image for an unknown name.
QImage DrawTile(const char *name);

// Writes the eighteen 30 x 30 texture tiles as <dir>/<NAME>.png.
void DrawTiles(const QString &dir);
