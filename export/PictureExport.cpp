// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureExport.h"

#include "MazePicture.h"
#include "MazeViewComposer.h"
#include "RoutePainter.h"
#include "TintPainter.h"

#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <array>

namespace {

// Sizes at 1x; every one grows with the scale.
constexpr int NumberPixels = 11;
// Text sizes at 1x: the legend's words are drawn two pixels larger than the column and row
// numbers, and `Padding` and `LegendGap` are multiplied by the same scale.
constexpr int LegendPixels = 13;
constexpr int Padding = 4;
constexpr int LegendGap = 8;
// The legend's marks: the three tints in the first row, the two routes in the second.
constexpr int MarksInFirstRow = 3;

// Sets a pixel size rather than a point size, so the text follows the picture's pixels and not the
// screen's dots per inch. Every caller passes a size already multiplied by the scale.
QFont FontOfPixels(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// A mark's swatch: a pathway cell with the mark on it, as the view shows it.
QImage Swatch(const MazePicture &picture, int mark)
{
    // Marks 3 and 4 are the routes, and only mark 4 passes true to RouteLegendCell. Marks 0 to 2
    // fall through to a tinted cell.
    if (mark >= MarksInFirstRow)
        return RouteLegendCell(picture.PathwayTextureBitmap, mark == MarksInFirstRow + 1);
    // A new image in a format QPainter can draw into; the pathway texture itself is not painted
    // on.
    QImage cell = picture.PathwayTextureBitmap.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&cell);
    // Mark i becomes the tint one past it: mark 0 is CellTint 1 and mark 2 is CellTint 3.
    painter.drawImage(0, 0, TintOverlay(static_cast<CellTint>(mark + 1)));
    return cell;
}

} // namespace

PictureExport::PictureExport(const MazeGrid &grid, const MazePicture &picture, const QRect &cells,
                             const PictureOptions &options, LegendWords words)
    : grid_(grid), picture_(picture), cells_(cells), options_(options), words_(std::move(words))
{
    // Clamped once here, so every Scaled() call and the composer in Tiles() see a scale within
    // SmallestPictureScale to LargestPictureScale, whatever the options asked for.
    options_.scale = std::clamp(options_.scale, SmallestPictureScale, LargestPictureScale);
}

QRect PictureExport::CellPixels() const
{
    // Cell coordinates times CellSize times the scale, still in the maze's own coordinates. If
    // CellSize were 8 at scale 2, cells (3, 1) of 10 x 5 would become (48, 16) of 160 x 80.
    // CellsAt() says where that rectangle is placed in the file.
    return QRect(Scaled(cells_.x() * CellSize), Scaled(cells_.y() * CellSize), Scaled(cells_.width() * CellSize),
                 Scaled(cells_.height() * CellSize));
}

QSize PictureExport::CoordinateMargins() const
{
    if (!options_.coordinates)
        return QSize(0, 0);
    // Both margins are measured from the number of the last column, cells_.x() + cells_.width(),
    // which is the largest column label because labels count from 1. The top margin is one line of
    // text. Each margin has a padding on both sides.
    const QFontMetrics metrics(FontOfPixels(Scaled(NumberPixels)));
    const int widest = metrics.horizontalAdvance(QString::number(cells_.x() + cells_.width()));
    return QSize(widest + Scaled(2 * Padding), metrics.height() + Scaled(2 * Padding));
}

QPoint PictureExport::CellsAt() const
{
    // The cells start right after the coordinate margins, or at (0, 0) when coordinates are off.
    const QSize margins = CoordinateMargins();
    return QPoint(margins.width(), margins.height());
}

QSize PictureExport::LegendSize() const
{
    if (!options_.legend)
        return QSize(0, 0);
    // Each entry takes a swatch plus a padding, its word, and two gaps, the same advances
    // PaintLegend makes. The wider of the two rows sets the width. The height is two swatch rows
    // with a padding above, between and below them.
    const QFontMetrics metrics(FontOfPixels(Scaled(LegendPixels)));
    const std::array<QString, 5> words{words_.route, words_.deadEnd, words_.cut, words_.routeFound,
                                       words_.shortestRoute};
    std::array<int, 2> rows{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        rows[i < MarksInFirstRow ? 0 : 1] +=
            Scaled(CellSize + Padding) + metrics.horizontalAdvance(words[i]) + Scaled(2 * LegendGap);
    }
    return QSize(std::max(rows[0], rows[1]) + Scaled(2 * Padding), Scaled(2 * CellSize + 3 * Padding));
}

QSize PictureExport::Size() const
{
    const QPoint at = CellsAt();
    const QSize legend = LegendSize();
    const QRect cells = CellPixels();
    // The width is the wider of the cells and the legend, both starting after the left margin. The
    // height stacks the top margin, the cells and the legend.
    return QSize(std::max(at.x() + cells.width(), at.x() + legend.width()), at.y() + cells.height() + legend.height());
}

bool PictureExport::FitsTheLimit() const
{
    const QSize size = Size();
    // Each side is checked on its own, not the area.
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

// Whole-number scales, each picture pixel a square of the view's own pixels at that zoom;
// white beyond the maze.
QImage PictureExport::Tiles(bool marks, bool routes, bool sprites) const
{
    // `area` is in the scaled maze coordinates, so the composer draws exactly the chosen cells
    // into the image at (0, 0). Cells outside the maze keep the white fill.
    const QRect area = CellPixels();
    QImage tiles(area.size(), QImage::Format_RGB32);
    tiles.fill(Qt::white);
    MazeViewComposer composer;
    composer.SetScale(options_.scale, false);
    composer.SetLayers({marks, routes, sprites});
    composer.Compose(grid_, picture_, area, tiles, QPoint(0, 0));
    return tiles;
}

QImage PictureExport::Render() const
{
    // The tiles go down first; the numbers and the legend then paint into the white margins around
    // them.
    QImage image(Size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(CellsAt(), Tiles(options_.marks, options_.routes, options_.sprites));
    PaintCoordinates(painter);
    PaintLegend(painter);
    return image;
}

// The marks and the routes as shapes, the sprites as images, in the picture's own pixels.
void PictureExport::PaintVectorLayers(QPainter &painter) const
{
    // The chosen cells clipped to the maze, so TintAt and MazeCells are only asked about cells
    // that exist.
    const QRect inMaze = cells_ & QRect(0, 0, grid_.MazeSizeX, grid_.MazeSizeY);
    painter.save();
    // A maze pixel p lands at p * scale + CellsAt() - CellPixels().topLeft(), so the chosen cells'
    // top-left corner lands on CellsAt(). The clip keeps routes and sprites that reach past the
    // chosen cells out of the margins and the legend.
    painter.translate(CellsAt() - CellPixels().topLeft());
    painter.scale(options_.scale, options_.scale);
    const QRect pixels(cells_.topLeft() * CellSize, cells_.size() * CellSize);
    painter.setClipRect(pixels);
    if (options_.marks && !inMaze.isEmpty()) {
        for (std::int32_t y = inMaze.top(); y <= inMaze.bottom(); ++y) {
            for (std::int32_t x = inMaze.left(); x <= inMaze.right(); ++x) {
                const CellTint tint = picture_.TintAt(x, y);
                // Tints on wall cells are not painted.
                if (tint != CellTint::None && grid_.MazeCells(x, y) != CellWall)
                    PaintTint(painter, QRect(x * CellSize, y * CellSize, CellSize, CellSize), tint);
            }
        }
        if (const auto outlined = picture_.Outlined(); outlined && inMaze.contains(outlined->x, outlined->y))
            PaintOutline(painter, QRect(outlined->x * CellSize, outlined->y * CellSize, CellSize, CellSize));
    }
    if (options_.routes) {
        // Every route is handed the chosen cells; sprites are drawn at their own maze-pixel
        // positions, under the same scale and clip.
        for (const DrawnRoute &route : picture_.Routes())
            PaintDrawnRoute(painter, route, cells_);
    }
    if (options_.sprites) {
        for (const MazePicture::ShownSprite &sprite : picture_.Sprites())
            painter.drawImage(sprite.at, sprite.frame);
    }
    // Dropping the transform and clip lets the numbers and the legend paint in file pixels
    // afterwards.
    painter.restore();
}

void PictureExport::PaintCoordinates(QPainter &painter) const
{
    if (!options_.coordinates)
        return;
    painter.save();
    painter.setFont(FontOfPixels(Scaled(NumberPixels)));
    painter.setPen(Qt::black);
    const QPoint at = CellsAt();
    const int cell = Scaled(CellSize);
    const int pad = Scaled(Padding);
    // Column labels are centred over their columns in the top margin. Row labels are right-aligned
    // in the left margin, ending one padding before the cells. Both count from 1.
    for (int i = 0; i < cells_.width(); ++i) {
        const QRect box(at.x() + i * cell, 0, cell, at.y());
        painter.drawText(box, Qt::AlignCenter, QString::number(cells_.x() + i + 1));
    }
    for (int i = 0; i < cells_.height(); ++i) {
        const QRect box(0, at.y() + i * cell, at.x() - pad, cell);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(cells_.y() + i + 1));
    }
    painter.restore();
}

void PictureExport::PaintLegend(QPainter &painter) const
{
    if (!options_.legend)
        return;
    painter.save();
    const QFont font = FontOfPixels(Scaled(LegendPixels));
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::array<QString, 5> words{words_.route, words_.deadEnd, words_.cut, words_.routeFound,
                                       words_.shortestRoute};
    const int cell = Scaled(CellSize);
    const int pad = Scaled(Padding);
    // The legend starts one padding below the cells. At the fourth entry x returns to the left
    // edge, and that entry and the next drop by one swatch plus a padding. The advances match
    // LegendSize(), so both rows fit the space it reserved.
    const int top = CellsAt().y() + CellPixels().height() + pad;
    int x = CellsAt().x() + pad;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == MarksInFirstRow)
            x = CellsAt().x() + pad;
        const int y = top + (i < MarksInFirstRow ? 0 : cell + pad);
        painter.drawImage(QRect(x, y, cell, cell), Swatch(picture_, static_cast<int>(i)));
        x += cell + pad;
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(words[i]) + pad, cell), Qt::AlignLeft | Qt::AlignVCenter,
                         words[i]);
        x += metrics.horizontalAdvance(words[i]) + Scaled(2 * LegendGap);
    }
    painter.restore();
}

QString PictureExport::Write(const QString &path) const
{
    // Any format other than Svg is written as PNG.
    return options_.format == PictureFormat::Svg ? WriteSvg(path) : WritePng(path);
}

QString PictureExport::WritePng(const QString &path) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file; only commit() replaces the file at `path`, and
    // cancelWriting() makes sure a half-written PNG never does.
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(Render())) {
        file.cancelWriting();
        return writer.errorString();
    }
    return file.commit() ? QString() : file.errorString();
}

QString PictureExport::WriteSvg(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // At 96 dots an inch a picture pixel is a CSS pixel, the unit SVG readers take.
    svg.setResolution(96);
    // Size and view box are both the picture's pixels, so one SVG unit is one picture pixel.
    svg.setSize(Size());
    svg.setViewBox(QRect(QPoint(0, 0), Size()));
    svg.setTitle(QStringLiteral("Wendmark"));
    {
        // The painter ends at the closing brace, which ends painting on the generator and makes it
        // finish its output. This has to happen before the file's error state is checked and the
        // file is committed.
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), Size()), Qt::white);
        // Only the bare tiles go in as an image; marks, routes and sprites follow as shapes
        // through PaintVectorLayers().
        painter.drawImage(CellsAt(), Tiles(false, false, false));
        PaintVectorLayers(painter);
        PaintCoordinates(painter);
        PaintLegend(painter);
    }
    // The generator reports no write errors itself, so the file's own error state decides.
    if (file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return file.errorString();
    }
    return file.commit() ? QString() : file.errorString();
}
