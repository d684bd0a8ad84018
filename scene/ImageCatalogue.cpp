#include "ImageCatalogue.h"

#include <QPainter>

namespace {

QStringList Numbered(const QString &stem, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << stem + QString::number(n);
    return names;
}

int ValidChoice(int choice)
{
    return choice >= 1 && choice <= TextureChoices ? choice : 1;
}

} // namespace

const QStringList &WallTileNames()
{
    static const QStringList names = {"ROAD", "DUNGEON", "FOREST", "CASTLE", "HILLS",
                                      "JUNGLE", "MOUNTAIN", "SNOW", "WATER"};
    return names;
}

const QStringList &PathwayTileNames()
{
    static const QStringList names = {"GRASSLAND_1", "DESERT", "GRASSLAND_2", "GRASSLAND_3", "GRASSLAND_4",
                                      "GRASSLAND_5", "GRASSLAND_6", "GRASSLAND_7", "GRASSLAND_8"};
    return names;
}

QImage LoadImageResource(const QString &name)
{
    return QImage(":/images/" + name);
}

QImage WallTile(int choice)
{
    return LoadImageResource(WallTileNames().at(ValidChoice(choice) - 1));
}

QImage PathwayTile(int choice)
{
    return LoadImageResource(PathwayTileNames().at(ValidChoice(choice) - 1));
}

SpriteStrip MakeStrip(int width, int height, const QStringList &names)
{
    SpriteStrip strip{width, height, {}};
    for (const QString &name : names) {
        // Premultiplied is what the painter blends fastest.
        strip.Frames << LoadImageResource(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return strip;
}

SpriteStrips LoadSpriteStrips()
{
    return {
        MakeStrip(30, 36, Numbered("MASHIMARO_RUNNING_SMALL_", 4)),
        MakeStrip(30, 42, Numbered("MASHIMARO_SPINNING_SMALL_", 9)),
        MakeStrip(30, 43, Numbered("CHILI_PEPPER_SPINNING_SMALL_", 7)),
        MakeStrip(80, 96, Numbered("MASHIMARO_RUNNING_", 4)),
    };
}

QRect DrawFrame(const SpriteStrip &strip, QImage &canvas, int x, int y, int index)
{
    if (index < 0 || index >= strip.Frames.size())
        return {};
    const QRect covered = QRect(x, y, strip.Width, strip.Height) & canvas.rect();
    if (covered.isEmpty())
        return {};
    QPainter painter(&canvas);
    painter.drawImage(QPoint(x, y), strip.Frames.at(index));
    return covered;
}
