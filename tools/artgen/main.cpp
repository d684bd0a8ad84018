// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icon.h"
#include "Sprites.h"
#include "Tiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// Returns 2 for a wrong argument count; otherwise 0, whatever the writers below do.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: wendmark-artgen OUTPUT_DIR\n";
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // mkpath also makes the output directory itself, so the directory and its icon subfolder exist
    // before any writer saves into them.
    QDir().mkpath(dir + "/icon");
    DrawTiles(dir);
    DrawSprites(dir);
    DrawIcons(dir);
    return 0;
}
