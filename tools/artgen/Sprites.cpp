#include "Sprites.h"

void DrawSprites(const QString &) {}
