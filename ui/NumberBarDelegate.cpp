// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberBarDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Room left around a bar, so neighbouring bars never touch across the grid lines.
constexpr int BarInsetX = 3;
constexpr int BarInsetY = 4;
// In widths of the digit 0.
constexpr int MinimumWidthInDigits = 9;

// From the palette, so the bars stay light behind dark text, and dark behind light text on a
// dark theme.
QColor Mix(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

void PaintBar(QPainter *painter, const QStyleOptionViewItem &option, double fraction, bool faded)
{
    const QRect room = option.rect.adjusted(BarInsetX, BarInsetY, -BarInsetX, -BarInsetY);
    if (fraction <= 0 || room.width() <= 0 || room.height() <= 0)
        return;
    const QPalette &palette = option.palette;
    const QColor base = palette.color(QPalette::Base);
    const QColor colour = faded ? Mix(base, palette.color(QPalette::Text), 0.13)
                                : Mix(base, palette.color(QPalette::Highlight), 0.32);
    // The smallest number still shows a sliver, so a bar never reads as no number.
    const int width = std::max(2, static_cast<int>(std::lround(room.width() * std::min(fraction, 1.0))));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(QRectF(room.left(), room.top(), width, room.height()), 2, 2);
    painter->restore();
}

} // namespace

void NumberBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const bool faded = index.data(FadedRole).toBool();
    const QVariant bar = index.data(BarRole);
    if (bar.isValid())
        PaintBar(painter, item, bar.toDouble(), faded);
    if (faded) {
        const QColor grey = Mix(item.palette.color(QPalette::Base), item.palette.color(QPalette::Text), 0.5);
        item.palette.setColor(QPalette::Text, grey);
        item.palette.setColor(QPalette::HighlightedText, grey);
    }
    const QWidget *widget = item.widget;
    QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}

QSize NumberBarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int minimum = option.fontMetrics.horizontalAdvance(QLatin1Char('0')) * MinimumWidthInDigits;
    size.setWidth(std::max(size.width(), minimum));
    return size;
}
