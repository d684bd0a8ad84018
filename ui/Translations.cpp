// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Loads the file of the locale's best language, as the user ranks them, if there is one.
bool Install(QCoreApplication &application, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, "_", folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void InstallTranslations(QCoreApplication &application, const QLocale &locale)
{
    // The last installed is asked first: English plurals underneath everything.
    Install(application, QLocale(QLocale::English), "wendmark", ":/i18n");
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    if (Install(application, locale, "wendmark", ":/i18n"))
        Install(application, locale, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
