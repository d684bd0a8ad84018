// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnchoredPage.h"

#include "PageGeometry.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

AnchoredPage::AnchoredPage(QWidget *parent)
    : QWidget(parent), across_bar_(new QScrollBar(Qt::Horizontal, this)), down_bar_(new QScrollBar(Qt::Vertical, this))
{
    // The bars stay hidden until LayOut needs them; moving either one lays the page out again with
    // the new scroll offset.
    for (QScrollBar *bar : {across_bar_, down_bar_}) {
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &AnchoredPage::LayOut);
    }
}

void AnchoredPage::AnchorBottom(QWidget *control)
{
    // Records the position now, while it is still the designed one.
    Designed(control);
    bottom_ << control;
}

void AnchoredPage::StretchAcross(QWidget *control)
{
    across_ << control;
}

QPoint AnchoredPage::Designed(QWidget *control)
{
    // A control's first place is its designed one: nothing has moved it yet.
    auto found = designed_.constFind(control);
    // Stored only on the first call, so later calls return the designed place even after LayOut
    // has moved the control.
    if (found == designed_.constEnd())
        found = designed_.insert(control, control->pos());
    return *found;
}

void AnchoredPage::resizeEvent(QResizeEvent *event)
{
    LayOut();
    QWidget::resizeEvent(event);
}

void AnchoredPage::LayOut()
{
    // A bar takes room from the other direction, which may then need its own bar too.
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // With a designed 800 x 600, bars 16 thick and a window of 810 x 590: there is no across bar
    // at first, a down bar is needed (590 < 600), and the down bar then leaves 794 < 800, so both
    // bars show and room is 794 x 574.
    bool needAcross = width() < DesignedPageSize.width();
    const bool needDown = height() < DesignedPageSize.height() + (needAcross ? thickness : 0);
    needAcross = needAcross || (needDown && width() < DesignedPageSize.width() + thickness);
    const QSize room(width() - (needDown ? thickness : 0), height() - (needAcross ? thickness : 0));
    across_bar_->setVisible(needAcross);
    down_bar_->setVisible(needDown);
    across_bar_->setGeometry(0, room.height(), room.width(), thickness);
    down_bar_->setGeometry(room.width(), 0, thickness, room.height());
    // In that example the across range is 800 - 794 = 6 pixels.
    across_bar_->setRange(0, std::max(0, DesignedPageSize.width() - room.width()));
    down_bar_->setRange(0, std::max(0, DesignedPageSize.height() - room.height()));
    across_bar_->setPageStep(room.width());
    down_bar_->setPageStep(room.height());
    const QPoint scrolled(across_bar_->value(), down_bar_->value());

    // Never above the designed place: a page squeezed smaller keeps its layout.
    const int shift = std::max(0, room.height() - DesignedPageSize.height());
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control == across_bar_ || control == down_bar_)
            continue;
        const QPoint below(0, bottom_.contains(control) ? shift : 0);
        // Each control is placed at its designed place, plus any shift, minus the scroll offset.
        control->move(Designed(control) + below - scrolled);
    }
    for (QWidget *control : std::as_const(across_))
        control->resize(std::max(room.width(), DesignedPageSize.width()), control->height());
    // The bars are raised above any control placed under them.
    across_bar_->raise();
    down_bar_->raise();
}
