#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void Install(QCoreApplication &application, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(QCoreApplication &application, const QLocale &locale)
{
    // The last installed is asked first: the locale's own file before English plurals.
    Install(application, "wendmark_en", ":/i18n");
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    Install(application, "qtbase_" + QLocale::languageToCode(locale.language()),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(application, "wendmark_" + QLocale::languageToCode(locale.language()), ":/i18n");
}
