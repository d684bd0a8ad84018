// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The application icon at one of IconSizes (ImageTable.h); a null image for any other size.
QImage DrawIcon(int size);

// Writes every size as <dir>/icon/wendmark-<size>.png.
void DrawIcons(const QString &dir);
