// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// The key of a plain key press meant for `page`: the page shows in the active window and no
// modal dialog is open. 0 for any other event.
inline int PlainKeyOnPage(const QEvent *event, const QWidget *page)
{
    if (event->type() != QEvent::KeyPress || !page || !page->isVisible() || QApplication::activeModalWidget()
        || !page->window()->isActiveWindow())
        return 0;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->modifiers() == Qt::NoModifier ? key->key() : 0;
}
