#pragma once

#include <QString>

// Writes the eighteen 30 x 30 texture tiles as <dir>/<NAME>.png.
void DrawTiles(const QString &dir);
