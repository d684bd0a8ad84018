// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the 24 sprite frames as <dir>/<NAME>.png.
void DrawSprites(const QString &dir);
