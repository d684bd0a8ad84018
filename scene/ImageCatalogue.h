// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ImageTable.h"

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
    SpriteStrip RunnerStrip;      // walking
    SpriteStrip RunnerSpinStrip;  // spinning after arrival
    SpriteStrip GoalStrip;        // the destination marker
    SpriteStrip AboutRunnerStrip; // the About page
};

constexpr int TextureChoices = static_cast<int>(WallTileImages.size());

// The tiles in the order of the texture choices 1 to 9.
QStringList WallTileNames();
QStringList PathwayTileNames();
// Every image carried, tiles and frames.
QStringList AllImageNames();
// An image's name in plain words, "WATER" as "water", "GRASSLAND_2" as "grassland 2".
QString PlainImageName(const QString &name);

// Decodes a PNG file or resource; a null image if it cannot.
QImage ReadPng(const QString &path);
// Decodes the named image carried with the program ("ROAD", "GRASSLAND_1", ...). A name
// that is not carried gives a null image.
QImage LoadImageResource(const QString &name);

// Choice n itself for 1 to 9; any other n stands for choice 1.
int ValidTextureChoice(int choice);
// The tile of texture choice n (1 to 9); any other n gives choice 1.
QImage WallTile(int choice);
QImage PathwayTile(int choice);

SpriteStrip MakeStrip(int width, int height, const QStringList &names);
// The frames of a strip of the table, loaded.
SpriteStrip LoadStrip(const StripImages &images);
SpriteStrips LoadSpriteStrips();

// Draws frame `index` with its top-left corner at (x, y), blended by alpha and clipped to
// the canvas. Returns the part of the canvas it covered.
QRect DrawFrame(const SpriteStrip &strip, QImage &canvas, int x, int y, int index);
