// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts every generated picture on one enlarged sheet, so the art can be judged at a glance:
// tiles are shown 3 x 3 to expose seams, sprite strips frame by frame.

#include "ImageTable.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

namespace {

// Each source pixel becomes 4 x 4 sheet pixels, so a 30-pixel tile is 120 wide and a 3 x 3 block
// of it is 360.
constexpr int kZoom = 4;
// Sets only the reserved block size; the repeats are placed by the loaded image's own scaled
// width.
constexpr int kTile = 30;
constexpr int kGap = 16;
constexpr int kLabel = 22;

// One row of numbered frame images: name is the file stem, and width and height are a frame's size
// before zoom.
struct Strip {
    QString name;
    int frames, width, height, zoom;
};

QStringList Tiles()
{
    QStringList names;
    for (const char *name : WallTileImages)
        names << name;
    for (const char *name : PathwayTileImages)
        names << name;
    return names;
}

QList<Strip> Strips()
{
    QList<Strip> strips;
    for (const StripImages &images : AllStripImages) {
        // The large About runner fits the sheet at half the zoom.
        const int zoom = images.width > TileImageSize ? kZoom / 2 : kZoom;
        strips << Strip{QString::fromLatin1(images.stem), images.frames, images.width, images.height, zoom};
    }
    return strips;
}

QImage Load(const QString &dir, const QString &name)
{
    return QImage(dir + "/" + name + ".png");
}

// The icon at every size as it is shown, then the sizes up to this one enlarged, to judge their pixels.
constexpr int kIconZoomUpTo = 64;

// Keeps IconSizes' order; IconRow reads front() and back(), so it needs at least one size here.
QList<int> IconSizesUpTo(int largest)
{
    QList<int> sizes;
    for (int size : IconSizes)
        if (size <= largest)
            sizes << size;
    return sizes;
}

// Checks in two greys, so transparent pixels are told apart from any opaque colour.
void Checker(QPainter &p, const QRect &r)
{
    const int s = 8;
    p.save();
    p.setClipRect(r);
    // The parity of the cell's column plus row, counted from the rect's corner, picks the grey, so
    // neighbouring cells differ; cells that overhang the right or bottom edge are cut by the clip.
    for (int y = r.top(); y <= r.bottom(); y += s)
        for (int x = r.left(); x <= r.right(); x += s)
            p.fillRect(x, y, s, s, (((x - r.left()) / s + (y - r.top()) / s) & 1) ? QColor(0x8a8a8a) : QColor(0x9c9c9c));
    p.restore();
}

void Missing(QPainter &p, const QRect &r)
{
    p.save();
    p.setPen(QPen(QColor(0x404040), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rect's right and bottom edges one pixel beyond it, so the rect is
    // shrunk by one to keep the frame inside the area.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void Label(QPainter &p, int x, int y, const QString &text)
{
    p.setPen(QColor(0x202020));
    // A fixed 1000-pixel box, wide enough for one line of label text.
    p.drawText(QRect(x, y, 1000, kLabel), Qt::AlignLeft | Qt::AlignVCenter, text);
}

int IconRowWidth(const QList<int> &sizes, int zoom)
{
    // Starts with a gap and adds one after each icon: sizes 16 and 32 at zoom 1 give 16 + (16 +
    // 16) + (32 + 16) = 96.
    int width = kGap;
    for (int size : sizes)
        width += size * zoom + kGap;
    return width;
}

// A labelled row of icons, smallest first, standing on one baseline; returns its height.
int IconRow(QPainter &p, const QString &dir, int y, const QList<int> &sizes, int zoom)
{
    Label(p, kGap, y, QString("icon/wendmark-%1..%2  (x%3)").arg(sizes.front()).arg(sizes.back()).arg(zoom));
    y += kLabel;
    // The row is as tall as the last size, and each icon's top is lowered by the difference: a 16
    // in a 64 row at zoom 4 starts 256 - 64 = 192 pixels down.
    const int height = sizes.back() * zoom;
    int x = kGap;
    for (int size : sizes) {
        const QRect area(x, y + height - size * zoom, size * zoom, size * zoom);
        Checker(p, area);
        const QImage img = Load(dir, QString("icon/wendmark-%1").arg(size));
        if (img.isNull())
            Missing(p, area);
        else
            p.drawImage(area.topLeft(), img.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        x += area.width() + kGap;
    }
    // Label, tallest icon and the gap below, which the caller adds to y.
    return kLabel + height + kGap;
}

int Sheet(const QString &dir, const QString &out)
{
    // 30 * 3 * 4 = 360 pixels for the 3 x 3 repeat.
    const int block = kTile * 3 * kZoom;
    const int perRow = 6;
    const QStringList tiles = Tiles();
    const QList<Strip> strips = Strips();
    // Rounds up: 18 tiles make 3 rows of 6, and 19 would make 4.
    const int tileRows = (int(tiles.size()) + perRow - 1) / perRow;

    // 16 + 6 * (360 + 16) = 2272 pixels for the tile grid.
    int width = kGap + perRow * (block + kGap);
    int height = kGap + tileRows * (kLabel + block + kGap);
    for (const Strip &s : strips) {
        width = std::max(width, kGap + s.frames * (s.width * s.zoom + kGap));
        height += kLabel + s.height * s.zoom + kGap;
    }
    // The sheet is also wide enough for both icon rows.
    width = std::max({width, IconRowWidth(IconSizesUpTo(IconSizes.back()), 1),
                      IconRowWidth(IconSizesUpTo(kIconZoomUpTo), kZoom)});
    // Two labelled icon rows: the first as tall as the largest icon at x1, the second reserving 64
    // * 4, the most its tallest icon can be.
    height += 2 * (kLabel + kGap) + IconSizes.back() + kIconZoomUpTo * kZoom;

    QImage sheet(width, height, QImage::Format_ARGB32);
    // A new QImage's pixels are not set, so the background is filled first.
    sheet.fill(QColor(0x808080));
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    p.setFont(font);

    int y = kGap;
    for (int i = 0; i < int(tiles.size()); ++i) {
        const int x = kGap + (i % perRow) * (block + kGap);
        // Tile i sits in column i % 6 of row i / 6, so tile 7 is in column 1 of row 1.
        const int top = y + (i / perRow) * (kLabel + block + kGap);
        Label(p, x, top, tiles[i]);
        const QRect area(x, top + kLabel, block, block);
        Checker(p, area);
        const QImage img = Load(dir, tiles[i]);
        if (img.isNull()) {
            Missing(p, area);
            // A missing tile leaves its checker with a dashed frame.
            continue;
        }
        // Scaled once and drawn nine times edge to edge, so any seam between copies shows.
        const QImage big = img.scaled(img.width() * kZoom, img.height() * kZoom, Qt::IgnoreAspectRatio,
                                      Qt::FastTransformation);
        for (int by = 0; by < 3; ++by)
            for (int bx = 0; bx < 3; ++bx)
                p.drawImage(x + bx * big.width(), top + kLabel + by * big.height(), big);
    }
    // Moves y below all the tile rows.
    y += tileRows * (kLabel + block + kGap);

    for (const Strip &s : strips) {
        Label(p, kGap, y, QString("%1 1..%2  (x%3)").arg(s.name).arg(s.frames).arg(s.zoom));
        y += kLabel;
        for (int f = 0; f < s.frames; ++f) {
            const QRect area(kGap + f * (s.width * s.zoom + kGap), y, s.width * s.zoom, s.height * s.zoom);
            Checker(p, area);
            // Frames are numbered from 1, so the first file is name + "1".
            const QImage img = Load(dir, s.name + QString::number(f + 1));
            if (img.isNull()) {
                Missing(p, area);
                continue;
            }
            p.drawImage(area.topLeft(), img.scaled(img.width() * s.zoom, img.height() * s.zoom,
                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        // y has already moved past the label.
        y += s.height * s.zoom + kGap;
    }
    y += IconRow(p, dir, y, IconSizesUpTo(IconSizes.back()), 1);
    IconRow(p, dir, y, IconSizesUpTo(kIconZoomUpTo), kZoom);
    // Painting is ended before the image is saved.
    p.end();
    return sheet.save(out, "PNG") ? 0 : 1;
}

// One 22 x 16 field per tile at real size, the way the maze shows it, to look for a grid.
int Fields(const QString &dir, const QString &outDir)
{
    QDir().mkpath(outDir);
    int failed = 0;
    for (const QString &name : Tiles()) {
        const QImage img = Load(dir, name);
        if (img.isNull()) {
            ++failed;
            continue;
        }
        // 22 x 16 copies, so a 30-pixel tile gives a 660 x 480 field.
        QImage field(22 * img.width(), 16 * img.height(), QImage::Format_RGB32);
        QPainter p(&field);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 22; ++x)
                p.drawImage(x * img.width(), y * img.height(), img);
        p.end();
        if (!field.save(outDir + "/" + name + ".png", "PNG"))
            ++failed;
    }
    // Returns 1 if any tile was missing or its field could not be saved.
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The labels' font rendering needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--fields")
        return Fields(args[2], args[3]);
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: wendmark-contactsheet ASSET_DIR OUT.png\n"
                               "       wendmark-contactsheet --fields ASSET_DIR OUT_DIR\n";
        // Returns 2 for wrong arguments.
        return 2;
    }
    return Sheet(args[1], args[2]);
}
