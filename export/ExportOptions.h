// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationEncoder.h"

// A picture is at most this many pixels a side, a still one or an animation's.
constexpr int MaxPictureSide = 16384;

// The scales a picture can be written at: whole numbers, so that every tile stays crisp.
constexpr int SmallestPictureScale = 1;
constexpr int LargestPictureScale = 4;

enum class PictureFormat { Png, Svg };

// Which cells a picture shows.
enum class PictureArea {
    SearchArea, // the part the search may enter, white beyond a smaller maze
    WholeMaze,
};

// File, Export, Picture: what the dialog chose.
struct PictureOptions {
    PictureFormat format = PictureFormat::Png;
    int scale = 1;
    bool routes = true;
    bool marks = true;
    bool sprites = true;
    bool coordinates = false;
    bool legend = false;
    PictureArea area = PictureArea::SearchArea;

    friend bool operator==(const PictureOptions &, const PictureOptions &) = default;
};

// File, Export, Replay as animation: what the dialog chose.
struct AnimationOptions {
    AnimationFormat format = AnimationFormat::Gif;
    // One of the replay's paces.
    double stepsPerSecond = 2;
    int scale = 1;
    // The step's sentence under the picture.
    bool captions = true;
    // The runner's walk after the search, one tick a frame.
    bool walk = false;

    friend bool operator==(const AnimationOptions &, const AnimationOptions &) = default;
};

// The runner's walk in an animation: one tick a frame, 25 frames a second.
constexpr int WalkFrameMs = 40;
