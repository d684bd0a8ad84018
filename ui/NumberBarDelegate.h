// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// Draws a cell's text over a light bar that grows from the cell's left edge, so numbers in a
// column compare at a glance. The bar's length is the cell's BarRole, a fraction 0 to 1 of
// the cell's width; a cell without one draws as usual. A cell whose FadedRole is true draws
// its text and bar grey, for numbers that no longer hold.
class NumberBarDelegate : public QStyledItemDelegate {
public:
    static constexpr int BarRole = Qt::UserRole + 1;
    static constexpr int FadedRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Wide enough that a short number still leaves a bar worth seeing beside it.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
