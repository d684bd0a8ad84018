// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonWindow.h"
#include "CsvSupport.h"
#include "ExportCommands.h"
#include "PdfSupport.h"
#include "SettingsComparison.h"
#include "WindowSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A pocket on the left for dead ends, and a detour that loop elimination cuts.
const QStringList Pocket = {
    "......",
    ".##.#.",
    "...#..",
    ".#....",
};

QStringList ActionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    return texts;
}

} // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(HavePdfTools(), "pdftotext and pdfinfo (poppler-utils) are needed"); }

    // After Save, and like Search again only while the last search fits the maze.
    void menuItems()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        const auto *file = w.menuBar()->findChild<QMenu *>("MenuFile");
        QCOMPARE(ActionTexts(file),
                 QStringList({"&New", "&Open", "Open &Example", "&Save", "&Export", "&Print Worksheet\u2026", "--",
                              "E&xit"}));
        QCOMPARE(ActionTexts(w.MenuExport), QStringList({"&Figures\u2026"}));
        QCOMPARE(w.MenuPrintWorksheet->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(!w.MenuExportFigures->isEnabled());
        QVERIFY(!w.MenuPrintWorksheet->isEnabled());
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        QVERIFY(w.MenuExportFigures->isEnabled());
        QVERIFY(w.MenuPrintWorksheet->isEnabled());
        w.MenuMapEditor->trigger();
        shown.Click({1, 0}); // an edit: the last search no longer fits
        QVERIFY(!w.MenuExportFigures->isEnabled());
        QVERIFY(!w.MenuPrintWorksheet->isEnabled());
    }

    // The comparison window's table, read back from the file, with no comparison window open.
    void figuresReadBack()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Pocket);
        shown.Run({0, 0}, {5, 3});
        QVERIFY(!w.Comparison);
        QTemporaryDir dir;
        const QString path = dir.filePath("figures.csv");
        QVERIFY(w.Exports->WriteFigures(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QString error;
        const QList<QStringList> read = ParseCsv(QString::fromUtf8(bytes.mid(3)), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(read, ComparisonWindow::TableFields(CompareSettings(w.Maze, {0, 0}, {5, 3})));
        QCOMPARE(read.value(1).value(0), QString("Depth-first"));
        QCOMPARE(read.value(0).value(1), QString("Entered"));
    }

    // The worksheet is of the search as it ran: a setting changed afterwards is not on it.
    void worksheetOfTheLastSearch()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(Pocket);
        w.AprioriCheckBox->click(); // off
        shown.Run({0, 0}, {5, 3});
        w.AprioriCheckBox->click(); // on again, for the next search
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("worksheet.pdf"));
        QVERIFY(w.Exports->PrintWorksheetOn(printer));
        const QStringList pages = PdfPages(printer.outputFileName());
        QCOMPARE(pages.size(), 2);
        const QString settings = "Depth-first search, apriori knowledge off, loop elimination on";
        QVERIFY2(pages[0].contains(settings), qPrintable(pages[0]));
        QVERIFY(pages[0].contains("Number the cells in the order the depth-first search enters them. Cross out the "
                                  "dead ends."));
        QVERIFY(pages[1].contains(settings));
        QVERIFY2(pages[1].contains("Entered 18, dead ends 7, deepest 15, route 8 (10 before loop elimination)."),
                 qPrintable(pages[1]));
        QCOMPARE(w.Exports->Worksheet().order.size(), std::size_t(18));
        QVERIFY(shown.Messages().endsWith("The path length to the destination = 8"));
    }

    // Paper too small for 5 mm cells: a message, and no page printed.
    void worksheetTooLargeForThePaper()
    {
        ShownWindow shown;
        TWendmarkMainForm &w = shown.window;
        shown.Load(QStringList(MaxSearchY + 1, QString(MaxSearchX + 1, '.')));
        shown.Run({0, 0}, {MaxSearchX, MaxSearchY});
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("worksheet.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A7));
        const qsizetype before = shown.Messages().size();
        QVERIFY(!w.Exports->PrintWorksheetOn(printer));
        QCOMPARE(shown.Messages().size(), before + 1);
        QVERIFY(shown.Messages().last().startsWith("The searched area is too large for a worksheet"));
        QVERIFY(!QFile::exists(printer.outputFileName()));
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
