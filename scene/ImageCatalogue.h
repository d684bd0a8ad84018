#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Equally sized frames with alpha, drawn by index.
struct SpriteStrip {
    int Width = 0;
    int Height = 0;
    QList<QImage> Frames;
};

struct SpriteStrips {
    SpriteStrip RunnerStrip;      // 30 x 36, 4 frames: walking
    SpriteStrip RunnerSpinStrip;  // 30 x 42, 9 frames: spinning after arrival
    SpriteStrip GoalStrip;        // 30 x 43, 7 frames: the destination marker
    SpriteStrip AboutRunnerStrip; // 80 x 96, 4 frames: the About page
};

constexpr int TextureChoices = 9;

// The tiles in the order of the texture choices 1 to 9.
const QStringList &WallTileNames();
const QStringList &PathwayTileNames();

// Decodes the named image carried with the program ("ROAD", "GRASSLAND_1", ...). A name
// that is not carried gives a null image.
QImage LoadImageResource(const QString &name);

// The tile of texture choice n (1 to 9); any other n gives choice 1.
QImage WallTile(int choice);
QImage PathwayTile(int choice);

SpriteStrip MakeStrip(int width, int height, const QStringList &names);
SpriteStrips LoadSpriteStrips();

// Draws frame `index` with its top-left corner at (x, y), blended by alpha and clipped to
// the canvas. Returns the part of the canvas it covered.
QRect DrawFrame(const SpriteStrip &strip, QImage &canvas, int x, int y, int index);
