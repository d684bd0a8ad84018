// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnchoredPage.h"

#include "PageGeometry.h"

#include <QResizeEvent>

AnchoredPage::AnchoredPage(QWidget *parent) : QWidget(parent) {}

void AnchoredPage::AnchorBottom(QWidget *control)
{
    bottom_ << Anchored{control, control->pos()};
}

void AnchoredPage::StretchAcross(QWidget *control)
{
    across_ << control;
}

void AnchoredPage::resizeEvent(QResizeEvent *event)
{
    // Never above the designed place: a page squeezed smaller keeps its layout.
    const int shift = std::max(0, event->size().height() - DesignedPageSize.height());
    for (const Anchored &anchored : std::as_const(bottom_))
        anchored.control->move(anchored.designed + QPoint(0, shift));
    for (QWidget *control : std::as_const(across_))
        control->resize(event->size().width(), control->height());
    QWidget::resizeEvent(event);
}
