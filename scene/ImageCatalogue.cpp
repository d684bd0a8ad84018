// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageCatalogue.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Converts a table of C-string names into a list in the same order, reading each name as Latin-1.
template <std::size_t N>
QStringList Names(const std::array<const char *, N> &names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Frame names count from 1 to `frames`: GoalImages, with 7 frames, gives its stem followed by 1 up
// to its stem followed by 7.
QStringList FrameNames(const StripImages &images)
{
    QStringList names;
    for (int n = 1; n <= images.frames; ++n)
        names << QString::fromLatin1(images.stem) + QString::number(n);
    return names;
}

} // namespace

QStringList WallTileNames()
{
    return Names(WallTileImages);
}

QStringList PathwayTileNames()
{
    return Names(PathwayTileImages);
}

// Wall tiles come first, then pathway tiles, then each strip's frames in AllStripImages order: 9 +
// 9 + 4 + 9 + 7 + 4 = 42 names.
QStringList AllImageNames()
{
    QStringList names = WallTileNames() + PathwayTileNames();
    for (const StripImages &images : AllStripImages)
        names += FrameNames(images);
    return names;
}

QString PlainImageName(const QString &name)
{
    return name.toLower().replace('_', ' ');
}

int ValidTextureChoice(int choice)
{
    return choice >= 1 && choice <= TextureChoices ? choice : 1;
}

QImage ReadPng(const QString &path)
{
    // Told the format, or the reader loads every image plugin to ask each what the file is.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage LoadImageResource(const QString &name)
{
    return ReadPng(":/images/" + name);
}

QImage WallTile(int choice)
{
    // ValidTextureChoice keeps the choice between 1 and 9, so subtracting one always gives an
    // index from 0 to 8, which both nine-entry tables hold.
    return LoadImageResource(WallTileNames().at(ValidTextureChoice(choice) - 1));
}

QImage PathwayTile(int choice)
{
    return LoadImageResource(PathwayTileNames().at(ValidTextureChoice(choice) - 1));
}

SpriteStrip MakeStrip(int width, int height, const QStringList &names)
{
    // The strip's size comes from the caller, not from the images read.
    SpriteStrip strip{width, height, {}};
    for (const QString &name : names) {
        // Premultiplied is what the painter blends fastest.
        strip.Frames << LoadImageResource(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return strip;
}

SpriteStrip LoadStrip(const StripImages &images)
{
    return MakeStrip(images.width, images.height, FrameNames(images));
}

SpriteStrips LoadSpriteStrips()
{
    return {LoadStrip(RunnerImages), LoadStrip(RunnerSpinImages), LoadStrip(GoalImages), LoadStrip(AboutRunnerImages)};
}

QRect DrawFrame(const SpriteStrip &strip, QImage &canvas, int x, int y, int index)
{
    // An index outside the strip draws nothing and returns an empty rectangle.
    if (index < 0 || index >= strip.Frames.size())
        return {};
    // Only the part on the canvas is reported: a 30-pixel-wide frame at x = -10 covers columns 0
    // to 19.
    const QRect covered = QRect(x, y, strip.Width, strip.Height) & canvas.rect();
    if (covered.isEmpty())
        return {};
    QPainter painter(&canvas);
    painter.drawImage(QPoint(x, y), strip.Frames.at(index));
    return covered;
}
