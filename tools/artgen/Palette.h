// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TileKit.h"

// Shared palette: every tile and the icon pick their colours from these, so the set sits
// together on screen.
namespace pal {
using tilekit::Col;
using tilekit::Hex;

// Each value is constexpr, so Hex runs at compile time and every colour is a constant usable in
// other constant expressions. kInk and kStoneDark are single shades outside the numbered families
// below.
constexpr Col kInk = Hex(0x1a1820);
constexpr Col kStoneDark = Hex(0x3e362f);
// In every family here a higher suffix is a lighter shade, so stepping the suffix walks one hue
// from shadow to highlight. Families differ in length, from four steps (kEarth) to seven (kLeaf,
// kSea).
constexpr Col kSlate0 = Hex(0x1f1d26), kSlate1 = Hex(0x2c2a35), kSlate2 = Hex(0x3b3946), kSlate3 = Hex(0x4d4b5a),
              kSlate4 = Hex(0x65637a);
constexpr Col kCob0 = Hex(0x4a423a), kCob1 = Hex(0x6b6257), kCob2 = Hex(0x8a8172), kCob3 = Hex(0xa79d8b),
              kCob4 = Hex(0xc7bea9);
constexpr Col kLime0 = Hex(0x6f695f), kLime1 = Hex(0x9a9386), kLime2 = Hex(0xb8b1a2), kLime3 = Hex(0xd1cbbb),
              kLime4 = Hex(0xe8e3d5);
constexpr Col kLeaf0 = Hex(0x0e2417), kLeaf1 = Hex(0x163b22), kLeaf2 = Hex(0x1f532c), kLeaf3 = Hex(0x2c6c35),
              kLeaf4 = Hex(0x42883c), kLeaf5 = Hex(0x67a546), kLeaf6 = Hex(0x96c25a);
constexpr Col kTeal0 = Hex(0x0a1d16), kTeal1 = Hex(0x113126), kTeal2 = Hex(0x184632), kTeal3 = Hex(0x21603f),
              kTeal4 = Hex(0x2f7a49), kTeal5 = Hex(0x4d9757);
constexpr Col kGrass0 = Hex(0x3b7a2a), kGrass1 = Hex(0x4c9231), kGrass2 = Hex(0x5fa63a), kGrass3 = Hex(0x77ba45),
              kGrass4 = Hex(0x97cf58), kGrass5 = Hex(0xb9e07a);
constexpr Col kEarth0 = Hex(0x33291a), kEarth1 = Hex(0x4d4027), kEarth2 = Hex(0x6b5a35), kEarth3 = Hex(0x8a7443);
constexpr Col kRock0 = Hex(0x2b2c32), kRock1 = Hex(0x3f4048), kRock2 = Hex(0x55575f), kRock3 = Hex(0x6f717a),
              kRock4 = Hex(0x8d8f98), kRock5 = Hex(0xaeb0b7);
constexpr Col kSnow0 = Hex(0x7d8daa), kSnow1 = Hex(0xa0afc8), kSnow2 = Hex(0xc3cfe0), kSnow3 = Hex(0xe1e9f3),
              kSnow4 = Hex(0xfbfdff);
// Naming a suffix past a family's end, such as kSand5, is a compile error rather than a wrong
// colour.
constexpr Col kSea0 = Hex(0x13306a), kSea1 = Hex(0x1a4288), kSea2 = Hex(0x2256a3), kSea3 = Hex(0x316fbe),
              kSea4 = Hex(0x5a97d8), kSea5 = Hex(0xa6d2f2), kSea6 = Hex(0xe6f6ff);
constexpr Col kSand0 = Hex(0xa77c45), kSand1 = Hex(0xc49a5a), kSand2 = Hex(0xdab46f), kSand3 = Hex(0xe9ca87),
              kSand4 = Hex(0xf5e0a8);
} // namespace pal
