// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A reader as RFC 4180 has it, apart from the writer: CR LF ends a record outside quotes, a
// quoted field may hold commas, line ends and doubled quotes. Records come back as lists of
// fields; an empty line is an empty list.
QList<QStringList> ParseCsv(const QString &text, QString *error)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool lineHasField = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
            lineHasField = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
            lineHasField = true;
        } else if (c == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') {
                *error = QString("a bare CR at %1").arg(i);
                return {};
            }
            if (lineHasField || !field.isEmpty())
                fields << field;
            records << fields;
            fields.clear();
            field.clear();
            lineHasField = false;
            ++i;
        } else if (c == '\n' || c == '"') {
            *error = QString("a bare %1 at %2").arg(c == '\n' ? "LF" : "quote").arg(i);
            return {};
        } else {
            field += c;
        }
    }
    if (quoted || lineHasField || !field.isEmpty())
        *error = "the last line has no CR LF";
    return records;
}

} // namespace

class CsvWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readBack_data();
    void readBack();
    void startsWithByteOrderMark();
    void unwritablePathWritesNothing();
};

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
    QTest::newRow("two tables, an empty line between")
        << QList<CsvTable>{figures, score} << (QList<QStringList>(figures) << QStringList() << score);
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
    QCOMPARE(WriteCsv(path, tables), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QString error;
    const QList<QStringList> read = ParseCsv(QString::fromUtf8(bytes.mid(3)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(read, records);
}

void CsvWriterTest::startsWithByteOrderMark()
{
    QCOMPARE(CsvDocument({{{"a", "b"}}}), QByteArray("\xEF\xBB\xBF" "a,b\r\n"));
}

void CsvWriterTest::unwritablePathWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(!WriteCsv(dir.filePath("no-such-folder/figures.csv"), {{{"a"}}}).isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(CsvWriterTest)
#include "CsvWriterTest.moc"
