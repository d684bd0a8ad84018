// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tiles.h"

#include "ImageTable.h"
#include "Palette.h"
#include "TileKit.h"

#include <QTextStream>

#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace tilekit;

namespace {

// Light comes from the top left: a height that rises towards the bottom right faces it.
template <class H>
void ShadeHeight(Tile &t, H &&height, const std::function<Col(float h, float light, float x, float y)> &paint)
{
    // Heights are sampled once per pixel centre into a table before any shading, so the
    // differences below can read neighbours on both sides, wrapped across the seam.
    float hs[kSize][kSize];
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            hs[y][x] = height(float(x) + 0.5f, float(y) + 0.5f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Central differences; their sum is the slope towards the bottom right, handed to
            // paint as its light value.
            const float hx = (hs[y][Wrap(x + 1)] - hs[y][Wrap(x - 1)]) * 0.5f;
            const float hy = (hs[Wrap(y + 1)][x] - hs[Wrap(y - 1)][x]) * 0.5f;
            t.At(x, y) = paint(hs[y][x], hx + hy, float(x) + 0.5f, float(y) + 0.5f);
        }
}

// ---------------------------------------------------------------- walls

Tile Road()
{
    Rng rng(11);
    // There are 16 stones. A row shift of 3.75 is half the 7.5-pixel stone width, so each row sits
    // half a stone off the one above it.
    const auto stones = JitteredRows(4, 4, 1.2f, 3.75f, rng);
    std::vector<float> tone;
    for (size_t i = 0; i < stones.size(); ++i)
        tone.push_back(rng.Range(-0.09f, 0.09f));
    const Ramp ramp{{pal::kCob0, pal::kCob1, pal::kCob2, pal::kCob3, pal::kCob4}};
    Tile t;
    t.Each([&](float x, float y, Col &c) {
        const CellHit h = NearestCells(stones, x, y);
        const float grain = Fbm(x, y, 21, {15, 30}) - 0.5f;
        // Pixels within 0.8 of the bisector form a mortar joint about 1.6 pixels wide.
        if (h.edge < 0.8f) {
            c = Mix(Hex(0x2f2822), pal::kStoneDark, Clamp01(0.5f + grain * 2));
            return;
        }
        // A rim lit on the top-left and shaded on the bottom-right makes each stone bulge.
        const float rim = 1.0f - Smooth(0.8f, 3.2f, h.edge);
        // dir is positive on a stone's top-left side, where dx and dy are negative; the +0.6 damps
        // it near the centre.
        const float dir = -(h.dx + h.dy) / (std::sqrt(h.dx * h.dx + h.dy * h.dy) + 0.6f) * 0.7071f;
        // rim is 1 at the joint and fades to 0 by 3.2 pixels in, so only a band along the outline
        // is lit or shaded.
        const float v = 0.55f + tone[h.first] + rim * dir * 0.42f - rim * 0.08f + grain * 0.18f;
        c = ramp.Step(v);
    });
    return t;
}

// Stone blocks laid in courses; joints[r] are the x positions of the vertical joints of row r.
Tile Blocks(int courseHeight, const std::vector<std::vector<int>> &joints, const Ramp &ramp, Col mortar,
            float toneSpread, float grainAmount, uint32_t seed)
{
    Rng rng(seed);
    // tone[r][j] belongs to the block that starts at joint j of row r.
    std::vector<std::vector<float>> tone(joints.size());
    for (size_t r = 0; r < joints.size(); ++r)
        for (size_t j = 0; j < joints[r].size(); ++j)
            tone[r].push_back(rng.Range(-toneSpread, toneSpread));
    Tile t;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // This needs one joints row per course: Dungeon's 10-pixel courses use 3 rows and
            // Castle's 5-pixel courses use 6. Each row must be non-empty and ascending within
            // 0..29.
            const int row = y / courseHeight, ly = y % courseHeight;
            const auto &js = joints[row];
            // Find the block to the left of x: the last joint at or before it, cyclically.
            int k = int(js.size()) - 1;
            // k starts at the last joint, so pixels before the first joint belong to the block
            // wrapping round from it. With joints {2, 17}, x = 0 gives k = 1, start 17, end 2 + 30
            // = 32, left 13 and right 1.
            for (int j = 0; j < int(js.size()); ++j)
                if (js[j] <= x)
                    k = j;
            const int start = js[k];
            const int end = js[(k + 1) % js.size()] + (k + 1 == int(js.size()) ? kSize : 0);
            const int left = Wrap(x - start), right = Wrap(end - 1 - x);
            const float grain = Fbm(float(x), float(y), seed + 5, {10, 15, 30}) - 0.5f;
            // Mortar fills the bottom row of each course and the column at each joint.
            if (ly == courseHeight - 1 || left == 0) {
                t.At(x, y) = Mix(mortar, pal::kInk, Clamp01(0.3f + grain));
                continue;
            }
            float v = 0.5f + tone[row][k] + grain * grainAmount;
            // Bevel: the top row and the column after a joint catch light; the second-last row and
            // the column before the next joint fall in shade.
            if (ly == 0 || left == 1)
                v += 0.25f;
            else if (ly == courseHeight - 2 || right == 0)
                v -= 0.25f;
            t.At(x, y) = ramp.Step(v);
        }
    return t;
}

// A hairline crack wandering sideways across a block; its lower lip catches a little light.
void Crack(Tile &t, int x, int y, int steps, Col ink, Rng &rng)
{
    // Each step moves one pixel right, and one step in three also moves one row up or down (Int(0,
    // 1) * 2 - 1 is -1 or +1). At wraps, so a crack may cross the edge.
    for (int i = 0; i < steps; ++i) {
        t.Blend(x, y, ink, 0.8f);
        t.Blend(x, y + 1, Hex(0x6a687c), 0.25f);
        x += 1;
        if (rng.Int(0, 2) == 0)
            y += rng.Int(0, 1) * 2 - 1;
    }
}

Tile Dungeon()
{
    const Ramp ramp{{pal::kSlate0, pal::kSlate1, pal::kSlate2, pal::kSlate3, pal::kSlate4}};
    Tile t = Blocks(10, {{2, 17}, {9, 24}, {5, 14, 27}}, ramp, Hex(0x121016), 0.09f, 0.22f, 31);
    Rng rng(32);
    // Both cracks share rng, so the second one's path depends on the draws the first one took.
    Crack(t, 19, 4, 6, Hex(0x121016), rng);
    Crack(t, 7, 25, 5, Hex(0x121016), rng);
    // Chipped corners: dressed stone that has taken some knocks.
    for (const auto &[x, y] : {std::pair{16, 8}, std::pair{10, 10}, std::pair{26, 28}})
        t.At(x, y) = pal::kSlate0;
    return t;
}

Tile Castle()
{
    const Ramp ramp{{pal::kLime0, pal::kLime1, pal::kLime2, pal::kLime3, pal::kLime4}};
    std::vector<std::vector<int>> joints;
    for (int r = 0; r < 6; ++r)
        joints.push_back(r % 2 ? std::vector<int>{5, 15, 25} : std::vector<int>{0, 10, 20});
    return Blocks(5, joints, ramp, Hex(0x6a645b), 0.06f, 0.3f, 41);
}

// Leafy canopy seen from above: round crowns built of small leaf clusters. Every pixel shows the
// crown that is highest there, so overlaps come out the same on both sides of a seam.
Tile Forest()
{
    Rng rng(51);
    const Ramp ramp{{pal::kLeaf0, pal::kLeaf1, pal::kLeaf2, pal::kLeaf3, pal::kLeaf4, pal::kLeaf5, pal::kLeaf6}};
    // The clusters get their own generator, so changing the crowns does not move the leaf texture.
    Rng crng(53);
    // 100 small clusters; their cells give each crown its leafy surface.
    const auto clusters = JitteredRows(10, 10, 1.1f, 1.5f, crng);
    struct Crown {
        float x, y, r, lift, phase, tone;
    };
    std::vector<Crown> crowns;
    // Nine crowns; each takes five draws from rng after JitteredRows has taken its 18.
    for (const Point &p : JitteredRows(3, 3, 2.4f, 3.3f, rng))
        crowns.push_back({p.x, p.y + rng.Range(-2.0f, 2.0f), rng.Range(6.0f, 7.8f), rng.Range(0.0f, 3.0f), rng.Range(0, 2 * kPi),
                          rng.Range(-0.07f, 0.07f)});
    // Height of crown c above the ground at (x, y), or a negative number outside it.
    auto height = [&](const Crown &c, float x, float y, float &dx, float &dy, float &rr) {
        dx = WrapDelta(x - c.x);
        dy = WrapDelta(y - c.y);
        const float a = std::atan2(dy, dx);
        // The radius wobbles with the angle by up to 14%, giving a lobed outline.
        rr = c.r * (1 + 0.09f * std::sin(5 * a + c.phase) + 0.05f * std::sin(9 * a + 2 * c.phase));
        const float q = (dx * dx + dy * dy) / (rr * rr);
        // A hemisphere lifted by c.lift: c.lift + rr at its centre, c.lift at its rim.
        return q >= 1 ? -1.0f : c.lift + rr * std::sqrt(1 - q);
    };
    auto top = [&](float x, float y, int &which, float &dx, float &dy, float &rr) {
        // best starts at 0 and heights inside a crown are positive, so which stays -1 only where
        // no crown covers the point.
        float best = 0;
        which = -1;
        for (int i = 0; i < int(crowns.size()); ++i) {
            float ex, ey, er;
            const float h = height(crowns[i], x, y, ex, ey, er);
            if (h > best) {
                best = h;
                which = i;
                dx = ex;
                dy = ey;
                rr = er;
            }
        }
        return best;
    };
    Tile t;
    t.Each([&](float x, float y, Col &c) {
        int i;
        float dx = 0, dy = 0, rr = 1;
        const float h = top(x, y, i, dx, dy, rr);
        int j;
        float sx, sy, sr;
        // The sun is low in the top left: anything higher up there throws shade here.
        const bool shaded = top(x - 1.6f, y - 2.0f, j, sx, sy, sr) > h + 1.2f;
        if (i < 0) {
            // On the ground, shade scales the noise down towards the darkest stop.
            c = Mix(pal::kLeaf0, pal::kLeaf1, Fbm(x, y, 52, {6, 15}) * (shaded ? 0.3f : 1.0f));
            return;
        }
        const Crown &cr = crowns[i];
        // Unit offset inside the crown; nz completes a sphere normal, so big is brightest on the
        // crown's top and its top-left side.
        const float nx = dx / rr, ny = dy / rr;
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        const float big = (-nx - ny) * 0.45f + nz * 0.5f;
        const CellHit hc = NearestCells(clusters, x, y);
        // small bulges each cluster towards its top left, as in Road, and darkens near cluster
        // borders: the full -0.2 where edge ≤ 0, nothing once edge ≥ 1.
        const float small = -(hc.dx + hc.dy) / (hc.d1 + 0.8f) * 0.5f - Smooth(0.6f, 1.6f, 1.6f - hc.edge) * 0.2f;
        // The last term darkens the outer fifth of the crown's radius by up to 0.15.
        float v = 0.42f + cr.tone + big * 0.38f + small * 0.22f - Smooth(0.8f, 1.0f, std::sqrt(nx * nx + ny * ny)) * 0.15f;
        if (shaded)
            v -= 0.28f;
        c = ramp.Step(v);
    });
    return t;
}

Tile Jungle()
{
    Rng rng(61);
    const Ramp ramp{{pal::kTeal0, pal::kTeal1, pal::kTeal2, pal::kTeal3, pal::kTeal4, pal::kTeal5}};
    Tile t;
    t.Each([&](float x, float y, Col &c) { c = Mix(pal::kTeal0, pal::kTeal1, Fbm(x, y, 62, {5, 10})); });
    struct Leaf {
        float x, y, angle, len, width, tone;
    };
    std::vector<Leaf> leaves;
    // 25 leaves come from the rows and six more are placed anywhere, so the rows do not read as a
    // grid.
    for (const Point &p : JitteredRows(5, 5, 2.5f, 2.0f, rng))
        leaves.push_back({p.x, p.y, rng.Range(0, 2 * kPi), rng.Range(9.0f, 13.0f), rng.Range(4.2f, 5.6f),
                          rng.Range(-0.08f, 0.08f)});
    for (int i = 0; i < 6; ++i)
        leaves.push_back({rng.Range(0, kSize), rng.Range(0, kSize), rng.Range(0, 2 * kPi), rng.Range(9.0f, 12.0f),
                          rng.Range(4.0f, 5.0f), rng.Range(-0.08f, 0.08f)});
    // Half-width along the leaf: broad near the stalk, drawn out to a point at the tip.
    auto half = [](const Leaf &l, float u) {
        // s runs from 0 at the stalk to 1 at the tip. Outside that range the half-width is -1, so
        // the |v| < half test always fails there.
        const float s = u / l.len;
        if (s <= 0 || s >= 1)
            return -1.0f;
        // The sine peaks where s^0.75 = 0.5, about 40% of the way from the stalk.
        return l.width * 0.5f * std::sin(kPi * std::pow(s, 0.75f));
    };
    for (const Leaf &l : leaves) {
        const float ca = std::cos(l.angle), sa = std::sin(l.angle);
        // Leaf midpoint; a radius of 0.6 · len around it covers the half-length plus the width.
        const float cx = l.x + ca * l.len * 0.5f, cy = l.y + sa * l.len * 0.5f;
        auto local = [&](float dx, float dy, float &u, float &v) {
            // Turns an offset from the Around centre into leaf coordinates: u runs along the leaf
            // from the stalk, v runs across it.
            const float ox = dx + cx - l.x, oy = dy + cy - l.y;
            u = ox * ca + oy * sa;
            v = -ox * sa + oy * ca;
        };
        // Around is centred 1.5 pixels further down and right while local still subtracts the
        // unshifted centre, so the test uses the leaf shape moved by (1.5, 1.5). The shadow
        // darkens to 1 - 0.75 · 0.6 = 0.55, and later leaves' shadows fall on earlier ones.
        t.Around(cx + 1.5f, cy + 1.5f, l.len * 0.6f, [&](float dx, float dy, Col &c) {
            float u, v;
            local(dx, dy, u, v);
            if (std::abs(v) < half(l, u))
                c = Mix(c, Scale(c, 0.4f), 0.75f);
        });
        // Which half of the leaf faces the light decides which side of the midrib is bright.
        const float side = (sa - ca) * 0.7071f;
        // side is the cosine between the +v direction (-sin, cos) and the top-left light, so one
        // half gets +side · 0.16 and the other half the opposite.
        t.Around(cx, cy, l.len * 0.6f, [&](float dx, float dy, Col &c) {
            float u, v;
            local(dx, dy, u, v);
            const float w = half(l, u);
            if (std::abs(v) >= w)
                return;
            float val = 0.55f + l.tone + (v > 0 ? side : -side) * 0.16f + (u / l.len - 0.5f) * 0.1f;
            // A dark midrib 0.9 pixels wide, and a darker outline within 0.7 of the leaf's edge.
            if (std::abs(v) < 0.45f)
                val -= 0.14f;
            if (w - std::abs(v) < 0.7f)
                val -= 0.2f;
            c = ramp.Step(val);
        });
    }
    return t;
}

// Something that stands on the ground at (x, foot) and rises `top(dx)` pixels above it.
struct Standing {
    float x, foot;
};

// Which standing shape covers (x, y) from the viewer's side: the one whose foot is furthest down
// the screen. The distance to the foot is taken downwards modulo the tile, so it wraps cleanly.
template <class Top>
int FrontMost(const std::vector<Standing> &all, float x, float y, Top &&top, float &dx, float &up, float &height)
{
    int best = -1;
    float bestDown = -1;
    for (int i = 0; i < int(all.size()); ++i) {
        const float ex = WrapDelta(x - all[i].x);
        // down is how far the foot lies below y, in [0, 30). For example, foot 2 and y 25 give (2
        // - 25 + 60) mod 30 = 7.
        const float down = std::fmod(all[i].foot - y + 2 * kSize, float(kSize));
        const float h = top(i, ex);
        // A shape covers the point when it rises at least down at this column, so a negative top
        // never covers. bestDown starts at -1, so a point right on a foot still counts.
        if (down <= h && down > bestDown) {
            best = i;
            bestDown = down;
            dx = ex;
            up = down;
            height = h;
        }
    }
    return best;
}

Tile Hills()
{
    Rng rng(71);
    const Ramp ramp{{pal::kEarth0, pal::kEarth1, pal::kEarth2, Hex(0x52702b), Hex(0x668a33), Hex(0x7fa341),
                     Hex(0x9dbc58)}};
    std::vector<Standing> hills;
    std::vector<float> heights, widths;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 2; ++k) {
            // Two hills per row sit 15 apart, and each row shifts by 7.5. Their feet lie near y 8,
            // 18 and 28, so each row overlaps the row behind it.
            hills.push_back({float(k) * 15 + float(row) * 7.5f + rng.Range(-3.0f, 3.0f), float(row) * 10 + 8 + rng.Range(-1.5f, 1.5f)});
            heights.push_back(rng.Range(9.5f, 13.0f));
            widths.push_back(rng.Range(9.5f, 12.5f));
        }
    // A rounded crown on gentle shoulders: wide and low reads as rolling, tall reads as a peak.
    auto top = [&](int i, float dx) {
        const float s = dx / widths[i];
        // Outside the width, top is -1. At s = 0.5 the height is about 0.82 of the peak.
        return s * s >= 1 ? -1.0f : heights[i] * std::pow(1 - s * s, 0.7f);
    };
    Tile t;
    t.Each([&](float x, float y, Col &c) {
        float dx = 0, up = 0, h = 0;
        const int i = FrontMost(hills, x, y, top, dx, up, h);
        const float grain = Fbm(x, y, 73, {10, 15, 30}) - 0.5f;
        if (i < 0) {
            c = ramp.Step(0.3f + grain * 0.3f);
            return;
        }
        const float u = up / heights[i]; // 0 at the foot, 1 at the summit
        const float s = dx / widths[i];
        // Across the hill the left flank faces the sun; up the hill the slope tilts towards the sky.
        float v = 0.6f - s * 0.32f + (u - 0.5f) * 0.2f + grain * 0.14f;
        // Upper left flanks get a small extra highlight.
        if (s < -0.05f && u > 0.7f)
            v += 0.1f;
        // Bare earth gathers at the foot, where the next hill in front starts.
        v -= (1 - Smooth(0.0f, 0.3f, u)) * 0.32f;
        // Sparse darker stalks keep the slopes grassy rather than plastic.
        if (u > 0.3f && Hash01(int(x), int(y), 74) > 0.9f)
            v -= 0.14f;
        // Within one pixel of the outline, the left flank gets a bright rim and the rest becomes a
        // fixed dark line.
        if (h - up < 1.0f)
            v = s < -0.15f ? v + 0.14f : 0.24f;
        c = ramp.Step(v);
    });
    return t;
}

Tile Mountain()
{
    Rng rng(81);
    const Ramp lit{{pal::kRock2, pal::kRock3, pal::kRock4, pal::kRock5}};
    const Ramp dark{{pal::kRock0, pal::kRock1, pal::kRock2, pal::kRock3}};
    std::vector<Standing> peaks;
    std::vector<float> heights, widths, leans;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 2; ++k) {
            // Four peaks in two rows, with feet near y 14 and 29.
            peaks.push_back({float(k) * 15 + float(row) * 7.5f + rng.Range(-3.0f, 3.0f), float(row) * 15 + 14 + rng.Range(-2.5f, 2.5f)});
            heights.push_back(rng.Range(13.0f, 18.0f));
            widths.push_back(rng.Range(9.5f, 12.0f));
            leans.push_back(rng.Range(-1.2f, 1.2f));
        }
    // Straight flanks broken by a few notches, so the outline reads as rock, not a tent.
    auto top = [&](int i, float dx) {
        // a is 0 under the apex, which is shifted by the lean, and 1 where the straight flank
        // reaches the foot.
        const float a = std::abs(dx - leans[i]) / widths[i];
        const float notch = (Noise(dx + 15, float(i) * 7, 6, 82 + uint32_t(i)) - 0.5f) * 2.0f;
        // The notch, in [-1, 1), is scaled by min(1, 4a), so it vanishes at the apex and the
        // summit stays a point.
        return heights[i] * (1 - a) + notch * std::min(1.0f, a * 4);
    };
    Tile t;
    t.Each([&](float x, float y, Col &c) {
        float dx = 0, up = 0, h = 0;
        const int i = FrontMost(peaks, x, y, top, dx, up, h);
        const float grain = Fbm(x, y, 83, {10, 15, 30}) - 0.5f;
        if (i < 0) {
            c = dark.Step(0.15f + grain * 0.4f);
            return;
        }
        const float u = up / heights[i];
        // The ridge between the faces starts at the lean and wobbles by up to ±0.8 near the foot,
        // fading to none at the summit.
        const float ridge = leans[i] + (Noise(up, float(i) * 5, 6, 84) - 0.5f) * 1.6f * (1 - u);
        const bool sunny = dx < ridge;
        // Strata run down the faces; they give the grey its rocky grain.
        const float strata = Noise(dx * 0.9f + up * (sunny ? 0.9f : -0.9f) + 30, float(i) * 3, 10, 85) - 0.5f;
        // Lower rock is darker, by up to 0.22 at the foot.
        float v = (sunny ? 0.62f : 0.55f) + strata * 0.55f + grain * 0.2f - (1 - u) * 0.22f;
        // On the outline, the lit face gets a bright edge and the shaded face the darkest stop.
        if (h - up < 1.0f)
            v = sunny ? v + 0.25f : 0.0f;
        c = sunny ? lit.Step(v) : dark.Step(v);
        // strata lies in [-0.5, 0.5), so the snow line wanders between u = 0.64 and 0.84.
        if (u > 0.74f + strata * 0.2f)
            c = sunny ? pal::kSnow4 : pal::kSnow1;
    });
    return t;
}

Tile Snow()
{
    const Ramp ramp{{pal::kSnow0, pal::kSnow1, pal::kSnow2, pal::kSnow3, pal::kSnow4}};
    Tile t;
    // k fits one sine period into the tile width.
    const float k = 2 * kPi / kSize;
    ShadeHeight(
        t,
        [&](float x, float y) {
            const float warp = (Fbm(x, y, 101, {2, 3, 5}) - 0.5f) * 5.0f;
            // The wave runs along x + 2y, so it repeats every 30 pixels across and every 15 down.
            const float wave = 0.5f + 0.5f * std::sin(k * (x + 2 * y) + warp);
            // The power 2.2 narrows the crests into sharper drifts.
            return 1.2f * std::pow(wave, 2.2f) + 0.6f * Fbm(x, y, 102, {3, 5});
        },
        [&](float, float light, float x, float y) {
            float v = 0.72f + light * 1.6f;
            // About 1.5% of pixels sparkle at the top stop.
            if (Hash01(int(x), int(y), 103) > 0.985f)
                v = 1;
            return ramp.Step(v);
        });
    return t;
}

Tile Water()
{
    Rng rng(111);
    const Ramp ramp{{pal::kSea0, pal::kSea1, pal::kSea2, pal::kSea3, pal::kSea4, pal::kSea5, pal::kSea6}};
    Tile t;
    const float k = 2 * kPi / kSize;
    t.Each([&](float x, float y, Col &c) {
        // Along x + 3y the swell repeats every 30 pixels across and every 10 down.
        const float swell = std::sin(k * (x + 3 * y) + (Fbm(x, y, 112, {3, 5}) - 0.5f) * 4.0f);
        c = ramp.Step(0.3f + swell * 0.07f + (Fbm(x, y, 113, {5, 10}) - 0.5f) * 0.2f);
    });
    // Stylised crests: a bright arc with a dark trough under it.
    for (const Point &p : JitteredRows(5, 2, 3.2f, 6.3f, rng)) {
        // a is the crest's half-width and bend its rise at the middle; a radius of a + 2 covers
        // that rise.
        const float a = rng.Range(2.6f, 4.4f), bend = rng.Range(1.3f, 2.0f);
        t.Around(p.x, p.y, a + 2, [&](float dx, float dy, Col &c) {
            if (std::abs(dx) > a)
                return;
            const float s = dx / a;
            // arc is -bend at the middle and 0 at both ends, so the crest bows upwards.
            const float arc = -bend * (1 - s * s);
            const float d = dy - arc;
            // A one-pixel band along the arc, with the brightest stretch where s lies between -0.4
            // and 0.1.
            if (d > -0.5f && d <= 0.5f)
                c = ramp.Step(std::abs(s) < 0.4f && s < 0.1f ? 1.0f : 0.75f);
            else if (d > 0.5f && d <= 1.5f && std::abs(s) < 0.85f)
                c = ramp.Step(0.0f);
        });
    }
    return t;
}

// ---------------------------------------------------------------- pathways

struct GrassStyle {
    Ramp ground;
    Ramp blade;
    // Only its square root is used: the count rounds to an n × n grid.
    int tufts;
    float minLen, maxLen;
    float wind;           // how far the tips are pushed to the right
    float groundContrast; // strength of the soft patches in the turf under the tufts
    float speckle;        // share of single stray pixels that keep the turf from looking flat
    // The turf noise uses seed, the speckle hash seed + 7 and the tuft generator seed + 1.
    uint32_t seed;
};

// Turf with tufts of three blades, dark at the root and catching the light at the tip.
void Grass(Tile &t, const GrassStyle &s)
{
    t.Each([&](float x, float y, Col &c) {
        float v = 0.5f + (Fbm(x, y, s.seed, {5, 10}) - 0.5f) * s.groundContrast;
        const float h = Hash01(int(x), int(y), s.seed + 7);
        // The speckle share splits evenly; with 0.12, 6% of pixels go darker and 6% lighter.
        if (h < s.speckle * 0.5f)
            v -= 0.25f;
        else if (h > 1 - s.speckle * 0.5f)
            v += 0.25f;
        c = s.ground.Step(v);
    });
    Rng rng(s.seed + 1);
    struct Tuft {
        float x, y, len, lean, tone;
        int blades;
    };
    std::vector<Tuft> tufts;
    // One tuft per cell of a grid: even cover, so no patch repeats as a darker blot.
    const int n = std::max(1, int(std::lround(std::sqrt(float(s.tufts)))));
    const float cell = float(kSize) / float(n);
    for (int gy = 0; gy < n; ++gy)
        for (int gx = 0; gx < n; ++gx)
            tufts.push_back({(float(gx) + rng.Unit()) * cell, (float(gy) + rng.Unit()) * cell,
                             rng.Range(s.minLen, s.maxLen), s.wind * rng.Range(0.4f, 1.0f),
                             rng.Range(-0.1f, 0.1f), rng.Int(2, 3)});
    // Sorting by y makes tufts lower on the tile draw over those behind them.
    std::sort(tufts.begin(), tufts.end(), [](const Tuft &a, const Tuft &b) { return a.y < b.y; });
    for (const Tuft &tf : tufts) {
        const int bx = int(std::floor(tf.x)), by = int(std::floor(tf.y));
        struct Px {
            int x, y;
            float f;
        };
        std::vector<Px> pxs;
        for (int k = 0; k < tf.blades; ++k) {
            // Three blades sit at -1, 0 and +1; two blades sit at ±0.5.
            const float spread = tf.blades == 3 ? float(k - 1) : (k == 0 ? -0.5f : 0.5f);
            const float len = spread == 0 ? tf.len : tf.len * 0.7f;
            const float tip = spread * 0.9f + tf.lean;
            const int steps = std::max(1, int(std::lround(len)));
            for (int i = 0; i <= steps; ++i) {
                const float f = float(i) / float(steps);
                // The root is at f = 0 on row by, and the blade climbs one row per step. The tip
                // offset grows with f², bending the blade.
                pxs.push_back({int(std::lround(float(bx) + spread + tip * f * f)), by - i, f});
            }
        }
        // Shade to the lower right of every blade first: the dark edge is what draws the stroke.
        for (const Px &p : pxs) {
            // All of a tuft's shadows go down first, so they never cover its own blades.
            t.Blend(p.x + 1, p.y, s.ground.stops.front(), 0.7f);
            t.Blend(p.x, p.y + 1, s.ground.stops.front(), 0.5f);
        }
        for (const Px &p : pxs)
            t.At(p.x, p.y) = s.blade.Step(0.35f + p.f * 0.6f + tf.tone);
    }
}

const Ramp kFreshGround{{pal::kGrass0, pal::kGrass1, pal::kGrass2, pal::kGrass3, pal::kGrass4}};
// The blade ramp is the ground ramp shifted one stop lighter.
const Ramp kFreshBlade{{pal::kGrass1, pal::kGrass2, pal::kGrass3, pal::kGrass4, pal::kGrass5}};

Tile Grassland1()
{
    Tile t;
    // Values follow GrassStyle's field order: 25 tufts (5 × 5), blades 2 to 3 long, wind 0.6,
    // contrast 0.5, speckle 0.12 and seed 201.
    Grass(t, {kFreshGround, kFreshBlade, 25, 2.0f, 3.0f, 0.6f, 0.5f, 0.12f, 201});
    return t;
}

void Flower(Tile &t, int x, int y, Col petal, Col centre)
{
    // Two shadow pixels off the lower right, drawn before the petals.
    t.Darken(x + 1, y + 2, 0.7f, 0.8f);
    t.Darken(x + 2, y + 1, 0.7f, 0.8f);
    t.At(x, y - 1) = petal;
    t.At(x - 1, y) = petal;
    t.At(x + 1, y) = petal;
    // The lower petal is 15% darker, as if turned from the light.
    t.At(x, y + 1) = Mix(petal, Hex(0x000000), 0.15f);
    t.At(x, y) = centre;
}

Tile Grassland2()
{
    Tile t;
    const Ramp ground{{Hex(0x41802d), Hex(0x529834), Hex(0x63aa3d), Hex(0x78bb48), Hex(0x92cc57)}};
    Grass(t, {ground, kFreshBlade, 16, 1.5f, 2.5f, 0.5f, 0.4f, 0.1f, 211});
    Rng rng(212);
    const Col petals[] = {Hex(0xfbfbf3), Hex(0xfbfbf3), Hex(0xf6d84a), Hex(0xf2a0c0), Hex(0xfbfbf3), Hex(0xa8b8f6),
                          Hex(0xf6d84a)};
    const Point spots[] = {{4, 4}, {16, 3}, {25, 9}, {9, 13}, {20, 18}, {3, 23}, {13, 26}, {26, 25}};
    int i = 0;
    for (const Point &p : spots) {
        // Seven petals cycle over eight spots, so the eighth flower reuses the first petal colour.
        const Col petal = petals[i++ % 7];
        // The centre colour is chosen by the petal's blue channel.
        const Col centre = petal.b < 0.5f ? Hex(0xd0702a) : Hex(0xf2c230);
        // Each flower takes two draws and moves by up to one pixel each way.
        Flower(t, int(p.x) + rng.Int(-1, 1), int(p.y) + rng.Int(-1, 1), petal, centre);
    }
    return t;
}

Tile Grassland3()
{
    Tile t;
    const Ramp ground{{Hex(0x2f6a2c), Hex(0x3d8034), Hex(0x4d943c), Hex(0x62a748), Hex(0x7fbd58)}};
    const Ramp leaf{{Hex(0x2a6a34), Hex(0x3c8a44), Hex(0x52a556), Hex(0x72c06a), Hex(0xa4dc90)}};
    Grass(t, {ground, kFreshBlade, 9, 1.5f, 2.2f, 0.5f, 0.4f, 0.1f, 221});
    Rng rng(222);
    for (const Point &p : JitteredRows(4, 4, 1.6f, 3.0f, rng)) {
        const float turn = rng.Range(0, 2 * kPi);
        // Leaflet centres sit 0.95 of a radius out at 120° steps, so the three leaflets overlap
        // near the middle.
        const float lr = rng.Range(1.35f, 1.6f), off = lr * 0.95f;
        const float tone = rng.Range(-0.08f, 0.08f);
        // Returns the first leaflet containing the offset, or -1; where leaflets overlap, the
        // lower index wins.
        auto leaflet = [&](float dx, float dy) {
            for (int k = 0; k < 3; ++k) {
                const float a = turn + float(k) * 2 * kPi / 3;
                const float ex = dx - std::cos(a) * off, ey = dy - std::sin(a) * off;
                if (ex * ex + ey * ey < lr * lr)
                    return k;
            }
            return -1;
        };
        // Shadow pass: the same shape one pixel down and right, in the darkest ground stop.
        t.Around(p.x + 1, p.y + 1, 5, [&](float dx, float dy, Col &c) {
            if (leaflet(dx, dy) >= 0)
                c = ground.stops.front();
        });
        t.Around(p.x, p.y, 5, [&](float dx, float dy, Col &c) {
            const int k = leaflet(dx, dy);
            if (k < 0)
                return;
            // Flat leaflets with a pale band: that light mark is what says clover.
            const float a = turn + float(k) * 2 * kPi / 3;
            const float ex = dx - std::cos(a) * off, ey = dy - std::sin(a) * off;
            // Within each leaflet the top-left side is lighter.
            float v = 0.5f + tone - (ex + ey) * 0.12f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The pale band is a ring around the clover's centre, between 0.6 and 1.15 of the
            // leaflet offset.
            if (r > off * 0.6f && r < off * 1.15f)
                v += 0.3f;
            c = leaf.Step(v);
        });
    }
    for (const Point &p : {Point{7, 20}, Point{23, 6}}) {
        // Two 2 × 2 blossoms, light at the top left and darkest at the bottom right.
        t.At(int(p.x), int(p.y)) = Hex(0xf4eef2);
        t.At(int(p.x) + 1, int(p.y)) = Hex(0xe8c6d6);
        t.At(int(p.x), int(p.y) + 1) = Hex(0xe8c6d6);
        t.At(int(p.x) + 1, int(p.y) + 1) = Hex(0xc890aa);
    }
    return t;
}

Tile Grassland4()
{
    Tile t;
    const Ramp ground{{Hex(0x7a7032), Hex(0x948a3e), Hex(0xaca24c), Hex(0xc1b75e), Hex(0xd3c874)}};
    const Ramp blade{{Hex(0x857436), Hex(0xa89a4a), Hex(0xc8b862), Hex(0xdccd7c), Hex(0xeee0a0)}};
    Grass(t, {ground, blade, 25, 2.5f, 4.0f, 1.0f, 0.45f, 0.12f, 231});
    return t;
}

// Moss: soft cushions of fine stipple with a few reddish spore stalks poking out.
Tile Grassland5()
{
    const Ramp ramp{{Hex(0x4e6a2a), Hex(0x62822e), Hex(0x789a36), Hex(0x8fb040), Hex(0xa8c452), Hex(0xc4d872)}};
    Tile t;
    ShadeHeight(
        t, [&](float x, float y) { return Fbm(x, y, 241, {5, 10, 15}) * 6.0f; },
        [&](float h, float light, float x, float y) {
            const float speck = Hash01(int(x), int(y), 242) - 0.5f;
            // Height adds at most ±0.25, and the per-pixel speck up to ±0.14, for the stippled
            // look.
            return ramp.Step(0.5f + light * 0.35f + (h / 6.0f - 0.5f) * 0.5f + speck * 0.28f);
        });
    Rng rng(243);
    for (int i = 0; i < 9; ++i) {
        // Nine stalks, each two pixels tall with a darker lower pixel; positions may repeat.
        const int x = rng.Int(0, kSize - 1), y = rng.Int(0, kSize - 1);
        t.At(x, y) = Hex(0xc27a44);
        t.At(x, y + 1) = Hex(0x8a5a30);
    }
    return t;
}

// A meadow left to grow: long arching blades, each with a dark edge so it stands out singly.
Tile Grassland6()
{
    Tile t;
    const Ramp ground{{Hex(0x356a27), Hex(0x437e2d), Hex(0x528f34), Hex(0x64a03e), Hex(0x7cb24c)}};
    const Ramp blade{{Hex(0x4a8a32), Hex(0x62a03c), Hex(0x7cb84a), Hex(0x9ccc5e), Hex(0xc0e27e)}};
    Grass(t, {ground, blade, 9, 2.0f, 3.0f, 0.6f, 0.4f, 0.1f, 251});
    Rng rng(252);
    struct Blade {
        float x, y, len, lean;
    };
    std::vector<Blade> blades;
    for (const Point &p : JitteredRows(6, 6, 2.5f, 2.0f, rng))
        blades.push_back({p.x, p.y, rng.Range(6.0f, 10.0f), rng.Range(-1.0f, 3.5f)});
    // Blades lower on the tile draw last, over those behind them.
    std::sort(blades.begin(), blades.end(), [](const Blade &a, const Blade &b) { return a.y < b.y; });
    int n = 0;
    for (const Blade &b : blades) {
        // int truncates, so lengths 6 to 10 give 6 to 9 steps.
        const int steps = int(b.len);
        for (int i = 0; i <= steps; ++i) {
            const float f = float(i) / float(steps);
            const int x = int(std::floor(b.x + b.lean * f * f));
            const int y = int(std::floor(b.y - f * b.len));
            // A shadow pixel to the right of each blade pixel, blended from the colour already
            // there.
            t.At(x + 1, y) = Mix(t.Get(x + 1, y), ground.stops.front(), 0.7f);
            t.At(x, y) = blade.Step(0.1f + f * 0.9f);
        }
        // Every fourth blade (the 0th, 4th, and so on) gets a two-pixel seed head at its tip and
        // above it.
        if (n++ % 4 == 0) {
            const int x = int(std::floor(b.x + b.lean)), y = int(std::floor(b.y - b.len));
            t.At(x, y) = Hex(0xe2cc86);
            t.At(x, y - 1) = Hex(0xc8ae62);
        }
    }
    return t;
}

Tile Grassland7()
{
    Tile t;
    const Ramp ground{{Hex(0x467a2e), Hex(0x578f36), Hex(0x6aa140), Hex(0x7eb24c), Hex(0x98c45e)}};
    Grass(t, {ground, kFreshBlade, 20, 2.0f, 3.0f, 0.6f, 0.4f, 0.1f, 261});
    const Ramp stone{{Hex(0x5f5b53), Hex(0x7d786e), Hex(0x9c968a), Hex(0xbdb7aa), Hex(0xdcd7cb)}};
    Rng rng(262);
    const Point spots[] = {{6, 6}, {20, 4}, {14, 15}, {26, 18}, {5, 24}, {19, 27}};
    for (const Point &p : spots) {
        const float rx = rng.Range(1.8f, 2.6f), ry = rng.Range(1.4f, 1.9f);
        const float cx = p.x + rng.Range(-1, 1), cy = p.y + rng.Range(-1, 1);
        const float tone = rng.Range(-0.1f, 0.1f);
        // The shadow ellipse is moved (0.8, 0.9) down and right and darkened to 1 - 0.9 · 0.45 =
        // 0.595.
        t.Around(cx + 0.8f, cy + 0.9f, 4, [&](float dx, float dy, Col &c) {
            if ((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) < 1)
                c = Mix(c, Scale(c, 0.55f), 0.9f);
        });
        t.Around(cx, cy, 4, [&](float dx, float dy, Col &c) {
            const float nx = dx / rx, ny = dy / ry;
            const float r2 = nx * nx + ny * ny;
            if (r2 >= 1)
                return;
            // Stones are lit from the top left across their ellipse.
            c = stone.Step(0.55f + tone + (-nx - ny) * 0.35f);
        });
    }
    return t;
}

Tile Grassland8()
{
    Tile t;
    const Ramp ground{{Hex(0x1c5424), Hex(0x24672c), Hex(0x2e7a34), Hex(0x3a8c3c), Hex(0x4aa046)}};
    const Ramp blade{{Hex(0x1f5c28), Hex(0x2a7232), Hex(0x38883c), Hex(0x4ca04a), Hex(0x6cba5c)}};
    Grass(t, {ground, blade, 36, 2.5f, 3.5f, 0.5f, 0.45f, 0.12f, 271});
    return t;
}

Tile Desert()
{
    const Ramp ramp{{pal::kSand0, pal::kSand1, pal::kSand2, pal::kSand3, pal::kSand4}};
    Tile t;
    const float k = 2 * kPi / kSize;
    ShadeHeight(
        t,
        [&](float x, float y) {
            const float warp = (Fbm(x, y, 121, {2, 3}) - 0.5f) * 4.0f;
            // k · (x + 4y) repeats every 30 pixels across and every 7.5 down, so the dunes tile.
            const float ph = k * (x + 4 * y) + warp;
            // A sawtooth profile: long gentle windward slope, short steep lee.
            const float saw = std::fmod(ph / (2 * kPi) + 100.0f, 1.0f);
            // The height rises over the first 75% of each period to 1.4, then falls back over the
            // last 25%.
            return (saw < 0.75f ? saw / 0.75f : (1 - saw) / 0.25f) * 1.4f;
        },
        [&](float, float light, float x, float y) {
            // Per-pixel grain of ±0.06.
            float v = 0.55f + light * 0.6f + (Hash01(int(x), int(y), 122) - 0.5f) * 0.12f;
            return ramp.Step(v);
        });
    return t;
}

} // namespace

QImage DrawTile(const char *name)
{
    // The map is built once on the first call; later calls only look names up.
    static const std::map<QString, std::function<Tile()>> drawings = {
        {"ROAD", Road},
        {"DUNGEON", Dungeon},
        {"FOREST", Forest},
        {"CASTLE", Castle},
        {"HILLS", Hills},
        {"JUNGLE", Jungle},
        {"MOUNTAIN", Mountain},
        {"SNOW", Snow},
        {"WATER", Water},
        {"GRASSLAND_1", Grassland1},
        {"GRASSLAND_2", Grassland2},
        {"GRASSLAND_3", Grassland3},
        {"GRASSLAND_4", Grassland4},
        {"GRASSLAND_5", Grassland5},
        {"GRASSLAND_6", Grassland6},
        {"GRASSLAND_7", Grassland7},
        {"GRASSLAND_8", Grassland8},
        {"DESERT", Desert},
    };
    const auto drawing = drawings.find(QString::fromLatin1(name));
    // Unknown names give a null QImage. Each call redraws the tile from scratch, and fixed seeds
    // make the result repeat.
    return drawing == drawings.end() ? QImage() : drawing->second().Image();
}

void DrawTiles(const QString &dir)
{
    // Wall tile names come first, then pathway names.
    std::vector<const char *> names(WallTileImages.begin(), WallTileImages.end());
    names.insert(names.end(), PathwayTileImages.begin(), PathwayTileImages.end());
    for (const char *name : names) {
        const QImage tile = DrawTile(name);
        const QString path = dir + "/" + name + ".png";
        // A failure is reported on stderr and the loop moves on to the next name.
        if (tile.isNull())
            QTextStream(stderr) << "no drawing for " << name << "\n";
        else if (!tile.save(path, "PNG"))
            QTextStream(stderr) << "could not write " << path << "\n";
    }
}
