#include "Tiles.h"

void DrawTiles(const QString &) {}
