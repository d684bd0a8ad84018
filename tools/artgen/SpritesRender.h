// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A tiny orthographic ray caster for the sprites: every shape is an ellipsoid (optionally cut by
// two horizontal planes), so turning a model about its vertical axis is exact in every frame.

#include <QImage>

#include <cmath>
#include <functional>
#include <vector>

namespace sprites {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Len(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Norm(Vec3 a) { return a * (1.0 / Len(a)); }
inline Vec3 Mix(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }
Vec3 Hex(unsigned rgb);

// Rotation matrix stored as rows.
struct Mat3 {
    Vec3 r[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 operator*(Vec3 v) const { return {Dot(r[0], v), Dot(r[1], v), Dot(r[2], v)}; }
    Mat3 operator*(const Mat3 &o) const;
    Mat3 T() const;
    static Mat3 RotX(double rad);
    static Mat3 RotY(double rad);
    static Mat3 RotZ(double rad);
};

struct Surface {
    Vec3 colour;
    double gloss = 0;     // strength of the specular spot
    double shine = 30;    // its tightness
    bool unlit = false;   // eyes and ink lines keep their colour
};
// Receives the hit on the unit sphere in the blob's own frame.
using Paint = std::function<Surface(Vec3 unit)>;

struct Blob {
    Vec3 centre;
    Mat3 axes;             // blob frame -> model frame
    Vec3 radii{1, 1, 1};
    int group = 0;         // outlines are drawn where groups meet
    Paint paint;
    double cutLow = -2, cutHigh = 2;   // keep only unit.y within [cutLow, cutHigh]
    bool bounds = true;    // counts when the model is stood on the bottom row
};

struct View {
    int width = 30, height = 36;
    double pixelsPerUnit = 1;
    double turn = 0;        // radians about the vertical axis; 0 faces the viewer, pi/2 faces right
    double tilt = 0.2;      // camera slightly above
    double originX = 15;    // model x = 0 lands here (units)
    double outline = 1;     // pixels
    double innerOutline = 1;
    double sink = 0;        // units the lowest point goes below the outline's inner edge
    int samples = 6;        // per pixel per axis
};

struct Style {
    std::vector<Vec3> outlineColour;   // indexed by group
};

QImage Render(const std::vector<Blob> &blobs, const View &view, const Style &style);

} // namespace sprites
