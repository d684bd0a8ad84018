// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazePicture.h"

#include "RoutePainter.h"
#include "TintPainter.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

CellTint TintOf(const ReplayTints &tints, std::int32_t x, std::int32_t y)
{
    return tints.tints.Contains(x, y) ? tints.tints(x, y) : CellTint::None;
}

// Taken cells show their distance, and stay numbered once on the route traced back.
bool HasDistance(const ReplayTints &tints, std::int32_t x, std::int32_t y)
{
    const CellTint tint = TintOf(tints, x, y);
    return (tint == CellTint::Taken || tint == CellTint::Route) && tints.distances.Contains(x, y);
}

QPoint CellCentre(std::int32_t x, std::int32_t y)
{
    const CellXY corner = PixelOfCell(x, y);
    return {corner.x + CellSize / 2, corner.y + CellSize / 2};
}

QImage NewPicture()
{
    // Opaque 32-bit: the same colours as 24-bit, and far cheaper to copy and paint.
    return QImage(MapWidthPx, MapHeightPx, QImage::Format_RGB32);
}

void CopyRect(const QImage &from, QImage &to, const QRect &rect)
{
    const std::size_t bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(reinterpret_cast<QRgb *>(to.scanLine(y)) + rect.left(),
                    reinterpret_cast<const QRgb *>(from.constScanLine(y)) + rect.left(), bytes);
    }
}

// Each 8-bit channel of x times alpha / 255, two channels at a time.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t alpha)
{
    std::uint32_t redBlue = (x & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    std::uint32_t alphaGreen = ((x >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// Premultiplied source over an opaque picture, the part of `over` at `at` that falls in
// `area`: for a cell's few hundred pixels far cheaper than starting a painter.
void BlendOver(QImage &picture, const QImage &over, QPoint at, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *to = reinterpret_cast<QRgb *>(picture.scanLine(y)) + area.left();
        const auto *from = reinterpret_cast<const QRgb *>(over.constScanLine(y - at.y())) + (area.left() - at.x());
        for (int x = 0; x < area.width(); ++x) {
            const QRgb source = from[x];
            if (source != 0)
                to[x] = source + ByteMul(to[x], 255 - qAlpha(source));
        }
    }
}

// The cells the picture shows, partly shown ones included.
QRect PictureCells()
{
    return QRect(0, 0, (MapWidthPx + CellSize - 1) / CellSize, (MapHeightPx + CellSize - 1) / CellSize);
}

} // namespace

void MazePicture::InitBackground()
{
    MazeBitmap = NewPicture();
    tiles_ = NewPicture();
    routes_ = QImage();
    routesDrawn_ = false;
    tints_ = {};
    displayed_ = NewPicture();
    WallTextureBitmap = QImage();
    PathwayTextureBitmap = QImage();
}

void MazePicture::ApplyTextures(int wallTextureIndex, int pathwayTextureIndex)
{
    markedPathway_ = {};
    WallTextureBitmap = WallTile(wallTextureIndex).convertToFormat(QImage::Format_RGB32);
    PathwayTextureBitmap = PathwayTile(pathwayTextureIndex).convertToFormat(QImage::Format_RGB32);
}

QImage MazePicture::Background()
{
    QImage white = NewPicture();
    white.fill(Qt::white);
    return white;
}

void MazePicture::DrawMaze(const MazeGrid &grid)
{
    // Drawn over in place, unless the shown picture still has these pixels.
    if (!MazeBitmap.isDetached())
        MazeBitmap = NewPicture();
    MazeBitmap.fill(Qt::white);
    // Only the cells that reach into the picture; the rest would be clipped away.
    const std::int32_t columns = std::min(grid.MazeSizeX, (MapWidthPx + CellSize - 1) / CellSize);
    const std::int32_t rows = std::min(grid.MazeSizeY, (MapHeightPx + CellSize - 1) / CellSize);
    QPainter painter(&MazeBitmap);
    for (std::int32_t y = 0; y < rows; ++y) {
        for (std::int32_t x = 0; x < columns; ++x) {
            const QImage &tile = grid.MazeCells(x, y) == CellWall ? WallTextureBitmap : PathwayTextureBitmap;
            const CellXY corner = PixelOfCell(x, y);
            painter.drawImage(corner.x, corner.y, tile);
        }
    }
    painter.end();
    // Kept aside only when marks or a route are first drawn: most pictures never get one.
    tilesKept_ = false;
    shortestShown_ = false;
    redRoute_.clear();
    if (std::exchange(routesDrawn_, false))
        routes_.fill(Qt::transparent);
    drawnRoutes_.clear();
    tints_ = {};
    ShowWholeMazeBitmap();
    mazeChanged_ += QRect(0, 0, grid.MazeSizeX * CellSize, grid.MazeSizeY * CellSize);
}

QImage &MazePicture::RoutesLayer()
{
    // Made for the first route: most pictures never get one.
    if (routes_.isNull()) {
        routes_ = QImage(MapWidthPx, MapHeightPx, QImage::Format_ARGB32_Premultiplied);
        routes_.fill(Qt::transparent);
    }
    return routes_;
}

void MazePicture::KeepTiles()
{
    if (!std::exchange(tilesKept_, true))
        tiles_ = MazeBitmap.copy();
}

bool MazePicture::ShowTints(const ReplayTints &tints)
{
    KeepTiles();
    const ReplayTints old = std::exchange(tints_, tints);
    bool underSprites = false;
    // Only the cells of the picture can look different.
    for (std::int32_t x = 0; x < PictureColumns; ++x) {
        for (std::int32_t y = 0; y < PictureRows; ++y) {
            if (TintOf(old, x, y) != TintOf(tints_, x, y))
                underSprites |= RecomposeCell(x, y);
        }
    }
    if (old.outlined != tints_.outlined) {
        for (const std::optional<CellXY> &cell : {old.outlined, tints_.outlined}) {
            if (cell && TintOf(old, cell->x, cell->y) == TintOf(tints_, cell->x, cell->y))
                underSprites |= RecomposeCell(cell->x, cell->y);
        }
    }
    return underSprites;
}

bool MazePicture::ShowDistances(bool shown)
{
    if (std::exchange(distancesShown_, shown) == shown || tints_.distances.Columns() == 0)
        return false;
    bool underSprites = false;
    for (std::int32_t x = 0; x < PictureColumns; ++x) {
        for (std::int32_t y = 0; y < PictureRows; ++y) {
            if (HasDistance(tints_, x, y))
                underSprites |= RecomposeCell(x, y);
        }
    }
    // Beyond the picture only a view of the whole maze draws them.
    mazeChanged_ += QRect(0, 0, tints_.distances.Columns() * CellSize, tints_.distances.Rows() * CellSize);
    return underSprites;
}

bool MazePicture::ShowTintChanges(const ReplayTints &tints, const std::vector<CellXY> &cells)
{
    if (tints.tints.Columns() != tints_.tints.Columns() || tints.tints.Rows() != tints_.tints.Rows()
        || tints.distances.Columns() != tints_.distances.Columns())
        return ShowTints(tints);
    KeepTiles();
    const std::optional<CellXY> oldOutline = std::exchange(tints_.outlined, tints.outlined);
    bool underSprites = false;
    const bool distances = tints_.distances.Contains(0, 0);
    for (const CellXY &cell : cells) {
        const CellTint tint = tints.tints(cell.x, cell.y);
        if (distances)
            tints_.distances(cell.x, cell.y) = tints.distances(cell.x, cell.y);
        if (std::exchange(tints_.tints(cell.x, cell.y), tint) != tint)
            underSprites |= RecomposeCell(cell.x, cell.y);
    }
    if (oldOutline != tints_.outlined) {
        for (const std::optional<CellXY> &cell : {oldOutline, tints_.outlined}) {
            if (cell)
                underSprites |= RecomposeCell(cell->x, cell->y);
        }
    }
    return underSprites;
}

// The cell again from its layers: tile, mark, outline, routes. True when it was under a sprite,
// which is gone from the displayed picture then.
bool MazePicture::RecomposeCell(std::int32_t x, std::int32_t y)
{
    const CellXY corner = PixelOfCell(x, y);
    const QRect cell(corner.x, corner.y, CellSize, CellSize);
    const QRect shown = cell & MazeBitmap.rect();
    if (shown.isEmpty())
        return false;
    const CellTint tint = TintOf(tints_, x, y);
    const bool outlined = tints_.outlined == CellXY{x, y};
    if (tint == CellTint::None && !outlined) {
        CopyRect(tiles_, MazeBitmap, shown);
    } else {
        // The search enters pathway cells only, so a marked cell is a marked pathway tile.
        const QImage &marked = MarkedPathway(tint, outlined);
        for (int row = shown.top(); row <= shown.bottom(); ++row) {
            std::memcpy(reinterpret_cast<QRgb *>(MazeBitmap.scanLine(row)) + shown.left(),
                        reinterpret_cast<const QRgb *>(marked.constScanLine(row - cell.top())) + (shown.left() - cell.left()),
                        static_cast<std::size_t>(shown.width()) * sizeof(QRgb));
        }
    }
    if (const std::optional<std::int32_t> distance = DistanceAt(x, y)) {
        QPainter painter(&MazeBitmap);
        PaintDistance(painter, cell, *distance);
    }
    if (routesDrawn_)
        BlendOver(MazeBitmap, routes_, QPoint(0, 0), shown);
    CopyRect(MazeBitmap, displayed_, shown);
    changed_ += shown;
    mazeChanged_ += cell;
    for (const QRect &sprite : std::as_const(spriteRects_)) {
        if (sprite.intersects(shown))
            return true;
    }
    return false;
}

const QImage &MazePicture::MarkedPathway(CellTint tint, bool outlined) const
{
    QImage &marked = markedPathway_[static_cast<std::size_t>(tint)][outlined ? 1 : 0];
    if (marked.isNull()) {
        marked = PathwayTextureBitmap.convertToFormat(QImage::Format_RGB32);
        const QRect cell(0, 0, CellSize, CellSize);
        BlendOver(marked, TintOverlay(tint), QPoint(0, 0), cell);
        if (outlined)
            BlendOver(marked, OutlineOverlay(), QPoint(0, 0), cell);
    }
    return marked;
}

void MazePicture::ShowWholeMazeBitmap()
{
    // Shared until either is drawn on; a picture without sprites never needs its own copy.
    displayed_ = MazeBitmap;
    spriteRects_.clear();
    changed_ = displayed_.rect();
    mazeChanged_ += displayed_.rect();
    ForgetSprites();
}

void MazePicture::ForgetSprites()
{
    for (const ShownSprite &sprite : sprites_)
        mazeChanged_ += QRect(sprite.at, sprite.frame.size());
    sprites_.clear();
}

void MazePicture::ShowMazeBitmap()
{
    if (!RestoreOnlySprites) {
        ShowWholeMazeBitmap();
        return;
    }
    for (const QRect &rect : std::as_const(spriteRects_)) {
        CopyRect(MazeBitmap, displayed_, rect);
        changed_ += rect;
        mazeChanged_ += rect;
    }
    spriteRects_.clear();
    ForgetSprites();
}

void MazePicture::DrawSprite(const SpriteStrip &strip, int x, int y, int frame)
{
    if (frame < 0 || frame >= strip.Frames.size())
        return;
    sprites_.push_back({strip.Frames.at(frame), QPoint(x, y)});
    mazeChanged_ += QRect(x, y, strip.Width, strip.Height);
    const QRect covered = DrawFrame(strip, displayed_, x, y, frame);
    if (covered.isEmpty())
        return;
    spriteRects_ << covered;
    changed_ += covered;
}

void MazePicture::DrawPath(const PathBuffer &path)
{
    constexpr int startMarkerRadius = CellSize / 4;
    constexpr int penWidth = 4;
    redRoute_.clear();
    redRoute_.reserve(static_cast<std::size_t>(path.PathLength) + 1);
    for (std::int32_t i = 0; i <= path.PathLength; ++i)
        redRoute_.push_back({path.PathX[i], path.PathY[i]});
    if (shortestShown_) {
        // The dashed route is in the layer already: the picture is composed again from it.
        PathDrawn = true;
        ShowShortestRoute(ShortestRoute);
        return;
    }
    KeepTiles();
    DrawnRoute route{RouteLine(redRoute_), RouteLine(ShortestRoute)};
    // Into the picture, and the same into the routes' layer, which cells are composed from.
    // Drawn aliased, the route's pixels are all opaque, so both give the same picture.
    for (QImage *on : {&MazeBitmap, &RoutesLayer()}) {
        QPainter painter(on);
        PaintDrawnRoute(painter, route, PictureCells());
    }
    routesDrawn_ = true;
    PathDrawn = true;
    mazeChanged_ += RouteBounds(route);
    drawnRoutes_.push_back(std::move(route));
    if (path.PathLength > 0) {
        ShowWholeMazeBitmap();
        return;
    }
    // A route without lines is not shown yet: the next show brings the dot.
    const QPoint start = CellCentre(path.PathX[0], path.PathY[0]);
    const int reach = startMarkerRadius + penWidth;
    spriteRects_ << (QRect(start - QPoint(reach, reach), start + QPoint(reach, reach)) & MazeBitmap.rect());
}

bool MazePicture::ShowShortestRoute(const std::vector<CellXY> &route)
{
    ShortestRoute = route;
    shortestShown_ = true;
    KeepTiles();
    // The routes shown now: the red one as DrawPath drew it, while it is drawn, and this one.
    for (const DrawnRoute &shown : drawnRoutes_)
        mazeChanged_ += RouteBounds(shown);
    drawnRoutes_ = {DrawnRoute{RouteLine(PathDrawn ? redRoute_ : std::vector<CellXY>{}), RouteLine(ShortestRoute)}};
    mazeChanged_ += RouteBounds(drawnRoutes_.front());
    RoutesLayer().fill(Qt::transparent);
    QPainter layer(&routes_);
    PaintDrawnRoute(layer, drawnRoutes_.front(), PictureCells());
    layer.end();
    routesDrawn_ = true;
    bool underSprites = false;
    for (std::int32_t x = 0; x < PictureColumns; ++x) {
        for (std::int32_t y = 0; y < PictureRows; ++y)
            underSprites |= RecomposeCell(x, y);
    }
    return underSprites;
}

QImage RouteLegendCell(const QImage &pathwayTile, bool shortest)
{
    QImage cell = pathwayTile.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&cell);
    if (shortest) {
        // From the left edge to the right one: centre to centre, half a cell to the left.
        painter.translate(-CellSize / 2, 0);
        PaintDrawnRoute(painter, DrawnRoute{RouteLine(), RouteLine({{0, 0}, {1, 0}})}, QRect(0, 0, 2, 1));
    } else {
        painter.setPen(QPen(RouteColor, 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPoint(0, CellSize / 2), QPoint(CellSize, CellSize / 2));
    }
    return cell;
}

QRegion MazePicture::TakeChangedRegion()
{
    mazeChanged_ = QRegion();
    return std::exchange(changed_, QRegion());
}

QRegion MazePicture::TakeChangedMazeRegion()
{
    changed_ = QRegion();
    return std::exchange(mazeChanged_, QRegion());
}

std::optional<std::int32_t> MazePicture::DistanceAt(std::int32_t x, std::int32_t y) const
{
    if (!distancesShown_ || !HasDistance(tints_, x, y))
        return std::nullopt;
    return tints_.distances(x, y);
}

CellTint MazePicture::TintAt(std::int32_t x, std::int32_t y) const
{
    return TintOf(tints_, x, y);
}

const QImage &MazePicture::CellTile(std::int32_t code, CellTint tint, bool outlined) const
{
    if (code == CellWall)
        return WallTextureBitmap;
    if (tint == CellTint::None && !outlined)
        return PathwayTextureBitmap;
    return MarkedPathway(tint, outlined);
}
