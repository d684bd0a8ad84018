#include "ImageTable.h"
#include "Translations.h"
#include "Wendmark_main_unit.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Qt 6 scales every window with the screen's pixel density by itself.
    QApplication app(argc, argv);
    InstallTranslations(app, QLocale::system());
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(QString(":/icon/wendmark-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    TWendmarkMainForm window;
    window.show();
    return app.exec();
}
