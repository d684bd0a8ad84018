// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonWindow.h"
#include "NumberBarDelegate.h"
#include "Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Lets SettingsComparison serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SettingsComparison)

namespace {

// Figures as a search would give them: entered = 1 + dead ends + route before elimination.
// The number columns have maxima 41, 10, 30, 30 and 30: the apriori rows draw half bars.
SettingsComparison RouteFound()
{
    // Reading the brace lists against RouteFoundText gives this order: entered, dead ends,
    // deepest, found, route, route before elimination. Cells taken shows the entered count. The
    // two settings without loop elimination leave the before-elimination column empty, so their
    // sixth value is not shown.
    SettingsComparison c;
    c.depthFirst[SettingIndex(false, false)] = {41, 10, 30, true, 30, 30};
    c.depthFirst[SettingIndex(false, true)] = {41, 10, 30, true, 20, 30};
    c.depthFirst[SettingIndex(true, false)] = {20, 4, 15, true, 15, 15};
    c.depthFirst[SettingIndex(true, true)] = {20, 4, 15, true, 10, 15};
    c.shortest = {33, true, 10};
    c.aStar = {21, true, 10};
    return c;
}

SettingsComparison NoRoute()
{
    SettingsComparison c;
    // fill gives all four depth-first settings the same figures. With found false, the Route
    // column reads "no route" and the before-elimination cell stays empty.
    c.depthFirst.fill({14, 13, 12, false, 0, 0});
    c.shortest = {14, false, 0};
    c.aStar = {9, false, 0};
    return c;
}

const QString RouteFoundText = "\tEntered\tDead ends\tDeepest\tRoute\tRoute before loop elimination\tCells taken\n"
                               "Depth-first\t41\t10\t30\t30\t\t41\n"
                               "Depth-first, loop elimination\t41\t10\t30\t20\t30\t41\n"
                               "Apriori\t20\t4\t15\t15\t\t20\n"
                               "Apriori, loop elimination\t20\t4\t15\t10\t15\t20\n"
                               "Shortest (breadth-first)\t33\t\t\t10\t\t33\n"
                               "A*\t21\t\t\t10\t\t21\n";

const QString NoRouteText = "\tEntered\tDead ends\tDeepest\tRoute\tRoute before loop elimination\tCells taken\n"
                            "Depth-first\t14\t13\t12\tno route\t\t14\n"
                            "Depth-first, loop elimination\t14\t13\t12\tno route\t\t14\n"
                            "Apriori\t14\t13\t12\tno route\t\t14\n"
                            "Apriori, loop elimination\t14\t13\t12\tno route\t\t14\n"
                            "Shortest (breadth-first)\t14\t\t\tno route\t\t14\n"
                            "A*\t9\t\t\tno route\t\t9\n";

QTableWidget *Table(ComparisonWindow &w)
{
    return w.findChild<QTableWidget *>("ComparisonTable");
}

// Finds the label by object name; the result is null if no such child exists.
QLabel *Label(ComparisonWindow &w, const char *name)
{
    return w.findChild<QLabel *>(name);
}

// Each row as shown: its name, then its cells, "|" between.
QStringList ShownRows(QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        // The row header comes first, so an empty cell shows as two bars together. For example,
        // "Shortest (breadth-first)|33|||10||33".
        QStringList cells{table->verticalHeaderItem(r)->text()};
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        rows << cells.join('|');
    }
    return rows;
}

QList<int> BoldRows(QTableWidget *table)
{
    QList<int> bold;
    for (int r = 0; r < table->rowCount(); ++r) {
        // A row counts only if its header and every cell are bold. The check starts from the
        // header and ANDs in each cell.
        bool all = table->verticalHeaderItem(r)->font().bold();
        for (int c = 0; c < table->columnCount(); ++c)
            all = all && table->item(r, c)->font().bold();
        if (all)
            bold << r;
    }
    return bold;
}

// The row names a screen reader hears, read through the table's accessible interface.
QStringList HeardRowNames(QTableWidget *table)
{
    QStringList names;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    // Without an accessible interface the loop does not run and the list stays empty. Only
    // children with the RowHeader role are collected, so column headers and cells are skipped.
    for (int i = 0; view != nullptr && i < view->childCount(); ++i) {
        QAccessibleInterface *child = view->child(i);
        if (child != nullptr && child->role() == QAccessible::RowHeader)
            names << child->text(QAccessible::Name);
    }
    return names;
}

QString HeardName(QObject *object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    // Gives an empty string when the object has no accessible interface.
    return accessible ? accessible->text(text) : QString();
}

// The cell as drawn on screen.
QImage CellPicture(QTableWidget *table, int row, int column)
{
    const QRect cell = table->visualItemRect(table->item(row, column));
    // The cell rectangle is in viewport coordinates, so the viewport is grabbed. Converting to
    // RGB32 lets pixels be compared directly with the palette's rgb() and read with qGray.
    return table->viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a bar of the given fraction ends, the room being the cell less 3 px on either side.
QRgb BarPixel(const QImage &cell, double along)
{
    // Example: for a cell 106 px wide the room is 100 px. A fraction of 0.3 reads the pixel at x =
    // 3 + 30 = 33, at half the cell's height.
    return cell.pixel(3 + static_cast<int>((cell.width() - 6) * along), cell.height() / 2);
}

bool IsGrey(QRgb pixel)
{
    // A pixel with equal red, green and blue is grey. The bars are checked as non-grey, so a
    // coloured pixel means a bar is drawn there.
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

int DarkestGrey(const QImage &cell)
{
    // Takes the minimum grey level over the whole cell, starting from 255 (white). Below 64 means
    // dark text is drawn; above 96 means everything is drawn lighter.
    int darkest = 255;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x)
            darkest = std::min(darkest, qGray(cell.pixel(x, y)));
    }
    return darkest;
}

struct ShownComparison {
    ComparisonWindow window;

    explicit ShownComparison(const SettingsComparison &comparison, bool apriori = false, bool eliminate = true)
    {
        // Not apriori with elimination on, so "Depth-first, loop elimination" is the current
        // setting. The start and goal only feed the place label.
        window.SetComparison(comparison, apriori, eliminate, {0, 12}, {20, 12});
        // Showing the window and waiting for exposure gives the grabs below real pixels.
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        // The style tints the table's current cell while the table has the focus.
        window.findChild<QPushButton *>("ComparisonCopy")->setFocus();
    }
};

} // namespace

class ComparisonWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps the application running when a test window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        // English translations make the texts compared below match.
        InstallTranslations(*qApp, QLocale(QLocale::English));
    }

    // "current" is the row expected to be bold. In these rows it equals 2 × apriori + eliminate:
    // false/false gives 0 and true/true gives 3. "place" shows the zero-based points one-based, so
    // (0, 12) reads "column 1, row 13".
    void showsTheComparison_data()
    {
        QTest::addColumn<SettingsComparison>("comparison");
        QTest::addColumn<bool>("apriori");
        QTest::addColumn<bool>("eliminate");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("current");

        const QStringList routeRows = {
            "Depth-first|41|10|30|30||41",
            "Depth-first, loop elimination|41|10|30|20|30|41",
            "Apriori|20|4|15|15||20",
            "Apriori, loop elimination|20|4|15|10|15|20",
            "Shortest (breadth-first)|33|||10||33",
            "A*|21|||10||21",
        };
        QTest::newRow("depth-first") << RouteFound() << false << false << QPoint(0, 12) << QPoint(20, 12) << routeRows
                                     << "From column 1, row 13 to column 21, row 13" << 0;
        QTest::newRow("depth-first, loop elimination")
            << RouteFound() << false << true << QPoint(0, 12) << QPoint(20, 12) << routeRows
            << "From column 1, row 13 to column 21, row 13" << 1;
        // NoRoute with start (3, 4) shows as "column 4, row 5". The goal (0, 0) shows as "column
        // 1, row 1".
        QTest::newRow("apriori, no route")
            << NoRoute() << true << false << QPoint(3, 4) << QPoint(0, 0)
            << QStringList{
                   "Depth-first|14|13|12|no route||14",
                   "Depth-first, loop elimination|14|13|12|no route||14",
                   "Apriori|14|13|12|no route||14",
                   "Apriori, loop elimination|14|13|12|no route||14",
                   "Shortest (breadth-first)|14|||no route||14",
                   "A*|9|||no route||9",
               }
            << "From column 4, row 5 to column 1, row 1" << 2;
        QTest::newRow("apriori, loop elimination") << RouteFound() << true << true << QPoint(20, 0) << QPoint(0, 13)
                                                   << routeRows << "From column 21, row 1 to column 1, row 14" << 3;
    }

    void showsTheComparison()
    {
        QFETCH(SettingsComparison, comparison);
        QFETCH(bool, apriori);
        QFETCH(bool, eliminate);
        QFETCH(QPoint, start);
        QFETCH(QPoint, goal);
        QFETCH(int, current);
        ComparisonWindow w;
        // The window is never shown here. Texts, fonts and accessible names are read from the
        // filled table alone.
        w.SetComparison(comparison, apriori, eliminate, {start.x(), start.y()}, {goal.x(), goal.y()});
        QTableWidget *table = Table(w);

        QCOMPARE(w.windowTitle(), QString("Compare the settings"));
        QVERIFY(w.isWindow());
        // The comparison opens as its own window and does not block the main one.
        QVERIFY(!w.isModal());
        QStringList columns;
        for (int c = 0; c < table->columnCount(); ++c)
            columns << table->horizontalHeaderItem(c)->text();
        QCOMPARE(columns, (QStringList{"Entered", "Dead ends", "Deepest", "Route", "Route before loop elimination",
                                       "Cells taken"}));
        QTEST(ShownRows(table), "rows");
        QTEST(Label(w, "ComparisonPlace")->text(), "place");

        const QStringList names = {"Depth-first", "Depth-first, loop elimination", "Apriori",
                                   "Apriori, loop elimination", "Shortest (breadth-first)", "A*"};
        QCOMPARE(Label(w, "ComparisonCurrent")->text(), "Current setting: " + names[current]);
        QCOMPARE(BoldRows(table), QList<int>{current});
        // Bold cannot be heard, so the current row's spoken name carries " (current)" instead.
        QStringList heard = names;
        heard[current] += " (current)";
        QCOMPARE(HeardRowNames(table), heard);
    }

    void barsScaleToTheLargestInTheirColumn()
    {
        ShownComparison shown(RouteFound());
        QTableWidget *table = Table(shown.window);
        const QList<QVariant> none = {QVariant()};
        // Indexed by column, then by row. BarRole holds the value as a fraction of its column's
        // maximum, or an empty QVariant where no bar is drawn. Example: in Route the maximum is
        // 30, so 20 gives 2/3 and the shortest route's 10 gives 1/3. In Entered, Apriori's 20 of
        // 41 gives 20/41.
        const QList<QList<QVariant>> expected = {
            {1.0, 1.0, 20.0 / 41, 20.0 / 41, 33.0 / 41, 21.0 / 41}, // entered
            {1.0, 1.0, 0.4, 0.4, QVariant(), QVariant()},           // dead ends
            {1.0, 1.0, 0.5, 0.5, QVariant(), QVariant()},           // deepest
            {1.0, 2.0 / 3, 0.5, 1.0 / 3, 1.0 / 3, 1.0 / 3},         // route
            {QVariant(), 1.0, QVariant(), 0.5, QVariant(), QVariant()},
            {1.0, 1.0, 20.0 / 41, 20.0 / 41, 33.0 / 41, 21.0 / 41}, // cells taken
        };
        for (int c = 0; c < table->columnCount(); ++c) {
            QList<QVariant> bars;
            for (int r = 0; r < table->rowCount(); ++r)
                bars << table->item(r, c)->data(NumberBarDelegate::BarRole);
            QCOMPARE(bars, expected[c]);
        }
        // On screen: a full bar reaches past two thirds of the cell, a half bar does not.
        const QImage full = CellPicture(table, 0, 2);
        const QImage half = CellPicture(table, 2, 2);
        const QRgb base = table->palette().color(QPalette::Base).rgb();
        QVERIFY(!IsGrey(BarPixel(full, 0.3)) && !IsGrey(BarPixel(full, 0.65)));
        QVERIFY(!IsGrey(BarPixel(half, 0.3)));
        QCOMPARE(BarPixel(half, 0.65), base);
        // Row 4 (Shortest) has no Deepest figure, so its cell shows the base colour where a bar
        // would start.
        QCOMPARE(BarPixel(CellPicture(table, 4, 2), 0.3), base); // nothing to draw
    }

    void copiesTheTableAsText_data()
    {
        QTest::addColumn<SettingsComparison>("comparison");
        QTest::addColumn<QString>("text");
        QTest::newRow("a route") << RouteFound() << RouteFoundText;
        QTest::newRow("no route") << NoRoute() << NoRouteText;
    }

    void copiesTheTableAsText()
    {
        QFETCH(SettingsComparison, comparison);
        QFETCH(QString, text);
        ShownComparison shown(comparison);
        ComparisonWindow &w = shown.window;
        QClipboard *clipboard = QGuiApplication::clipboard();

        // A known text is put in first, so a match afterwards proves the click wrote the table.
        clipboard->setText("before");
        auto *copied = w.findChild<QLabel *>("ComparisonCopied");
        QVERIFY(!copied->isVisible());
        QTest::mouseClick(w.findChild<QPushButton *>("ComparisonCopy"), Qt::LeftButton);
        QCOMPARE(clipboard->text(), text);
        QVERIFY(copied->isVisible());
        QCOMPARE(copied->text(), QString("Copied to the clipboard."));

        clipboard->setText("before");
        // The window must be active for the key press to reach the table.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTableWidget *table = Table(w);
        table->setFocus();
        // The current cell is set to (1, 3) to show that Ctrl+C still copies the whole table.
        table->setCurrentCell(1, 3); // a cell of its own is not what Ctrl+C copies
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), text);
    }

    // The fields for a file are the table's, with no window made.
    void givesTheTableAsFields_data() { copiesTheTableAsText_data(); }

    // TableFields is static and needs no window. Joining each row with tabs and ending it with a
    // newline must give the copied text exactly, including the header row's empty first field.
    void givesTheTableAsFields()
    {
        QFETCH(SettingsComparison, comparison);
        QFETCH(QString, text);
        QString joined;
        for (const QStringList &row : ComparisonWindow::TableFields(comparison))
            joined += row.join('\t') + '\n';
        QCOMPARE(joined, text);
    }

    void aChangedMazeGreysTheNumbers()
    {
        ShownComparison shown(RouteFound());
        ComparisonWindow &w = shown.window;
        QTableWidget *table = Table(w);
        QLabel *changed = Label(w, "ComparisonMazeChanged");
        QVERIFY(!changed->isVisible());
        QVERIFY(!w.MazeChanged());
        // Before the change, the first cell's bar is coloured and its text dark.
        const QImage fresh = CellPicture(table, 0, 0);
        QVERIFY(!IsGrey(BarPixel(fresh, 0.3)));
        QVERIFY(DarkestGrey(fresh) < 64);

        w.MarkMazeChanged();
        QVERIFY(w.MazeChanged());
        QVERIFY(changed->isVisible());
        QCOMPARE(changed->text(), QString("The maze has changed"));
        // After MarkMazeChanged, every cell is drawn lighter than a grey level of 96 and its bar
        // is grey. That covers empty cells, whose pixel at 0.3 is the grey base.
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QImage cell = CellPicture(table, r, c);
                QVERIFY2(DarkestGrey(cell) > 96, qPrintable(QString("cell %1, %2").arg(r).arg(c)));
                QVERIFY2(IsGrey(BarPixel(cell, 0.3)), qPrintable(QString("cell %1, %2").arg(r).arg(c)));
            }
        }
        QCOMPARE(w.TableText(), RouteFoundText); // still there to read

        // Setting a new comparison clears the changed state, hides the label and draws the figures
        // normally again.
        w.SetComparison(NoRoute(), true, true, {1, 1}, {2, 2});
        QVERIFY(!w.MazeChanged());
        QVERIFY(!changed->isVisible());
        const QImage again = CellPicture(table, 0, 0);
        QVERIFY(!IsGrey(BarPixel(again, 0.3)));
        QVERIFY(DarkestGrey(again) < 64);
    }

    void speaksToScreenReaders()
    {
        ShownComparison shown(RouteFound());
        ComparisonWindow &w = shown.window;
        auto *copy = w.findChild<QPushButton *>("ComparisonCopy");
        QCOMPARE(copy->text(), QString("Copy"));
        // The button's spoken name is its visible text, and it also carries a non-empty
        // description.
        QCOMPARE(HeardName(copy), copy->text());
        QVERIFY(!HeardName(copy, QAccessible::Description).isEmpty());
        QTableWidget *table = Table(w);
        QCOMPARE(HeardName(table), QString("Comparison of the settings"));
        const QString described = HeardName(table, QAccessible::Description);
        QVERIFY(!described.isEmpty());
        w.MarkMazeChanged();
        // The table's description changes when the maze is marked changed, so the greying is also
        // given to assistive technology.
        QVERIFY(HeardName(table, QAccessible::Description) != described);
    }
};

// Windows are shown and grabbed here, so the full GUI main is used.
QTEST_MAIN(ComparisonWindowTest)
#include "ComparisonWindowTest.moc"
