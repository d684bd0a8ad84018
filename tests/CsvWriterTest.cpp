// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvSupport.h"
#include "CsvWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class CsvWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readBack_data();
    void readBack();
    void startsWithByteOrderMark();
    void unwritablePathWritesNothing();
};

// Each row gives the tables to write and the records expected back. Tables after the first follow
// one empty record, which the parser returns for an empty line.
void CsvWriterTest::readBack_data()
{
    QTest::addColumn<QList<CsvTable>>("tables");
    QTest::addColumn<QList<QStringList>>("records");
    const CsvTable figures = {
        {"", "Entered", "Dead ends", "Route"},
        {"Depth-first", "74", "12", "49"},
        {"Shortest (breadth-first)", "60", "", "no route"},
    };
    QTest::newRow("one table") << QList<CsvTable>{figures} << QList<QStringList>(figures);
    const CsvTable score = {{"Steps", "Mistakes"}, {"58", "6"}};
    // The expected records are the figures, then an empty list, then the score rows.
    QTest::newRow("two tables, an empty line between")
        << QList<CsvTable>{figures, score} << (QList<QStringList>(figures) << QStringList() << score);
    // These fields must survive the round trip: commas, doubled quotes, CR LF inside a field, a
    // bare LF, edge spaces, non-ASCII and empty fields. The parser refuses a bare LF or quote
    // outside quotes, so they must come back from quoted fields.
    const CsvTable awkward = {
        {"Sackgassen, überall", "say \"hi\"", "two\r\nlines", "bare\nLF", " space "},
        {"\"", ",", "", "ß€"},
    };
    QTest::newRow("quotes, commas, line ends, non-ASCII") << QList<CsvTable>{awkward} << QList<QStringList>(awkward);
}

void CsvWriterTest::readBack()
{
    QFETCH(QList<CsvTable>, tables);
    QFETCH(QList<QStringList>, records);
    QTemporaryDir dir;
    const QString path = dir.filePath("figures.csv");
    // WriteCsv returns an empty string on success and error text otherwise.
    QCOMPARE(WriteCsv(path, tables), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QString error;
    // The three byte-order-mark bytes are cut off before UTF-8 decoding. The parser reports an
    // error if the last record lacks CR LF.
    const QList<QStringList> read = ParseCsv(QString::fromUtf8(bytes.mid(3)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(read, records);
}

void CsvWriterTest::startsWithByteOrderMark()
{
    // Each record ends in CR LF, the last one included.
    QCOMPARE(CsvDocument({{{"a", "b"}}}), QByteArray("\xEF\xBB\xBF" "a,b\r\n"));
}

void CsvWriterTest::unwritablePathWritesNothing()
{
    QTemporaryDir dir;
    // The folder does not exist, so an error text must come back. The listing, which includes
    // hidden entries, shows that no file was left behind.
    QVERIFY(!WriteCsv(dir.filePath("no-such-folder/figures.csv"), {{{"a"}}}).isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(CsvWriterTest)
#include "CsvWriterTest.moc"
