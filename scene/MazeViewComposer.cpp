// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeViewComposer.h"

#include "TintPainter.h"
#include "ViewScale.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// Below this many device pixels a cell, its tile would be a blur: one colour says as much.
constexpr double FlatCellPixels = 4;
// The shortest route's light dash, the thinnest pen of the routes, in picture pixels.
constexpr double ThinnestPen = 1.75;

// The kinds of cell a view shows: wall, or pathway with one of the marks, outlined or not.
constexpr int CellKinds = 1 + CellTintCount * 2;

// Numbers each kind from 0 to CellKinds - 1: wall is 0, and any other code counts as pathway. A
// pathway with tint index 2, outlined, is 1 + 2 * 2 + 1 = 6.
int KindOf(std::int32_t code, CellTint tint, bool outlined)
{
    return code == CellWall ? 0 : 1 + static_cast<int>(tint) * 2 + (outlined ? 1 : 0);
}

// Undoes KindOf: kind 6 gives tint (6 - 1) / 2 = 2 and outlined (6 - 1) % 2 = 1. Every kind above
// 0 is looked up as CellPathway.
const QImage &TileOfKind(const MazePicture &picture, int kind)
{
    if (kind == 0)
        return picture.CellTile(CellWall, CellTint::None, false);
    return picture.CellTile(CellPathway, static_cast<CellTint>((kind - 1) / 2), (kind - 1) % 2 == 1);
}

} // namespace

// Leaves both caches alone when nothing changes. Otherwise a cell under FlatCellPixels device
// pixels becomes flat; at scale 0.1 a cell is 3 pixels, so it is flat. The tile size is the cell's
// width rounded up plus one; at scale 1.5 that is 45 + 1 = 46. Scaled tiles are dropped because
// they belong to the old scale or smoothing, but mean colours are kept because they do not depend
// on either.
void MazeViewComposer::SetScale(double scale, bool smooth)
{
    if (scale == scale_ && smooth == smooth_)
        return;
    scale_ = scale;
    smooth_ = smooth;
    flat_ = CellSize * scale < FlatCellPixels;
    tileSize_ = static_cast<int>(std::ceil(CellSize * scale)) + 1;
    scaledTiles_.clear();
}

// With the marks layer off, every pathway is composed as unmarked, so no tint kinds appear.
CellTint MazeViewComposer::TintAt(const MazePicture &picture, std::int32_t x, std::int32_t y) const
{
    return layers_.marks ? picture.TintAt(x, y) : CellTint::None;
}

std::optional<CellXY> MazeViewComposer::Outlined(const MazePicture &picture) const
{
    return layers_.marks ? picture.Outlined() : std::nullopt;
}

QRect MazeViewComposer::MazeRect(const MazeGrid &grid) const
{
    return DeviceRectOf(QRect(0, 0, grid.MazeSizeX * CellSize, grid.MazeSizeY * CellSize), scale_);
}

void MazeViewComposer::Compose(const MazeGrid &grid, const MazePicture &picture, const QRect &area, QImage &target,
                               QPoint at)
{
    // Clips the area to the maze and to what fits in the target. The target's rectangle is moved
    // into view coordinates so that `at` lines up with the area's top-left corner.
    const QRect inside = area & MazeRect(grid) & target.rect().translated(area.topLeft() - at);
    if (inside.isEmpty())
        return;
    // Where the clipped area's top-left corner lands in the target.
    const QPoint insideAt = at + inside.topLeft() - area.topLeft();
    // Under one device pixel a cell, several cells share a pixel, so pixels are averaged instead
    // of copied from tiles. The other layers are painted over either result.
    if (CellSize * scale_ < 1)
        ComposeBlended(grid, picture, inside, target, insideAt);
    else
        ComposeTiles(grid, picture, inside, target, insideAt);
    ComposeLayers(picture, inside, target, insideAt);
}

// Walks device pixels from `from` up to `to`, cutting a span at each cell's first device pixel. If
// cell 1 starts at pixel 45 and cell 2 at 90, then from = 50 gives {1, 50, 40, 5}. The last span
// is cut at `to`.
std::vector<MazeViewComposer::Span> MazeViewComposer::Spans(int from, int to) const
{
    std::vector<Span> spans;
    for (int device = from; device < to;) {
        const std::int32_t cell = PicturePixelOf(device, scale_) / CellSize;
        const int cellStart = FirstDevicePixelOf(cell * CellSize, scale_);
        const int end = std::min(FirstDevicePixelOf((cell + 1) * CellSize, scale_), to);
        spans.push_back({cell, device, end - device, device - cellStart});
        device = end;
    }
    return spans;
}

// Row by row, each cell's run of pixels copied from its scaled tile: no painter, no blending.
void MazeViewComposer::ComposeTiles(const MazeGrid &grid, const MazePicture &picture, const QRect &area,
                                    QImage &target, QPoint at)
{
    // The spans are worked out once for the whole area; every row reuses the same column spans.
    const std::vector<Span> columns = Spans(area.left(), area.right() + 1);
    const std::vector<Span> rows = Spans(area.top(), area.bottom() + 1);
    const std::optional<CellXY> outlined = Outlined(picture);
    // Looked up once a kind, not once a cell.
    std::array<QImage, CellKinds> kindTiles;
    // Filled lazily the first time each kind is met, so they are valid only where kindKnown is
    // set.
    std::array<QRgb, CellKinds> kindColours{};
    std::array<bool, CellKinds> kindKnown{};
    // The kind under each column span for the current row, reused for every device line of that
    // row.
    std::vector<int> kinds(columns.size());
    // Span positions are view coordinates; adding this moves them to target columns.
    const int left = at.x() - area.left();
    for (const Span &row : rows) {
        const std::int32_t *codes = grid.MazeCells.Row(row.cell);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::int32_t x = columns[i].cell;
            const bool isOutlined = outlined && *outlined == CellXY{x, row.cell};
            const CellTint tint = TintAt(picture, x, row.cell);
            const int kind = KindOf(codes[x], tint, isOutlined);
            // The first cell of a kind fetches its tile. Flat views keep only the tile's mean
            // colour, others its scaled copy.
            if (!kindKnown[kind]) {
                const QImage &tile = picture.CellTile(codes[x], tint, isOutlined);
                if (flat_)
                    kindColours[kind] = MeanColour(tile);
                else
                    kindTiles[kind] = ScaledTile(tile);
                kindKnown[kind] = true;
            }
            kinds[i] = kind;
        }
        for (int k = 0; k < row.count; ++k) {
            // Writes 4-byte pixels straight into the target, so the target must hold 32 bits a
            // pixel.
            QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(at.y() + row.first - area.top() + k)) + left;
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const Span &column = columns[i];
                if (flat_) {
                    // A flat cell is one colour across its whole span.
                    std::fill_n(line + column.first, column.count, kindColours[kinds[i]]);
                    continue;
                }
                // The run starts `offset` pixels into the tile. The tile is one pixel wider than
                // any cell, so offset plus count stays inside it.
                const auto *tileLine = reinterpret_cast<const QRgb *>(kindTiles[kinds[i]].constScanLine(row.offset + k));
                std::memcpy(line + column.first, tileLine + column.offset, static_cast<std::size_t>(column.count) * sizeof(QRgb));
            }
        }
    }
}

// Several cells to a pixel: each pixel is the mean of the cells it covers, so that the maze
// reads as a texture of its own instead of a pattern of whichever cells a pixel happens to hit.
void MazeViewComposer::ComposeBlended(const MazeGrid &grid, const MazePicture &picture, const QRect &area,
                                      QImage &target, QPoint at)
{
    // The mean of every kind, taken once per call; MeanColour caches the work across calls.
    std::array<QRgb, CellKinds> colours{};
    for (int kind = 0; kind < CellKinds; ++kind)
        colours[static_cast<std::size_t>(kind)] = MeanColour(TileOfKind(picture, kind));
    // The cells a device pixel covers. At scale 0.01, pixel 3 spans picture pixels 300 to 400,
    // which is cells 10 to ceil(13.3) - 1 = 13. Taking max(first, last) and clamping to the grid
    // keeps at least one cell in range.
    const auto cellsUnder = [this](int device, std::int32_t count) {
        const auto first = static_cast<std::int32_t>(std::floor(device / scale_ / CellSize));
        const auto last = static_cast<std::int32_t>(std::ceil((device + 1) / scale_ / CellSize)) - 1;
        return std::pair(std::clamp(first, 0, count - 1), std::clamp(std::max(first, last), 0, count - 1));
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> columns;
    for (int device = area.left(); device <= area.right(); ++device)
        columns.push_back(cellsUnder(device, grid.MazeSizeX));
    const std::optional<CellXY> outlined = Outlined(picture);
    // Per column: the red, green and blue sums and the cell count, cleared for each device row.
    std::vector<std::array<std::uint32_t, 4>> sums(columns.size());
    for (int device = area.top(); device <= area.bottom(); ++device) {
        std::fill(sums.begin(), sums.end(), std::array<std::uint32_t, 4>{});
        const auto [top, bottom] = cellsUnder(device, grid.MazeSizeY);
        for (std::int32_t y = top; y <= bottom; ++y) {
            const std::int32_t *codes = grid.MazeCells.Row(y);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                for (std::int32_t x = columns[i].first; x <= columns[i].second; ++x) {
                    const bool isOutlined = outlined && *outlined == CellXY{x, y};
                    const QRgb colour = colours[static_cast<std::size_t>(KindOf(codes[x], TintAt(picture, x, y), isOutlined))];
                    sums[i][0] += qRed(colour);
                    sums[i][1] += qGreen(colour);
                    sums[i][2] += qBlue(colour);
                    ++sums[i][3];
                }
            }
        }
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(at.y() + device - area.top())) + at.x();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // The count is at least one, because each range holds a cell once clamped.
            const std::uint32_t count = sums[i][3];
            // Column i lands at target pixel at.x() + i, because the blended path makes one entry
            // a device column.
            line[i] = qRgb(int(sums[i][0] / count), int(sums[i][1] / count), int(sums[i][2] / count));
        }
    }
}

// The distances, routes and sprites, drawn as the picture draws them, scaled.
void MazeViewComposer::ComposeLayers(const MazePicture &picture, const QRect &area, QImage &target, QPoint at) const
{
    // The area in picture pixels, and the cells it touches.
    const QRect pictureArea = PictureRectOf(area, scale_);
    const QRect cells(QPoint(pictureArea.left() / CellSize, pictureArea.top() / CellSize),
                      QPoint(pictureArea.right() / CellSize, pictureArea.bottom() / CellSize));
    // Sprites count only when their layer is on and one of them overlaps the area.
    const bool anySprite = layers_.sprites && std::any_of(picture.Sprites().begin(), picture.Sprites().end(), [&](const auto &sprite) {
        return QRect(sprite.at, sprite.frame.size()).intersects(pictureArea);
    });
    // Distances are read only within the distance table's extent.
    const QRect numbered = cells & QRect(0, 0, picture.Tints().distances.Columns(), picture.Tints().distances.Rows());
    const bool distances = layers_.marks && picture.DistancesShown() && !numbered.isEmpty();
    const bool anyRoute = layers_.routes && !picture.Routes().empty();
    // No painter is made when there is nothing to paint over the tiles.
    if (!anyRoute && !anySprite && !distances)
        return;
    QPainter painter(&target);
    // The clip keeps lines and sprites inside the composed area. After the translate and scale,
    // picture pixels map to target pixels.
    painter.setClipRect(QRect(at, area.size()));
    painter.translate(at - area.topLeft());
    painter.scale(scale_, scale_);
    if (distances)
        ComposeDistances(picture, numbered, painter);
    // Far out, the route's own pens would vanish; a line of one pixel still shows where it goes.
    const bool thin = scale_ * ThinnestPen < 1;
    if (anyRoute) {
        for (const DrawnRoute &route : picture.Routes())
            PaintDrawnRoute(painter, route, cells, thin);
    }
    // Smoothing applies to the sprite frames drawn below, not to the routes drawn above.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    for (const MazePicture::ShownSprite &sprite : picture.Sprites()) {
        if (anySprite && QRect(sprite.at, sprite.frame.size()).intersects(pictureArea))
            painter.drawImage(sprite.at, sprite.frame);
    }
}

void MazeViewComposer::ComposeDistances(const MazePicture &picture, const QRect &cells, QPainter &painter)
{
    for (std::int32_t y = cells.top(); y <= cells.bottom(); ++y) {
        for (std::int32_t x = cells.left(); x <= cells.right(); ++x) {
            // Cells with no distance are left unnumbered.
            if (const std::optional<std::int32_t> distance = picture.DistanceAt(x, y))
                PaintDistance(painter, QRect(x * CellSize, y * CellSize, CellSize, CellSize), *distance);
        }
    }
}

// The tile at this scale, tileSize_ pixels square: cells are at most one pixel narrower, so any
// run of a cell finds its pixels. Whole-number scales repeat each pixel, others smooth them.
QImage MazeViewComposer::ScaledTile(const QImage &tile)
{
    // Keyed by the image's cache key, so the same tile is not scaled twice at one scale.
    auto found = scaledTiles_.find(tile.cacheKey());
    if (found != scaledTiles_.end())
        return *found;
    // A texture change leaves the old tiles behind; they are few, but not forever.
    if (scaledTiles_.size() > 4 * CellKinds)
        scaledTiles_.clear();
    // Converted so every pixel read and every later row copy in ComposeTiles is a 4-byte RGB
    // pixel.
    const QImage source = tile.convertToFormat(QImage::Format_RGB32);
    // Scaled to the largest cell width, tileSize_ - 1. The extra last row and column repeat its
    // edge through the min below.
    const QImage smooth = smooth_ ? source.scaled(tileSize_ - 1, tileSize_ - 1, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation)
                                  : QImage();
    QImage scaled(tileSize_, tileSize_, QImage::Format_RGB32);
    for (int y = 0; y < tileSize_; ++y) {
        auto *line = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < tileSize_; ++x) {
            // Unsmoothed, each device pixel takes the tile pixel that PicturePixelOf gives,
            // clamped to the tile's last pixel, 29.
            line[x] = smooth_ ? smooth.pixel(std::min(x, tileSize_ - 2), std::min(y, tileSize_ - 2))
                              : source.pixel(std::min(PicturePixelOf(x, scale_), CellSize - 1),
                                             std::min(PicturePixelOf(y, scale_), CellSize - 1));
        }
    }
    return *scaledTiles_.insert(tile.cacheKey(), scaled);
}

// Averages red, green and blue over the tile and ignores alpha, caching the result by cache key as
// ScaledTile does.
QRgb MazeViewComposer::MeanColour(const QImage &tile)
{
    auto found = meanColours_.find(tile.cacheKey());
    if (found != meanColours_.end())
        return *found;
    if (meanColours_.size() > 4 * CellKinds)
        meanColours_.clear();
    std::array<double, 3> sum{};
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb pixel = tile.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    }
    // An empty tile counts as one pixel, giving black instead of a division by zero.
    const double count = std::max(1, tile.width() * tile.height());
    const auto mean = [&](double channel) { return static_cast<int>(std::lround(channel / count)); };
    return *meanColours_.insert(tile.cacheKey(), qRgb(mean(sum[0]), mean(sum[1]), mean(sum[2])));
}
