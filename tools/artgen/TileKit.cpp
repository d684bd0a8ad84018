// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileKit.h"

namespace tilekit {

// Mixes both coordinates and the seed into one 32-bit value, then keeps its top 24 bits, which a
// float holds exactly, so the result lies in [0, 1) and never reaches 1.
float Hash01(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return float(h >> 8) / float(1u << 24);
}

float Noise(float x, float y, int cells, uint32_t seed)
{
    // Lattice coordinates: with cells = 6, x = 15 maps to u = 3, so one lattice cell spans 5
    // pixels.
    const float u = x * float(cells) / kSize, v = y * float(cells) / kSize;
    const int ix = int(std::floor(u)), iy = int(std::floor(v));
    float fx = u - float(ix), fy = v - float(iy);
    // Smoothstep fade: the slope is zero at each lattice line, so cell borders do not show.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto corner = [&](int cx, int cy) {
        // Corner indices wrap into 0..cells-1 (cx = -1, cells = 6: -1 % 6 = -1, +6 = 5), so
        // lattice point `cells` shares the value of point 0 and the noise tiles.
        return Hash01(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed);
    };
    const float a = corner(ix, iy), b = corner(ix + 1, iy);
    const float c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
    // Bilinear blend: the edges a..b and c..d are each interpolated by fx, then blended between by
    // fy.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float Fbm(float x, float y, uint32_t seed, std::initializer_list<int> cells)
{
    // Each octave weighs 0.55 of the one before it. Dividing by the weight sum keeps the result in
    // Noise's [0, 1) range; for example, two octaves weigh 1 + 0.55.
    float sum = 0, weight = 0, amp = 1;
    uint32_t s = seed;
    for (int c : cells) {
        sum += Noise(x, y, c, s) * amp;
        weight += amp;
        amp *= 0.55f;
        s = s * 747796405u + 2891336453u;
    }
    return sum / weight;
}

Tile::Tile(Col fill)
{
    std::fill(std::begin(px_), std::end(px_), fill);
}

void Tile::Blend(int x, int y, Col c, float a)
{
    Col &p = At(x, y);
    p = Mix(p, c, Clamp01(a));
}

void Tile::Darken(int x, int y, float k, float a)
{
    Col &p = At(x, y);
    // Blends towards a scaled copy of the pixel. With k = 0.7 and a = 0.8, each channel ends at 1
    // - 0.8 * 0.3 = 0.76 of its old value.
    p = Mix(p, Scale(p, k), Clamp01(a));
}

QImage Tile::Image() const
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Col c = px_[y * kSize + x];
            // Clamping first makes channels pushed past 1 by Scale clip to 255; for example, 0.5
            // rounds to 128.
            auto q = [](float v) { return int(std::lround(Clamp01(v) * 255.0f)); };
            img.setPixel(x, y, qRgb(q(c.r), q(c.g), q(c.b)));
        }
    return img;
}

CellHit NearestCells(const std::vector<Point> &pts, float x, float y)
{
    CellHit h;
    h.d1 = h.d2 = 1e9f;
    float bx = 0, by = 0, sx = 0, sy = 0;
    for (int i = 0; i < int(pts.size()); ++i) {
        const float dx = WrapDelta(x - pts[i].x), dy = WrapDelta(y - pts[i].y);
        const float d = std::sqrt(dx * dx + dy * dy);
        // A new nearest point demotes the old nearest, with its offset, to second place.
        if (d < h.d1) {
            h.second = h.first;
            h.d2 = h.d1;
            sx = bx;
            sy = by;
            h.first = i;
            h.d1 = d;
            bx = dx;
            by = dy;
        } else if (d < h.d2) {
            h.second = i;
            h.d2 = d;
            sx = dx;
            sy = dy;
        }
    }
    h.dx = bx;
    h.dy = by;
    // Distance to the bisector of the two sites, measured from the query point.
    const float px = bx - sx, py = by - sy; // second site to first site (as seen from query)
    const float len = std::sqrt(px * px + py * py);
    // Distance from the query to the bisector, using d2² - d1² = 2 · len · distance. Sites 1 and 3
    // away on opposite sides of a line give len 4 and edge (9 - 1) / 8 = 1; coincident sites give
    // 0.
    h.edge = len > 1e-4f ? (h.d2 * h.d2 - h.d1 * h.d1) / (2 * len) : 0;
    return h;
}

std::vector<Point> JitteredRows(int rows, int perRow, float jitter, float rowShift, Rng &rng)
{
    std::vector<Point> pts;
    const float h = float(kSize) / float(rows), w = float(kSize) / float(perRow);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c) {
            // x and y each take one rng draw per point, so later draws by the caller depend on
            // rows · perRow.
            const float x = (float(c) + 0.5f) * w + float(r) * rowShift + rng.Range(-jitter, jitter);
            const float y = (float(r) + 0.5f) * h + rng.Range(-jitter, jitter) * 0.7f;
            // Adding 3 · kSize keeps fmod's argument positive, so points land in [0, 30).
            pts.push_back({std::fmod(x + 3 * kSize, float(kSize)), std::fmod(y + 3 * kSize, float(kSize))});
        }
    return pts;
}

} // namespace tilekit
