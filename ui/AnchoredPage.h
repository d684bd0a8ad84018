// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

// A page of controls at fixed positions. Controls anchored to the bottom keep their
// distance from the bottom edge, and those stretched across keep the full width, when the
// window grows.
class AnchoredPage : public QWidget {
public:
    explicit AnchoredPage(QWidget *parent = nullptr);

    void AnchorBottom(QWidget *control);
    void StretchAcross(QWidget *control);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Anchored {
        QWidget *control;
        QPoint designed;
    };
    QList<Anchored> bottom_;
    QList<QWidget *> across_;
};
