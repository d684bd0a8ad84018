// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextureNames.h"

#include "ImageCatalogue.h"

#include <QCoreApplication>

namespace {

// Listed so the translation tools find them; the catalogue's names in plain words.
[[maybe_unused]] const char *const Names[] = {
    QT_TRANSLATE_NOOP("Textures", "road"),        QT_TRANSLATE_NOOP("Textures", "dungeon"),
    QT_TRANSLATE_NOOP("Textures", "forest"),      QT_TRANSLATE_NOOP("Textures", "castle"),
    QT_TRANSLATE_NOOP("Textures", "hills"),       QT_TRANSLATE_NOOP("Textures", "jungle"),
    QT_TRANSLATE_NOOP("Textures", "mountain"),    QT_TRANSLATE_NOOP("Textures", "snow"),
    QT_TRANSLATE_NOOP("Textures", "water"),       QT_TRANSLATE_NOOP("Textures", "grassland 1"),
    QT_TRANSLATE_NOOP("Textures", "desert"),      QT_TRANSLATE_NOOP("Textures", "grassland 2"),
    QT_TRANSLATE_NOOP("Textures", "grassland 3"), QT_TRANSLATE_NOOP("Textures", "grassland 4"),
    QT_TRANSLATE_NOOP("Textures", "grassland 5"), QT_TRANSLATE_NOOP("Textures", "grassland 6"),
    QT_TRANSLATE_NOOP("Textures", "grassland 7"), QT_TRANSLATE_NOOP("Textures", "grassland 8"),
};

} // namespace

// Strips the catalogue name to its plain form and looks it up in the "Textures" context, where the
// Names list registers the words; QCoreApplication::translate returns the plain name itself when
// no translation exists, so an unknown name still shows in its plain form.
QString TextureName(const QString &imageName)
{
    return QCoreApplication::translate("Textures", PlainImageName(imageName).toUtf8().constData());
}
