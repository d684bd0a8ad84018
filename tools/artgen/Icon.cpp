// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icon.h"

#include "ImageTable.h"
#include "Palette.h"
#include "Tiles.h"

#include <QTextStream>

#include <array>
#include <cmath>
#include <string_view>

namespace {

using tilekit::Col;

// The program's route colour, and a darker red that keeps its edge on the grass once it is wide.
constexpr QRgb kRoute = qRgb(255, 0, 0);
constexpr QRgb kRouteEdge = qRgb(140, 10, 10);

QRgb Rgb(Col c)
{
    return qRgb(int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)));
}

// The maze every size shows: '#' wall, '.' open ground, 'r' ground the route crosses. Cells sit
// at odd rows and columns, the walls between them at even ones; the route comes in through the
// gap in the left wall and leaves through the gap in the right one.
constexpr int kGrid = 11;
constexpr std::array<const char *, kGrid> kMaze = {
    "###########",
    "rrrr#.....#",
    "#.#r#.###.#",
    "#.#r..#.#.#",
    "###r###.#.#",
    "#rrr#.....#",
    "#r#########",
    "#r#..rrrrr#",
    "#r###r###r#",
    "#rrrrr..#rr",
    "###########",
};

// The two smallest sizes are drawn by hand, pixel by pixel, after the maze above: a one-pixel
// wall, a route of one pixel. 'w' wall, 'g' ground, 'r' route, 's' shadow, ' ' clear.
constexpr std::array<const char *, 16> kIcon16 = {
    "wwwwwwwwwwwwwwww",
    "ggggggwggggggggw",
    "rrrrrrwggggggggw",
    "wggwgrwggwwwwggw",
    "wggwgrgggwggwggw",
    "wggwgrgggwggwggw",
    "wwwwgrwwwwggwggw",
    "wggggrwggggggggw",
    "wgrrrrwggggggggw",
    "wgrwwwwwwwwwwwww",
    "wgrwgggggggggggw",
    "wgrwggggrrrrrrrw",
    "wgrwwwwgrwwwwgrw",
    "wgrgggggrggggwrg",
    "wgrrrrrrrggggwrr",
    "wwwwwwwwwwwwwwww",
};

constexpr std::array<const char *, 24> kIcon24 = {
    "wwwwwwwwwwwwwwwwwwwwwww ",
    "wwwwwwwwwwwwwwwwwwwwwwws",
    "gggggggggwgggggggggggwws",
    "rrrrrrrrgwgggggggggggwws",
    "gggggggrgwgggggggggggwws",
    "wwgggwgrgwgggwwwwwgggwws",
    "wwgggwgrgggggwgggwgggwws",
    "wwgggwgrgggggwgggwgggwws",
    "wwgggwgrgggggwgggwgggwws",
    "wwwwwwgrgwwwwwgggwgggwws",
    "wwgggggrgwgggggggggggwws",
    "wwgrrrrrgwgggggggggggwws",
    "wwgrgggggwgggggggggggwws",
    "wwgrgwwwwwwwwwwwwwwwwwws",
    "wwgrgwgggggggggggggggwws",
    "wwgrgwgggggrrrrrrrrrgwws",
    "wwgrgwgggggrgggggggrgwws",
    "wwgrgwwwwwgrgwwwwwgrgwws",
    "wwgrgggggggrgggggwgrgggs",
    "wwgrrrrrrrrrgggggwgrrrrs",
    "wwgggggggggggggggwgggggs",
    "wwwwwwwwwwwwwwwwwwwwwwws",
    "wwwwwwwwwwwwwwwwwwwwwwws",
    " sssssssssssssssssssssss",
};

template <size_t N>
constexpr bool IsSquare(const std::array<const char *, N> &rows)
{
    for (const char *row : rows)
        if (std::string_view(row).size() != N)
            return false;
    return true;
}
static_assert(IsSquare(kIcon16) && IsSquare(kIcon24));

QRgb MapColour(char c)
{
    switch (c) {
    case 'w':
        return Rgb(pal::kCob0);
    case 'g':
        return Rgb(pal::kGrass3);
    case 'r':
        return kRoute;
    case 's':
        return qRgba(0, 0, 0, 70);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

template <size_t N>
QImage FromRows(const std::array<const char *, N> &rows)
{
    const int size = int(N);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, MapColour(rows[size_t(y)][x]));
    return image;
}

// From 32 px up the maze is drawn by rule on a grid of 16 units: a wall one unit thick, a cell
// two units wide.
class DrawnMaze {
public:
    explicit DrawnMaze(int size) : size_(size), unit_(size / 16) {}

    QImage Draw() const
    {
        QImage image(size_, size_, QImage::Format_ARGB32);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                image.setPixel(x, y, Wall(x, y) ? WallColour(x, y) : GroundColour(x, y));
        DrawRoute(image);
        return image;
    }

private:
    // Grid row or column of a pixel row or column.
    int GridAt(int p) const { return p / (3 * unit_) * 2 + (p % (3 * unit_) >= unit_ ? 1 : 0); }
    int GridStart(int i) const { return i / 2 * 3 * unit_ + (i % 2) * unit_; }
    int GridExtent(int i) const { return i % 2 ? 2 * unit_ : unit_; }
    char At(int gx, int gy) const { return kMaze[size_t(gy)][gx]; }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }
    bool Wall(int x, int y) const { return Inside(x, y) && At(GridAt(x), GridAt(y)) == '#'; }

    // From 64 px a wall has room for an outline, from 128 px for the road's cobbles.
    bool Outlined() const { return unit_ >= 4; }
    bool Textured() const { return unit_ >= 8; }

    static QRgb TilePixel(const QImage &tile, int x, int y) { return tile.pixel(x % tile.width(), y % tile.height()); }

    bool NextToGround(int x, int y) const
    {
        return !Wall(x - 1, y) || !Wall(x + 1, y) || !Wall(x, y - 1) || !Wall(x, y + 1);
    }

    QRgb WallColour(int x, int y) const
    {
        if (Outlined() && NextToGround(x, y))
            return Rgb(pal::kStoneDark);
        if (Textured())
            return TilePixel(wallTile_, x, y);
        // Lit from the top left, as the tiles are.
        const int inset = Outlined() ? 2 : 1;
        const bool lit = !Wall(x, y - inset) || !Wall(x - inset, y);
        if (Outlined())
            return Rgb(lit ? pal::kCob2 : pal::kCob1);
        return Rgb(lit ? pal::kCob1 : pal::kCob0);
    }

    QRgb GroundColour(int x, int y) const
    {
        // The walls' shadow falls to the bottom right.
        const int drop = std::max(1, unit_ / 3);
        const bool shaded = Wall(x - drop, y - drop) || Wall(x - drop, y) || Wall(x, y - drop);
        if (!Textured())
            return Rgb(shaded ? pal::kGrass1 : pal::kGrass3);
        const QRgb grass = TilePixel(groundTile_, x, y);
        if (!shaded)
            return grass;
        return qRgb(qRed(grass) * 6 / 10, qGreen(grass) * 6 / 10, qBlue(grass) * 6 / 10);
    }

    // Even, as a cell is, so that the route runs down the middle of it.
    int RouteWidth() const { return unit_ <= 3 ? 2 : (unit_ * 3 / 4 + 1) / 2 * 2; }
    int RouteEdge() const { return unit_ >= 3 ? std::max(1, unit_ / 8) : 0; }

    QRect CellBox(int gx, int gy, int width) const
    {
        const int cx = GridStart(gx) + GridExtent(gx) / 2, cy = GridStart(gy) + GridExtent(gy) / 2;
        return QRect(cx - width / 2, cy - width / 2, width, width);
    }

    void DrawRoute(QImage &image) const
    {
        const int width = RouteWidth();
        if (RouteEdge() > 0)
            PaintRoute(image, width + 2 * RouteEdge(), kRouteEdge);
        PaintRoute(image, width, kRoute);
    }

    // Joins the centre of every route square to its route neighbours to the right and below,
    // and runs the route out of the picture through the gaps in the outer wall.
    void PaintRoute(QImage &image, int width, QRgb colour) const
    {
        for (int gy = 0; gy < kGrid; ++gy)
            for (int gx = 0; gx < kGrid; ++gx) {
                if (At(gx, gy) != 'r')
                    continue;
                QRect box = CellBox(gx, gy, width);
                Fill(image, box, colour);
                if (gx + 1 < kGrid && At(gx + 1, gy) == 'r')
                    Fill(image, box.united(CellBox(gx + 1, gy, width)), colour);
                if (gy + 1 < kGrid && At(gx, gy + 1) == 'r')
                    Fill(image, box.united(CellBox(gx, gy + 1, width)), colour);
                if (gx == 0)
                    Fill(image, box.adjusted(-box.left(), 0, 0, 0), colour);
                if (gx == kGrid - 1)
                    Fill(image, box.adjusted(0, 0, size_ - 1 - box.right(), 0), colour);
            }
    }

    static void Fill(QImage &image, const QRect &r, QRgb colour)
    {
        const QRect clipped = r & image.rect();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                image.setPixel(x, y, colour);
    }

    int size_;
    int unit_;
    QImage wallTile_ = DrawTile("ROAD");
    QImage groundTile_ = DrawTile("GRASSLAND_1");
};

} // namespace

QImage DrawIcon(int size)
{
    if (size == 16)
        return FromRows(kIcon16);
    if (size == 24)
        return FromRows(kIcon24);
    // Above 128 px, pixel art is drawn larger rather than finer.
    if (size > 128 && size % 128 == 0)
        return DrawIcon(128).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (size % 16 != 0)
        return QImage();
    return DrawnMaze(size).Draw();
}

void DrawIcons(const QString &dir)
{
    for (int size : IconSizes) {
        const QString path = QString("%1/icon/wendmark-%2.png").arg(dir).arg(size);
        if (!DrawIcon(size).save(path, "PNG"))
            QTextStream(stderr) << "could not write " << path << "\n";
    }
}
