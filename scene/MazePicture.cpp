#include "MazePicture.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const QColor RouteColor(255, 0, 0);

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

} // namespace

void MazePicture::InitBackground()
{
    BackgroundBitmap = NewPicture();
    BackgroundBitmap.fill(Qt::white);
    MazeBitmap = NewPicture();
    displayed_ = NewPicture();
    WallTextureBitmap = QImage();
    PathwayTextureBitmap = QImage();
}

void MazePicture::ApplyTextures(int wallTextureIndex, int pathwayTextureIndex)
{
    WallTextureBitmap = WallTile(wallTextureIndex).convertToFormat(QImage::Format_RGB32);
    PathwayTextureBitmap = PathwayTile(pathwayTextureIndex).convertToFormat(QImage::Format_RGB32);
}

void MazePicture::DrawMaze(const MazeGrid &grid)
{
    MazeBitmap = BackgroundBitmap.copy();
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
    ShowWholeMazeBitmap();
}

void MazePicture::ShowWholeMazeBitmap()
{
    displayed_ = MazeBitmap.copy();
    spriteRects_.clear();
    changed_ = displayed_.rect();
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
    }
    spriteRects_.clear();
}

void MazePicture::DrawSprite(const SpriteStrip &strip, int x, int y, int frame)
{
    const QRect covered = DrawFrame(strip, displayed_, x, y, frame);
    if (covered.isEmpty())
        return;
    spriteRects_ << covered;
    changed_ += covered;
}

void MazePicture::DrawPath(const PathBuffer &path)
{
    constexpr int half = CellSize / 2;
    constexpr int startMarkerRadius = half / 2;
    constexpr int penWidth = 4;
    QPainter painter(&MazeBitmap);
    painter.setPen(QPen(RouteColor, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(RouteColor);
    const QPoint start = CellCentre(path.PathX[0], path.PathY[0]);
    painter.drawEllipse(start, startMarkerRadius, startMarkerRadius);
    for (std::int32_t i = 0; i < path.PathLength; ++i) {
        painter.drawLine(CellCentre(path.PathX[i], path.PathY[i]), CellCentre(path.PathX[i + 1], path.PathY[i + 1]));
        // Only the last of these shows; the cheap mode skips them.
        if (!RestoreOnlySprites)
            ShowWholeMazeBitmap();
    }
    painter.end();
    PathDrawn = true;
    if (path.PathLength > 0) {
        ShowWholeMazeBitmap();
        return;
    }
    // A route without lines is not shown yet: the next show brings the dot.
    const int reach = startMarkerRadius + penWidth;
    spriteRects_ << (QRect(start - QPoint(reach, reach), start + QPoint(reach, reach)) & MazeBitmap.rect());
}

QRegion MazePicture::TakeChangedRegion()
{
    return std::exchange(changed_, QRegion());
}
