// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small toolkit for painting 30 x 30 tiles that repeat in both directions: every coordinate is
// taken modulo the tile size, so a shape that leaves one edge comes back in at the opposite one.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tilekit {

constexpr int kSize = 30;
constexpr float kPi = 3.14159265358979f;

struct Col {
    float r = 0, g = 0, b = 0;
};

constexpr Col Hex(uint32_t v)
{
    return {float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f, float(v & 0xff) / 255.0f};
}

inline Col Mix(Col a, Col b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Col Scale(Col a, float k) { return {a.r * k, a.g * k, a.b * k}; }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float Smooth(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

inline int Wrap(int v) { return ((v % kSize) + kSize) % kSize; }

// Shortest signed difference on the torus, so distances never see the seam.
inline float WrapDelta(float d)
{
    d = std::fmod(d, float(kSize));
    if (d > kSize / 2.0f)
        d -= kSize;
    if (d < -kSize / 2.0f)
        d += kSize;
    return d;
}

// A colour ramp from dark to light; sampling between stops keeps a tile inside its few hues.
struct Ramp {
    std::vector<Col> stops;
    Col At(float t) const
    {
        t = Clamp01(t) * float(stops.size() - 1);
        const int i = std::min(int(t), int(stops.size()) - 2);
        return Mix(stops[i], stops[i + 1], t - float(i));
    }
    // Snapped to the stops: the flat bands are what make it read as pixel art.
    Col Step(float t) const
    {
        const int i = std::clamp(int(std::lround(Clamp01(t) * float(stops.size() - 1))), 0,
                                 int(stops.size()) - 1);
        return stops[i];
    }
};

// xorshift64*: tiny and identical on every platform, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull)
    {
        if (s_ == 0)
            s_ = 1;
        for (int i = 0; i < 4; ++i)
            Next();
    }
    uint32_t Next()
    {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return uint32_t((s_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float Unit() { return float(Next() >> 8) / float(1u << 24); }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    int Int(int lo, int hiInclusive) { return lo + int(Next() % uint32_t(hiInclusive - lo + 1)); }

private:
    uint64_t s_;
};

float Hash01(int x, int y, uint32_t seed);

// Value noise whose lattice has `cells` cells across the tile, so it repeats every 30 pixels.
float Noise(float x, float y, int cells, uint32_t seed);

// Sum of octaves of Noise, each with a lattice that divides the tile.
float Fbm(float x, float y, uint32_t seed, std::initializer_list<int> cells);

class Tile {
public:
    explicit Tile(Col fill = {});
    Col &At(int x, int y) { return px_[Wrap(y) * kSize + Wrap(x)]; }
    Col Get(int x, int y) const { return px_[Wrap(y) * kSize + Wrap(x)]; }
    void Blend(int x, int y, Col c, float a);
    void Darken(int x, int y, float k, float a);

    // Calls f(dx, dy, Col &pixel) for every pixel whose centre lies within the box of radius r
    // around (cx, cy); dx, dy are offsets from the centre, the pixel is the wrapped one.
    template <class F>
    void Around(float cx, float cy, float r, F &&f)
    {
        const int x0 = int(std::floor(cx - r)), x1 = int(std::ceil(cx + r));
        const int y0 = int(std::floor(cy - r)), y1 = int(std::ceil(cy + r));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                f(float(x) + 0.5f - cx, float(y) + 0.5f - cy, At(x, y));
    }

    template <class F>
    void Each(F &&f)
    {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                f(float(x) + 0.5f, float(y) + 0.5f, At(x, y));
    }

    QImage Image() const;

private:
    Col px_[kSize * kSize];
};

// Nearest and second-nearest of a set of points on the torus.
struct CellHit {
    int first = 0, second = 0;
    float d1 = 0, d2 = 0;
    float dx = 0, dy = 0; // from the nearest point to the query
    float edge = 0;       // distance to the border between the two nearest cells
};

struct Point {
    float x, y;
};

CellHit NearestCells(const std::vector<Point> &pts, float x, float y);

// Jittered rows of points: each row shifted, so the cells do not line up into a grid.
std::vector<Point> JitteredRows(int rows, int perRow, float jitter, float rowShift, Rng &rng);

} // namespace tilekit
