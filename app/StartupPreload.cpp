// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupPreload.h"

#include <QBuffer>
#include <QImageReader>

#ifdef WENDMARK_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

#ifdef WENDMARK_HAS_FONTCONFIG
void ReadFontConfiguration()
{
    // The first to finish installs its configuration; another reader would use it, or drop its own.
    FcInit();
}

// The first reader that guesses a format loads every image plugin to ask each what the data
// is; the menu bar's own icon does so.
void LoadImagePlugins()
{
    QByteArray nothing;
    QBuffer device(&nothing);
    device.open(QIODevice::ReadOnly);
    QImageReader::imageFormat(&device);
}
#endif

} // namespace

StartupPreload::StartupPreload()
{
#ifdef WENDMARK_HAS_FONTCONFIG
    // Elsewhere the plugins may lie beside the program, where Qt looks only once the
    // application knows where it is; there Qt loads them when it needs them.
    worker_ = std::thread([] {
        ReadFontConfiguration();
        LoadImagePlugins();
    });
#endif
}

StartupPreload::~StartupPreload()
{
    Wait();
}

void StartupPreload::Wait()
{
    if (worker_.joinable())
        worker_.join();
}
