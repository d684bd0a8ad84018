// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ImageCatalogue.h"
#include "MazeGrid.h"
#include "PathSearch.h"
#include "PictureGeometry.h"
#include "RoutePainter.h"
#include "SearchReplay.h"

#include <QImage>

#include <array>
#include <QList>
#include <QRegion>

#include <vector>

// The maze as the user sees it: a composed picture (white background, one tile a cell, the
// marks of a replayed search, the routes once drawn) and the displayed copy that sprites are
// drawn on.
class MazePicture {
public:
    // Creates the empty pictures; call once.
    void InitBackground();
    // Takes the tiles of the chosen textures (1 to 9; anything else is choice 1). Does not redraw.
    void ApplyTextures(int wallTextureIndex, int pathwayTextureIndex);
    // Recomposes the picture from the maze and shows it; routes and marks are gone then.
    void DrawMaze(const MazeGrid &grid);
    // Shows the marks of a replayed search, under the routes: only the cells whose marks
    // differ from those shown are drawn again. True when one of them lay under a sprite: the
    // sprites are to be drawn again then.
    bool ShowTints(const ReplayTints &tints);
    // The same when only `cells` may have changed since the tints were last shown, and the
    // outline: as cheap as the cells are few, whatever the tints' extent.
    bool ShowTintChanges(const ReplayTints &tints, const std::vector<CellXY> &cells);
    void ClearTints() { ShowTints({}); }
    // Whether taken cells show their distance from the start, as they do at first: a view too
    // far out has no room for the numbers. True when a cell redrawn lay under a sprite.
    bool ShowDistances(bool shown);
    bool DistancesShown() const { return distancesShown_; }
    // The number a cell shows, none when it shows none.
    std::optional<std::int32_t> DistanceAt(std::int32_t x, std::int32_t y) const;
    const ReplayTints &Tints() const { return tints_; }
    // Shows the composed picture again, wiping the sprites drawn since.
    void ShowMazeBitmap();
    // Draws one frame of a strip onto the displayed picture.
    void DrawSprite(const SpriteStrip &strip, int x, int y, int frame);
    // Draws the route in red into the composed picture and shows it, or for a route of one
    // cell leaves the start dot to the next show; sets PathDrawn.
    void DrawPath(const PathBuffer &path);
    // Draws `route` dashed at once, on the picture as it is, or takes the dashed route away
    // for an empty one; a red route stays. True when the sprites are to be drawn again.
    bool ShowShortestRoute(const std::vector<CellXY> &route);

    const QImage &Displayed() const { return displayed_; }
    // What changed on the displayed picture since the last call, for the window to repaint.
    QRegion TakeChangedRegion();
    // The same for the whole maze, in its picture pixels, beyond the picture too: what a view
    // of the whole maze repaints. Either call starts both afresh.
    QRegion TakeChangedMazeRegion();

    // The layers for a view of the whole maze, which composes them itself.
    // A sprite drawn since the last show, in picture pixels.
    struct ShownSprite {
        QImage frame;
        QPoint at;
    };
    const std::vector<ShownSprite> &Sprites() const { return sprites_; }
    // The routes drawn since the maze was, in the order drawn.
    const std::vector<DrawnRoute> &Routes() const { return drawnRoutes_; }
    CellTint TintAt(std::int32_t x, std::int32_t y) const;
    std::optional<CellXY> Outlined() const { return tints_.outlined; }
    // The 30 x 30 tile of a cell holding `code`, with its mark.
    const QImage &CellTile(std::int32_t code, CellTint tint, bool outlined) const;

    // False makes every show a full copy of the composed picture, and the route show after
    // each of its lines: slower, the same pixels. Tests compare the two.
    bool RestoreOnlySprites = true;
    bool PathDrawn = false;
    // A shortest route, drawn above the next red route when that is drawn; empty for none.
    std::vector<CellXY> ShortestRoute;

    // The white the maze is drawn on, a picture of its own.
    static QImage Background();
    QImage WallTextureBitmap;
    QImage PathwayTextureBitmap;
    QImage MazeBitmap;

private:
    void ShowWholeMazeBitmap();
    bool RecomposeCell(std::int32_t x, std::int32_t y);
    void KeepTiles();
    QImage &RoutesLayer();
    void ForgetSprites();
    const QImage &MarkedPathway(CellTint tint, bool outlined) const;

    // The layers MazeBitmap is made of: the tiles as DrawMaze composed them, the marks, and the
    // routes, drawn on transparency so a cell can be composed again from the three.
    QImage tiles_;
    bool tilesKept_ = false;
    ReplayTints tints_;
    bool distancesShown_ = true;
    QImage routes_;
    bool routesDrawn_ = false;
    // The red route's cells, while it is drawn; the dashed route drawn by ShowShortestRoute.
    std::vector<CellXY> redRoute_;
    bool shortestShown_ = false;
    // The pathway tile with each mark on it, made when first needed.
    mutable std::array<std::array<QImage, 2>, CellTintCount> markedPathway_;
    QImage displayed_;
    // Where the displayed picture may differ from the composed one: sprites drawn since the
    // last full copy, and a start dot not shown yet.
    QList<QRect> spriteRects_;
    std::vector<ShownSprite> sprites_;
    std::vector<DrawnRoute> drawnRoutes_;
    QRegion changed_;
    QRegion mazeChanged_;
};

// A pathway cell crossed by the red route, or by the dashed shortest route, for a legend.
QImage RouteLegendCell(const QImage &pathwayTile, bool shortest);
