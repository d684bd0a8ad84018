// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

class QCoreApplication;

// Puts the program's texts, and Qt's own, in the language of the locale, where a translation
// exists; anything else stays English. English itself needs its plural forms from a file.
void InstallTranslations(QCoreApplication &application, const QLocale &locale);
