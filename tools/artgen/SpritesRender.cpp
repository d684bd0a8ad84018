// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpritesRender.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sprites {

// Splits 0xRRGGBB into channels scaled to 0..1; for example, 0xff8000 gives (1, about 0.502, 0).
Vec3 Hex(unsigned rgb)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Mat3 Mat3::operator*(const Mat3 &o) const
{
    // The rows of o's transpose are o's columns, so each entry is a row of this matrix dotted with
    // a column of o. The product applies o first.
    const Mat3 t = o.T();
    Mat3 m;
    for (int i = 0; i < 3; ++i)
        m.r[i] = {Dot(r[i], t.r[0]), Dot(r[i], t.r[1]), Dot(r[i], t.r[2])};
    return m;
}

Mat3 Mat3::T() const
{
    Mat3 m;
    m.r[0] = {r[0].x, r[1].x, r[2].x};
    m.r[1] = {r[0].y, r[1].y, r[2].y};
    m.r[2] = {r[0].z, r[1].z, r[2].z};
    return m;
}

// Each rotation starts from identity rows and replaces the two it turns. RotY(a) takes +z to (sin
// a, 0, cos a), so a = pi/2 turns the front toward +x.
Mat3 Mat3::RotX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Mat3 m;
    m.r[1] = {0, c, -s};
    m.r[2] = {0, s, c};
    return m;
}

Mat3 Mat3::RotY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Mat3 m;
    m.r[0] = {c, 0, s};
    m.r[2] = {-s, 0, c};
    return m;
}

Mat3 Mat3::RotZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    Mat3 m;
    m.r[0] = {c, -s, 0};
    m.r[1] = {s, c, 0};
    return m;
}

namespace {

// Sizes the per-pixel vote and depth arrays, so every group must be below 16.
constexpr int kMaxGroups = 16;

// Lit from the top-left and a little from the front, as the tiles are.
const Vec3 kLight = Norm({-0.6, 0.72, 0.5});

// k is 0.66 ambient plus 0.46 diffuse, less a rim term where the normal turns away from the
// viewer. It is about 0.88 facing the viewer head-on and 0.56 on an unlit edge. Shadowed parts are
// pushed up to halfway toward a bluer multiple, and specular uses the half vector between the
// light and the +z view.
Vec3 Shade(const Surface &s, Vec3 n)
{
    if (s.unlit)
        return s.colour;
    const double diff = std::max(0.0, Dot(n, kLight));
    const double rim = 1.0 - std::max(0.0, n.z);
    double k = 0.66 + 0.46 * diff - 0.1 * rim * rim;
    Vec3 c = s.colour * k;
    // Cool shadows keep the colours from going muddy.
    c = Mix(c, Mul(c, {0.84, 0.82, 1.0}), (1.0 - diff) * 0.5);
    if (s.gloss > 0) {
        const Vec3 h = Norm(kLight + Vec3{0, 0, 1});
        const double sp = s.gloss * std::pow(std::max(0.0, Dot(n, h)), s.shine);
        // A long soft streak, as from a window to the left, makes a smooth surface read as glossy.
        const Vec3 h2 = Norm(Norm(Vec3{-0.75, 0.15, 0.65}) + Vec3{0, 0, 1});
        const double st = 0.55 * s.gloss * std::pow(std::max(0.0, Dot(n, h2)), s.shine * 1.6);
        c = c + Vec3{sp + st, sp + st, sp + st};
    }
    return {std::clamp(c.x, 0.0, 1.0), std::clamp(c.y, 0.0, 1.0), std::clamp(c.z, 0.0, 1.0)};
}

// Reach of a blob along a view-space direction g: centre +/- this.
double Reach(const Blob &b, Vec3 g)
{
    const Vec3 local = Mul(b.axes.T() * g, b.radii);
    return Len(local);
}

// Per-pixel result of sampling: premultiplied colour, coverage, the group with the most hits, and
// that group's mean ray depth (smaller is nearer).
struct Pixel {
    Vec3 premul;
    double alpha = 0;
    int group = -1;
    double depth = 0;
};

} // namespace

QImage Render(const std::vector<Blob> &blobs, const View &view, const Style &style)
{
    // Model to view turns about the vertical first, then tilts. vt maps back, since rotations
    // invert by transposition.
    const Mat3 v = Mat3::RotX(view.tilt) * Mat3::RotY(view.turn);
    const Mat3 vt = v.T();

    // Screen placement: the lowest point stands on the bottom row.
    double minY = std::numeric_limits<double>::max();
    for (const Blob &b : blobs) {
        if (b.bounds)
            minY = std::min(minY, (v * b.centre).y - Reach(b, v.r[1]));
    }
    // The lowest counted point (view y = minY) maps to row cyPix. That row sits outline pixels
    // above the bottom edge so the rim fits, and is lowered by sink units. The model's vertical
    // axis maps to column originX * scale.
    const double scale = view.pixelsPerUnit, cxPix = view.originX * scale;
    const double cyPix = view.height - view.outline + view.sink * scale, cyModel = minY;

    const int w = view.width, h = view.height, n = view.samples;
    std::vector<Pixel> px(size_t(w) * h);
    const Vec3 dir = vt * Vec3{0, 0, -1};
    for (int py = 0; py < h; ++py) {
        for (int pxi = 0; pxi < w; ++pxi) {
            Vec3 sum;
            int hits = 0;
            std::array<int, kMaxGroups> votes{};
            std::array<double, kMaxGroups> depth{};
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const double sx = pxi + (i + 0.5) / n, sy = py + (j + 0.5) / n;
                    // Rays start at view z = 1000 and run toward -z, so t grows with distance from
                    // the viewer.
                    const Vec3 ov{(sx - cxPix) / scale, (cyPix - sy) / scale + cyModel, 1000};
                    const Vec3 o = vt * ov;
                    double bestT = std::numeric_limits<double>::max();
                    const Blob *best = nullptr;
                    Vec3 bestU;
                    for (const Blob &b : blobs) {
                        const Mat3 at = b.axes.T();
                        const Vec3 inv{1 / b.radii.x, 1 / b.radii.y, 1 / b.radii.z};
                        // In each blob's unit-sphere space the ray solves qa t^2 + 2 qb t + qc =
                        // 0; the smaller root is the entry point.
                        const Vec3 q = Mul(at * (o - b.centre), inv);
                        const Vec3 d = Mul(at * dir, inv);
                        const double qa = Dot(d, d), qb = Dot(q, d), qc = Dot(q, q) - 1;
                        const double disc = qb * qb - qa * qc;
                        if (disc < 0)
                            continue;
                        const double t = (-qb - std::sqrt(disc)) / qa;
                        if (t >= bestT)
                            continue;
                        const Vec3 u = q + d * t;
                        // Only the entry point is tested against the cuts; if it is cut away, the
                        // blob is skipped for this sample.
                        if (u.y < b.cutLow || u.y > b.cutHigh)
                            continue;
                        bestT = t;
                        best = &b;
                        bestU = u;
                    }
                    if (!best)
                        continue;
                    const Vec3 inv{1 / best->radii.x, 1 / best->radii.y, 1 / best->radii.z};
                    // The ellipsoid normal is the unit-sphere point divided by the radii, then
                    // carried to model space and then view space.
                    const Vec3 normal = Norm(v * (best->axes * Mul(bestU, inv)));
                    sum = sum + Shade(best->paint(bestU), normal);
                    ++hits;
                    ++votes[best->group];
                    depth[best->group] += bestT;
                }
            }
            Pixel &p = px[size_t(py) * w + pxi];
            p.premul = sum * (1.0 / (n * n));
            // With n = 6, 18 hits out of 36 give alpha 0.5. Misses add no colour, so sum is
            // already premultiplied.
            p.alpha = double(hits) / (n * n);
            if (hits) {
                // max_element takes the first maximum, so ties go to the lower group.
                p.group = int(std::max_element(votes.begin(), votes.end()) - votes.begin());
                p.depth = depth[p.group] / votes[p.group];
            }
        }
    }

    auto at = [&](int x, int y) -> const Pixel * {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return nullptr;
        return &px[size_t(y) * w + x];
    };
    // Full weight up to width pixels away, fading to 0 at width + 1. For width 1, a diagonal
    // neighbour gets about 0.59.
    auto weight = [](double width, int dx, int dy) {
        return std::clamp(width + 1 - std::sqrt(double(dx * dx + dy * dy)), 0.0, 1.0);
    };

    // Lines where a nearer part overlaps a farther one are inked onto the farther one.
    std::vector<Pixel> inked = px;
    const int ri = int(std::ceil(view.innerOutline));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel &q = *at(x, y);
            if (q.alpha < 0.5)
                continue;
            double f = 0;
            Vec3 ink;
            for (int dy = -ri; dy <= ri; ++dy) {
                for (int dx = -ri; dx <= ri; ++dx) {
                    const Pixel *p = at(x + dx, y + dy);
                    // Only a mostly covered neighbour from another, nearer group inks this pixel,
                    // and it uses that neighbour's outline colour.
                    if (!p || p->alpha < 0.5 || p->group == q.group || p->depth >= q.depth)
                        continue;
                    const double wt = weight(view.innerOutline, dx, dy);
                    if (wt > f) {
                        f = wt;
                        ink = style.outlineColour[size_t(p->group)];
                    }
                }
            }
            if (f > 0)
                inked[size_t(y) * w + x].premul = Mix(q.premul, ink * q.alpha, f);
        }
    }

    // The silhouette gets a dark rim underneath: a dilation of the coverage.
    QImage img(w, h, QImage::Format_ARGB32);
    // The search reaches one pixel beyond the outline width so the fade to zero is covered:
    // outline 1 searches 2 pixels, outline 2 searches three.
    const int re = int(std::ceil(view.outline)) + 1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double ringA = 0;
            Vec3 ring;
            for (int dy = -re; dy <= re; ++dy) {
                for (int dx = -re; dx <= re; ++dx) {
                    const Pixel *p = at(x + dx, y + dy);
                    if (!p || p->group < 0)
                        continue;
                    const double a = p->alpha * weight(view.outline, dx, dy);
                    if (a > ringA) {
                        ringA = a;
                        ring = style.outlineColour[size_t(p->group)];
                    }
                }
            }
            // Firmer than plain coverage so the rim stays one clean pixel at small sizes.
            ringA = std::clamp((ringA - 0.2) / 0.55, 0.0, 1.0);
            const Pixel &q = inked[size_t(y) * w + x];
            // Over compositing, with the sprite in front of its rim.
            const double a = q.alpha + ringA * (1 - q.alpha);
            const Vec3 pre = q.premul + ring * (ringA * (1 - q.alpha));
            const int ai = int(std::lround(a * 255));
            // A fully transparent pixel is written as 0, which also avoids dividing by zero alpha.
            if (ai == 0) {
                img.setPixel(x, y, 0);
                continue;
            }
            // Format_ARGB32 stores unpremultiplied colour, so the sum is divided back by alpha.
            const Vec3 c = pre * (1.0 / a);
            auto ch = [](double t) { return std::clamp(int(std::lround(t * 255)), 0, 255); };
            img.setPixel(x, y, qRgba(ch(c.x), ch(c.y), ch(c.z), ai));
        }
    }
    return img;
}

} // namespace sprites
