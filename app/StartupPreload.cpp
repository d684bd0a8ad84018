// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupPreload.h"

#include <QBuffer>
#include <QImageReader>

#ifdef WENDMARK_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

void ReadFontConfiguration()
{
#ifdef WENDMARK_HAS_FONTCONFIG
    // The first to finish installs its configuration; another reader would use it, or drop its own.
    FcInit();
#endif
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

} // namespace

StartupPreload::StartupPreload()
    : worker_([] {
          ReadFontConfiguration();
          LoadImagePlugins();
      })
{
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
