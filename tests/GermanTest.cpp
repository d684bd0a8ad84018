// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wendmark in German: started under a German locale (see CMakeLists.txt), the menus and the
// messages, the core's among them, speak German, as the program's start chooses it.

#include "Translations.h"
#include "WindowSupport.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(QLocale::system().language(), QLocale::German);
        InstallTranslations(*qApp, QLocale::system());
    }

    void menusAndMessagesSpeakGerman()
    {
        ShownWindow shown(false);
        TWendmarkMainForm &w = shown.window;
        QStringList menus;
        for (const QAction *menu : w.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus.first(), QString("&Datei"));
        QVERIFY(menus.contains("&Suche"));

        QStringList boxes;
        const auto answer = [&boxes] {
            return WhenModal<QMessageBox>([&boxes](QMessageBox *box) {
                boxes << box->text();
                box->accept();
            });
        };
        shown.Load({"...", "..."});
        auto asked = answer();
        w.MenuWendmark->trigger();
        QVERIFY(*asked);
        asked = answer();
        shown.Click({0, 0});
        QVERIFY(*asked);
        asked = answer();
        shown.Click({2, 1});
        QVERIFY(*asked);
        QCOMPARE(boxes, (QStringList{"Bitte wählen Sie den Startpunkt.", "Bitte wählen Sie das Ziel.",
                                     "Die Länge des Weges zum Ziel = 3"}));
    }
};

QTEST_MAIN(GermanTest)
#include "GermanTest.moc"
