// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstdint>

// Column or row numbers along an edge of the maze view, counted from 1 as the status bar
// counts. Every cell is numbered while it is at least 20 pixels wide; below that every fifth,
// or every tenth, fiftieth, ... where even those would run into each other.
class CoordinateRuler : public QWidget {
public:
    CoordinateRuler(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Numbers `count` cells of 30 picture pixels at `zoom`, scrolled by `offset` pixels.
    void SetCells(std::int32_t count, double zoom, int offset);
    // The height of numbers along the top, or the width of numbers down the left.
    int Thickness() const;
    // Which numbers show: every one, every fifth, ...
    std::int32_t Step() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation orientation_;
    std::int32_t count_ = 0;
    double zoom_ = 1;
    int offset_ = 0;
};
