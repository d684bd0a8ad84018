// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathSearch.h"
#include "PdfSupport.h"
#include "QueueSearch.h"
#include "RouteSupport.h"
#include "SearchRecord.h"
#include "TestSupport.h"
#include "Worksheet.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A dead end off the start's row, a pocket on the left, and a detour at (4,2) that loop
// elimination cuts.
const QStringList Pocket = {
    "......",
    ".##.#.",
    "...#..",
    ".#....",
};

// Writes each cell as "(x,y)" and joins them with single spaces, in the same form as RouteText, so
// cell lists and routes compare as plain strings; an empty vector gives an empty string.
QString CellsText(const std::vector<CellXY> &cells)
{
    QStringList text;
    for (const CellXY &cell : cells)
        text << QString("(%1,%2)").arg(cell.x).arg(cell.y);
    return text.join(' ');
}

// Keeps the route and the search record beside the worksheet built from them, so a test can check
// the sheet against what the search itself reported.
struct SearchedSheet {
    WorksheetContent content;
    PathBuffer path;
    SearchRecord record;
};

// Runs the depth-first search with a record on the maze given as rows, drops its messages, and
// builds the worksheet from that record. The area passed is the whole search range, but
// contentOfRecord expects the sheet's columns and rows to come out as the maze's own width and
// height.
SearchedSheet Search(const QStringList &rows, CellXY start, CellXY goal, bool apriori, bool eliminateLoops)
{
    SearchedSheet sheet;
    MazeGrid grid = MazeFromRows(rows);
    PathSearch search = SearchBetween(start, goal, apriori, eliminateLoops);
    RecordingMessages messages;
    FindPath(grid, search, sheet.path, messages, &sheet.record);
    sheet.content = DepthFirstWorksheet(grid, MaxSearchX + 1, MaxSearchY + 1, goal, sheet.record);
    return sheet;
}

// Each text is distinct so that pagesRead can find every one on its page. The figures match Pocket
// searched from (0,0) to (5,3): 18 cells in the order, 7 dead ends, and a route of 10 steps that
// loses the 2 detour steps.
WorksheetTexts Texts()
{
    WorksheetTexts texts;
    texts.taskTitle = "Trace the search";
    texts.answerTitle = "The answer";
    texts.search = "Depth-first search, apriori knowledge off, loop elimination on";
    texts.instruction = "Number the cells in the order the depth-first search enters them. Cross out the dead ends.";
    texts.figures = "Entered 18, dead ends 7, deepest 12, route 8 (10 before loop elimination).";
    texts.start = "start";
    texts.destination = "destination";
    texts.deadEnd = "dead end";
    texts.cut = "cut";
    texts.route = "route";
    return texts;
}

// Prints to a PDF file as the program's print dialog does with "Print to File".
bool PrintToPdf(const QString &path, const WorksheetContent &content, QPageSize paper)
{
    // PaintWorksheet's result is passed on; tooLargeAreaPrintsNothing expects false, and no file,
    // when the grid has no room on the paper.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(paper);
    return PaintWorksheet(printer, content, Texts());
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void paper_data();
    void paper();
    void contentOfRecord_data();
    void contentOfRecord();
    void contentOfQueueSearch();
    void pagesRead();
    void numbersSitInTheirCells();
    void tooLargeAreaPrintsNothing();
};

void WorksheetTest::initTestCase()
{
    // Without pdftotext and pdfinfo, every PDF check would fail, so the whole test stops here.
    QVERIFY2(HavePdfTools(), "pdftotext and pdfinfo (poppler-utils) are needed");
}

void WorksheetTest::paper_data()
{
    // Letter is expected for the United States and A4 for the other locales listed.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("United States") << "en_US" << QPageSize::Letter;
    QTest::newRow("Britain") << "en_GB" << QPageSize::A4;
    QTest::newRow("Germany") << "de_DE" << QPageSize::A4;
}

void WorksheetTest::paper()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(WorksheetPaper(QLocale(locale)).id(), paper);
}

void WorksheetTest::contentOfRecord_data()
{
    QTest::addColumn<QStringList>("maze");
    QTest::addColumn<QPoint>("goal");
    QTest::addColumn<bool>("apriori");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("deadEnds");
    QTest::addColumn<QString>("cuts");
    // Neighbours are tried left, up, right, down. From (5,2), left comes before down, so the
    // search goes (4,2), (4,3) and reaches (5,3) from there. Loop elimination then joins (5,2)
    // straight to (5,3) and cuts the two detour cells.
    QTest::newRow("left, up, right, down; a detour cut")
        << Pocket << QPoint(5, 3) << false
        << "(0,0) (1,0) (2,0) (3,0) (4,0) (5,0) (5,1) (5,2) (4,2) (4,3) (3,3) (2,3) (2,2) (1,2) (0,2) (0,1) (0,3) (5,3)"
        << "(0,1) (0,3) (0,2) (1,2) (2,2) (2,3) (3,3)"
        << "(4,2) (4,3)";
    // With apriori knowledge the search turns down into (3,1), finds a dead end and backs out to
    // (4,0); nothing is cut.
    QTest::newRow("nearest first")
        << Pocket << QPoint(5, 3) << true << "(0,0) (1,0) (2,0) (3,0) (3,1) (4,0) (5,0) (5,1) (5,2) (5,3)" << "(3,1)" << "";
    // Column 2 is wall in both rows, so (3,0) cannot be reached. Every entered cell except the
    // start becomes a dead end, listed in the order the search backs out of them.
    QTest::newRow("no route") << QStringList{"..#.", "..#."} << QPoint(3, 0) << false
                              << "(0,0) (1,0) (1,1) (0,1)" << "(0,1) (1,1) (1,0)" << "";
}

void WorksheetTest::contentOfRecord()
{
    QFETCH(QStringList, maze);
    QFETCH(QPoint, goal);
    QFETCH(bool, apriori);
    // The start is always (0,0) and loop elimination is always on here.
    const SearchedSheet sheet = Search(maze, {0, 0}, {goal.x(), goal.y()}, apriori, true);
    const WorksheetContent &c = sheet.content;
    QCOMPARE(c.columns, maze.first().size());
    QCOMPARE(c.rows, maze.size());
    QCOMPARE(c.start, CellXY{});
    QCOMPARE(c.goal, (CellXY{goal.x(), goal.y()}));
    QTEST(CellsText(c.order), "order");
    QTEST(CellsText(c.deadEnds), "deadEnds");
    QTEST(CellsText(c.cuts), "cuts");
    // The route the search reported, after loop elimination.
    QCOMPARE(CellsText(c.route), sheet.path.PathLength > 0 ? RouteText(sheet.path).replace(' ', ' ') : QString());
    // Row 1, column 1 is wall in Pocket and open in the no-route maze, so both answers of IsOpen
    // are checked.
    QCOMPARE(c.IsOpen({1, 1}), maze[1][1] == '.');
}

// The breadth-first search numbers the cells as it takes them from the queue, neighbours
// queued left, up, right, down, and its route is the one traced back.
void WorksheetTest::contentOfQueueSearch()
{
    const MazeGrid grid = MazeFromRows(Pocket);
    // Only the goal is set; the start stays at the default, which the sheet must report as
    // CellXY{}.
    PathSearch search;
    search.GoalX = 5;
    search.GoalY = 3;
    PathBuffer path;
    RecordingMessages messages;
    SearchRecord record;
    FindQueueRoute(grid, SearchKind::BreadthFirst, search, path, messages, &record);
    const WorksheetContent c = QueueWorksheet(grid, MaxSearchX + 1, MaxSearchY + 1, {5, 3}, record);
    QCOMPARE(c.start, CellXY{});
    // The order traced: (0,0) queues (1,0) then (0,1); (1,0) queues (2,0) because (1,1) is wall;
    // (0,1) queues (0,2); and so on.
    QCOMPARE(CellsText(c.order), QString("(0,0) (1,0) (0,1) (2,0) (0,2) (3,0) (1,2) (0,3) (4,0) (3,1) (2,2) (5,0) "
                                         "(2,3) (5,1) (3,3) (5,2) (4,3) (4,2) (5,3)"));
    QCOMPARE(CellsText(c.route), QString("(0,0) (1,0) (2,0) (3,0) (4,0) (5,0) (5,1) (5,2) (5,3)"));
    // A queue search records no dead ends or cuts.
    QVERIFY(c.deadEnds.empty());
    QVERIFY(c.cuts.empty());
}

// Page one has the task and no numbers in its cells; page two the answer and the figures.
void WorksheetTest::pagesRead()
{
    const SearchedSheet sheet = Search(Pocket, {0, 0}, {5, 3}, false, true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("worksheet.pdf");
    QVERIFY(PrintToPdf(pdf, sheet.content, QPageSize(QPageSize::A4)));
    const QStringList pages = PdfPages(pdf);
    // One page holds the task and one holds the answer.
    QCOMPARE(pages.size(), 2);
    const WorksheetTexts texts = Texts();
    const QString &task = pages[0];
    const QString &answer = pages[1];
    for (const QString &text : {texts.taskTitle, texts.search, texts.instruction, texts.start, texts.destination})
        QVERIFY2(task.contains(text), qPrintable(text + " not on page one: " + task));
    for (const QString &text : {texts.answerTitle, texts.search, texts.figures, texts.deadEnd, texts.cut, texts.route})
        QVERIFY2(answer.contains(text), qPrintable(text + " not on page two: " + answer));
    // The instruction belongs to the task alone.
    QVERIFY(!answer.contains(texts.instruction));
    const QString info = RunPdfTool("pdfinfo", {pdf});
    // pdfinfo names the page size it recognises in brackets after the points.
    QVERIFY2(info.contains(QRegularExpression("Page size: .* pts \\(A4\\)")), qPrintable(info));
}

// Every number on the answer page stands in the cell the search entered at that count, and
// every entered cell has its number; page one has only the coordinates.
void WorksheetTest::numbersSitInTheirCells()
{
    const SearchedSheet sheet = Search(Pocket, {0, 0}, {5, 3}, false, true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("worksheet.pdf");
    QVERIFY(PrintToPdf(pdf, sheet.content, QPageSize(QPageSize::Letter)));
    // This printer has the same resolution and paper as the one PrintToPdf uses, so the layout
    // rebuilt from it places the grid where the printed grid lies.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const WorksheetLayout layout(printer.pageLayout(), sheet.content.columns, sheet.content.rows);
    QVERIFY(layout.Fits());
    // Cells start at (-1,-1), so a number missing from the page shows up in the comparison below.
    std::vector<CellXY> numbered(sheet.content.order.size(), CellXY{-1, -1});
    for (const PdfWord &word : PdfWords(pdf)) {
        // Text outside the grid, such as titles and legends, is ignored.
        if (!layout.GridRect().contains(word.box.center()))
            continue;
        // Any text inside the grid must be on page two, so the task page's cells carry no numbers.
        QCOMPARE(word.page, 2);
        bool isNumber = false;
        const int n = word.text.toInt(&isNumber);
        QVERIFY2(isNumber && n >= 1 && n <= int(numbered.size()), qPrintable(word.text));
        const QPointF at = word.box.center() - layout.GridRect().topLeft();
        // The word's centre, measured from the grid's corner, is divided by the cell size and
        // truncated; a centre 2.5 cells right and 0.5 cells down gives (2,0).
        numbered[std::size_t(n - 1)] = {int(at.x() / layout.CellPoints()), int(at.y() / layout.CellPoints())};
    }
    QCOMPARE(CellsText(numbered), CellsText(sheet.content.order));
    // The first number is the start's, the last the destination's.
    QCOMPARE(sheet.record.events.front().cell, numbered.front());
    QCOMPARE(numbered.back(), (CellXY{5, 3}));
}

// Cells under 5 mm: the whole maze of 41 x 29 on A4 has no room, and nothing is printed.
void WorksheetTest::tooLargeAreaPrintsNothing()
{
    WorksheetContent content;
    content.columns = 41;
    content.rows = 29;
    // Every cell is open, one flag per cell, so only the size decides whether the grid fits.
    content.open.assign(41 * 29, true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("worksheet.pdf");
    QVERIFY(!PrintToPdf(pdf, content, QPageSize(QPageSize::A4)));
    // A failed print leaves no file behind.
    QVERIFY(!QFile::exists(pdf));
    content.columns = 32;
    content.rows = 32;
    // 32 by 32 cells do fit on A4.
    QVERIFY(PrintToPdf(pdf, content, QPageSize(QPageSize::A4)));
}

QTEST_MAIN(WorksheetTest)
#include "WorksheetTest.moc"
