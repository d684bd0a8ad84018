// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class QScrollBar;

// A page of controls at fixed positions. Controls anchored to the bottom keep their
// distance from the bottom edge, and those stretched across keep the full width, when the
// window grows. A page smaller than designed scrolls, so that every control stays in reach.
class AnchoredPage : public QWidget {
public:
    explicit AnchoredPage(QWidget *parent = nullptr);

    void AnchorBottom(QWidget *control);
    void StretchAcross(QWidget *control);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();
    QPoint Designed(QWidget *control);

    // Where each control was placed, at the designed size and unscrolled.
    QHash<QWidget *, QPoint> designed_;
    QList<QWidget *> bottom_;
    QList<QWidget *> across_;
    QScrollBar *across_bar_;
    QScrollBar *down_bar_;
};
