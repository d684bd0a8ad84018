// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTextBrowser;

// Help, Wendmark Help: what the modes, the switches and the search view do, the keys and the
// maze file, in a window of its own beside the maze.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The help's text as HTML, in the language of the installed translation.
    static QString Text();

    QTextBrowser *Browser = nullptr;
};
