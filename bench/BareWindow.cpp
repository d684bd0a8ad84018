// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt program can do to show one picture of the maze's size: the yardstick that
// scripts/startup.sh starts by turns with the program. Ctrl+Q closes it, as it does the program.

#include "PictureGeometry.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Bands of colour, so that the picture is told apart from an empty window.
    QImage picture(MapWidthPx, MapHeightPx, QImage::Format_RGB32);
    for (int y = 0; y < MapHeightPx; ++y) {
        for (int x = 0; x < MapWidthPx; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / CellSize + y / CellSize) % 2 * 255));
    }
    QLabel window;
    window.setPixmap(QPixmap::fromImage(picture));
    const QShortcut quit(QKeySequence::Quit, &window, &QApplication::quit);
    window.show();
    return QApplication::exec();
}
