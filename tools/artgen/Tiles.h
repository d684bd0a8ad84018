// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the eighteen 30 x 30 texture tiles as <dir>/<NAME>.png.
void DrawTiles(const QString &dir);
