// SPDX-FileCopyrightText: 2026 The Wendmark developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MazeText.h"
#include "TestSupport.h"

#include "MazeTextReader.h"
#include "MazeTextWriter.h"

#include <QRandomGenerator>
#include <QTest>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Converted once from the UTF-8 message constants, so the rows can compare them with the QString
// messages that were recorded.
const QString RowCountMessage = QString::fromUtf8(CorruptedRowCountMessage.data(), CorruptedRowCountMessage.size());
const QString BadRow = QString::fromUtf8(BadRowMessage.data(), BadRowMessage.size());

// Puts the quoted first line into the fixed header error, so each row only has to give the quoted
// text.
QString HeaderMessage(const QString &firstLine)
{
    return "Error: the maze file's first line must hold the maze size as two integers, \"columns,rows,\", but it "
           "reads \"" + firstLine + "\".";
}

// A 2 x 2 maze with a wall and a code 5, to see what a failed load leaves.
MazeGrid OpenMaze()
{
    return MazeFromRows({"#.", ".5"});
}

// The codes of a file: walls and pathways, codes 0 to 99, every cell the smallest code, and
// numbers of every length and sign.
enum class CodeMix { WallsAndPathways, UpTo99, Smallest, EveryLength };

MazeGrid MixedMaze(CodeMix mix, std::int32_t sizeX, std::int32_t sizeY)
{
    // Boundary values for every decimal length and both signs, from 0 to 2147483647 and down to
    // -2147483648. That last one is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit a 32-bit int.
    constexpr std::int32_t lengths[] = {0,         9,          10,         99,     100,   999,   1000,  9999,
                                        10000,     99999,      100000,     999999, 1000000,
                                        9999999,   10000000,   99999999,   100000000,
                                        999999999, 1000000000, 2147483647, -1,     -9,    -10,   -99,
                                        -100,      -12345678,  -99999999,  -100000000,
                                        -999999999, -1000000000, -2147483647, -2147483647 - 1};
    // A fixed seed gives the same maze on every run. The standard fully specifies the output of
    // mt19937, so the maze is also the same on every platform.
    std::mt19937 random(2026);
    MazeGrid grid;
    grid.ResizeMaze(sizeX, sizeY);
    for (std::int32_t y = 0; y < sizeY; ++y) {
        for (std::int32_t x = 0; x < sizeX; ++x) {
            std::int32_t &cell = grid.MazeCells(x, y);
            switch (mix) {
            case CodeMix::WallsAndPathways:
                cell = random() % 3 == 0 ? CellWall : CellPathway;
                break;
            case CodeMix::UpTo99:
                cell = static_cast<std::int32_t>(random() % 100);
                break;
            case CodeMix::Smallest:
                cell = -2147483647 - 1;
                break;
            case CodeMix::EveryLength:
                cell = lengths[random() % std::size(lengths)];
                break;
            }
        }
    }
    return grid;
}

// The file as the plainest formatter writes it.
std::string PlainText(const MazeGrid &grid)
{
    // The header "columns,rows," comes first, then each cell's code followed by a comma, and every
    // line, the header included, ends in CRLF.
    std::string text = std::to_string(grid.MazeSizeX) + "," + std::to_string(grid.MazeSizeY) + ",\r\n";
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y) {
        for (std::int32_t x = 0; x < grid.MazeSizeX; ++x)
            text += std::to_string(grid.MazeCells(x, y)) + ",";
        text += "\r\n";
    }
    return text;
}

// The cells of a file, row after row, as the plainest parser reads them.
std::vector<std::int32_t> PlainCells(const std::string &text)
{
    std::vector<std::int32_t> cells;
    // Skips the header by starting after its first '\n'. getline strips the '\n', which leaves a
    // '\r' after the last comma of each line.
    std::istringstream lines(text.substr(text.find('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            // The '\r' left after the last comma is not a cell. A value that stol cannot read
            // would throw, but PlainText never writes one.
            if (field != "\r")
                cells.push_back(static_cast<std::int32_t>(std::stol(field)));
        }
    }
    return cells;
}

std::vector<std::int32_t> CellsOf(const MazeGrid &grid)
{
    std::vector<std::int32_t> cells;
    for (std::int32_t y = 0; y < grid.MazeSizeY; ++y)
        cells.insert(cells.end(), grid.MazeCells.Row(y), grid.MazeCells.Row(y) + grid.MazeSizeX);
    return cells;
}

} // namespace

// The macro lets QTest::addColumn and QFETCH carry CodeMix values.
Q_DECLARE_METATYPE(CodeMix)

class MazeTextTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheStartupMaze()
    {
        MazeGrid grid;
        grid.NewMaze();
        std::string expected = "32,32,\r\n";
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                expected += "0,";
            expected += "\r\n";
        }
        // A pathway is written as 0, and each of the 33 lines ends in CRLF.
        QCOMPARE(WriteMazeText(grid), expected);

        MazeGrid loaded = OpenMaze();
        RecordingMessages messages;
        // The text is read back over a different 2 x 2 maze, so it must set the size as well as
        // the cells.
        QVERIFY(ReadMazeText(loaded, expected, messages));
        QCOMPARE(RowsOfMaze(loaded), RowsOfMaze(grid));
        QVERIFY(messages.shown.empty());
    }

    void writesEveryCodeInShortestDecimal()
    {
        MazeGrid grid = MazeFromRows({"#.", ".."});
        grid.MazeCells(1, 0) = -2147483647 - 1;
        grid.MazeCells(0, 1) = 2147483647;
        grid.MazeCells(1, 1) = -7;
        // Codes are written in plain decimal with a leading minus, including the extremes
        // -2147483648 and 2147483647.
        QCOMPARE(WriteMazeText(grid), std::string("2,2,\r\n1,-2147483648,\r\n2147483647,-7,\r\n"));
    }

    void writeThenReadGivesTheSameMaze()
    {
        MazeGrid grid;
        grid.ResizeMaze(37, 5);
        for (int x = 0; x < 37; ++x) {
            for (int y = 0; y < 5; ++y)
                grid.MazeCells(x, y) = (x * 31 + y * 17) % 7 - 3;
        }
        MazeGrid loaded;
        loaded.NewMaze();
        RecordingMessages messages;
        QVERIFY(ReadMazeText(loaded, WriteMazeText(grid), messages));
        QCOMPARE(loaded.MazeSizeX, 37);
        QCOMPARE(loaded.MazeSizeY, 5);
        // Comparing the written text checks the size and every cell at once.
        QCOMPARE(WriteMazeText(loaded), WriteMazeText(grid));
    }

    // A header may name any width with no rows; writing it back must not overflow.
    void aWideMazeWithoutRowsRoundTrips()
    {
        MazeGrid grid;
        RecordingMessages messages;
        // A width of 2147483647 with 0 rows holds 0 cells, so it passes the cell limit and the
        // load succeeds.
        QVERIFY(ReadMazeText(grid, "2147483647,0,\r\n", messages));
        QCOMPARE(grid.MazeSizeX, 2147483647);
        QCOMPARE(WriteMazeText(grid), std::string("2147483647,0,\r\n"));
    }

    // Loads that succeed: what the maze holds afterwards and what was shown.
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("maze");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("the 3 x 2 example") << QByteArray("3,2,\r\n0,1,0,\r\n0,0,0,\r\n")
                                           << QStringList{".#.", "..."} << QStringList{};
        QTest::newRow("LF line breaks") << QByteArray("3,2,\n0,1,0,\n0,0,0,\n") << QStringList{".#.", "..."}
                                        << QStringList{};
        QTest::newRow("CR line breaks") << QByteArray("3,2,\r0,1,0,\r0,0,0,\r") << QStringList{".#.", "..."}
                                        << QStringList{};
        QTest::newRow("no final line break") << QByteArray("3,2,\r\n0,1,0,\r\n0,0,0,") << QStringList{".#.", "..."}
                                             << QStringList{};
        // The row stops at "0\r", which is not a complete field. The last cell keeps its 5, and
        // the row is reported as bad.
        QTest::newRow("a row without its last comma keeps the last cell")
            << QByteArray("3,2,\r\n0,1,0\r\n0,0,0,\r\n") << QStringList{".#5", "..."} << QStringList{BadRow};
        // Fields past the declared width of 3, even the unreadable "x", are ignored without being
        // checked.
        QTest::newRow("fields past the width are ignored")
            << QByteArray("3,2,\r\n0,1,0,1,1,\r\n1,0,0,x,\r\n") << QStringList{".#.", "#.."} << QStringList{};
        // A row stops at its first bad field and keeps the old codes from there on: "x" keeps all
        // of row 0, and "y" keeps (1, 1) and (2, 1). Two or more bad rows add a count line to one
        // message.
        QTest::newRow("bad rows share one box that counts them")
            << QByteArray("3,2,\r\nx,1,0,\r\n0,y,z,\r\n") << QStringList{"555", ".55"}
            << QStringList{BadRow + "\n2 rows could not be read."};
        // The empty line still counts as row 0, so the row below it lands in row 1.
        QTest::newRow("an empty row is a bad row")
            << QByteArray("3,2,\r\n\r\n0,0,0,\r\n") << QStringList{"555", "..."} << QStringList{BadRow};
        // Row 0 shows that "+1", "-0" and "+0" convert. Row 1 fails at its first field, " 1", so
        // the whole row keeps code 5.
        QTest::newRow("signs convert, blanks and other notations do not")
            << QByteArray("4,2,\r\n+1,-0,+0,1,\r\n 1,0x1,1e0,1 ,\r\n") << QStringList{"#..#", "5555"}
            << QStringList{BadRow};
        // 2147483648 is one past the largest 32-bit value, so the field fails and both cells keep
        // 5.
        QTest::newRow("a value past 32 bits is a bad field")
            << QByteArray("2,1,\r\n2147483648,1,\r\n") << QStringList{"55"} << QStringList{BadRow};
        // "0,0," gives a maze with no rows, and no rows follow.
        QTest::newRow("an empty maze") << QByteArray("0,0,\r\n") << QStringList{} << QStringList{};
        QTest::newRow("a sign on the header") << QByteArray("+2,1,\r\n1,1,\r\n") << QStringList{"##"}
                                              << QStringList{};
    }

    void read()
    {
        QFETCH(QByteArray, file);
        // Cells a load leaves alone show as 5.
        MazeGrid grid;
        // The 4 x 2 start, filled with 5, makes every cell that a load leaves alone visible. Each
        // successful load sets its own size.
        grid.ResizeMaze(4, 2);
        grid.MazeCells.Fill(5);
        RecordingMessages messages;
        // ReadMazeText returns true even when some rows were bad; bad rows only add a message.
        QVERIFY(ReadMazeText(grid, file.toStdString(), messages));
        QTEST(RowsOfMaze(grid), "maze");
        QTEST(Shown(messages), "messages");
    }

    // Loads that fail: one message, and the open maze stays exactly as it was.
    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("too few rows") << QByteArray("4,3,\r\n0,0,0,0,\r\n0,0,0,0,\r\n") << RowCountMessage;
        QTest::newRow("too many rows") << QByteArray("1,1,\r\n0,\r\n0,\r\n") << RowCountMessage;
        // A trailing CRLF after the last row starts one more, empty row, so a 1-row maze sees 2
        // rows.
        QTest::newRow("a blank line at the end is a row") << QByteArray("1,1,\r\n0,\r\n\r\n") << RowCountMessage;
        QTest::newRow("empty file") << QByteArray("") << QString("Error: the maze file is empty; its first line must hold the maze size.");
        QTest::newRow("header without the last comma")
            << QByteArray("3,2\r\n0,1,0,\r\n0,0,0,\r\n")
            << HeaderMessage("3,2");
        QTest::newRow("header without commas")
            << QByteArray("hello\r\n") << HeaderMessage("hello");
        QTest::newRow("header that is not a number")
            << QByteArray("3,two,\r\n") << HeaderMessage("3,two,");
        // 2147483648 does not fit 32 bits, so the header fails to parse instead of being checked
        // as a size.
        QTest::newRow("header past 32 bits")
            << QByteArray("2147483648,1,\r\n") << HeaderMessage("2147483648,1,");
        QTest::newRow("negative size")
            << QByteArray("-3,2,\r\n") << QString("Error: a maze of -3 x 2 cells cannot be loaded. Sizes must not be "
                                          "negative, and a maze may hold at most 16777216 cells (4096 x 4096).");
        // 4097 x 4096 = 16781312 cells, which is 4096 more than the limit of 16777216.
        QTest::newRow("4097 x 4096 is too many cells")
            << QByteArray("4097,4096,\r\n") << QString("Error: a maze of 4097 x 4096 cells cannot be loaded. Sizes must not "
                                               "be negative, and a maze may hold at most 16777216 cells (4096 x "
                                               "4096).");
        // Each side fits 32 bits, but the product is about 4.6e18. It must still be refused with
        // the size message, where a product wrapped to 32 bits could land in range.
        QTest::newRow("a huge product does not overflow")
            << QByteArray("2147483647,2147483647,\r\n")
            << QString("Error: a maze of 2147483647 x 2147483647 cells cannot be loaded. Sizes must not be negative, and "
               "a maze may hold at most 16777216 cells (4096 x 4096).");
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        MazeGrid grid = OpenMaze();
        RecordingMessages messages;
        // Every failure must return false and show exactly one message.
        QVERIFY(!ReadMazeText(grid, file.toStdString(), messages));
        QCOMPARE(Shown(messages), QStringList{message});
        QCOMPARE(grid.MazeSizeX, 2);
        QCOMPARE(grid.MazeSizeY, 2);
        // Comparing against a fresh OpenMaze shows that the failed load left the size and every
        // cell unchanged.
        QCOMPARE(RowsOfMaze(grid), RowsOfMaze(OpenMaze()));
    }

    // However the file is cut into pieces, the load is the same as from the whole text.
    void piecesReadAsTheWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The texts include a good load, CR and LF breaks, bad rows, a header missing its comma,
        // an extra row, an empty header line, a header with no line end and a 33-bit field. Each
        // outcome is then checked under every split.
        for (const char *file : {"3,2,\r\n0,1,0,\r\n0,0,0,\r\n", "3,2,\r0,1,0,\r0,0,0,", "3,2,\n0,1\n-12,+7,0,9,\n",
                                 "3,2\r\n0,1,0,\r\n0,0,0,\r\n", "2,1,\r\n0,0,\r\n\r\n", "\r\n", "1,0,",
                                 "2,2,\r\n\r\n2147483648,0,\r\n"})
            QTest::newRow(file) << QByteArray(file);
    }

    void piecesReadAsTheWhole()
    {
        QFETCH(QByteArray, file);
        MazeGrid whole = OpenMaze();
        RecordingMessages wholeMessages;
        // The load of the whole text in one call is the reference for every split below.
        const bool loaded = ReadMazeText(whole, file.toStdString(), wholeMessages);

        const std::string text = file.toStdString();
        // For each cut from 0 to the full length, the first Feed gets text[0, cut). A cut of 0
        // feeds an empty piece first.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            for (const std::size_t piece : {std::size_t(1), text.size()}) {
                MazeGrid grid = OpenMaze();
                RecordingMessages messages;
                MazeTextReader reader(grid, messages);
                // The rest follows either byte by byte or in one piece, since substr stops at the
                // end of the text.
                reader.Feed(std::string_view(text).substr(0, cut));
                for (std::size_t at = cut; at < text.size(); at += piece)
                    reader.Feed(std::string_view(text).substr(at, piece));
                // Names the cut and piece size in the failure message, so a failing split can be
                // reproduced.
                const QByteArray where = QByteArray::number(qulonglong(cut)) + "/" + QByteArray::number(qulonglong(piece));
                QVERIFY2(reader.Finish() == loaded, where);
                QVERIFY2(Shown(messages) == Shown(wholeMessages), where);
                // Comparing the written text compares both the size and every cell with the
                // whole-text load.
                QVERIFY2(WriteMazeText(grid) == WriteMazeText(whole), where);
            }
        }
    }

    void quotesTheHeaderReadably_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("quoted");
        // The explicit length 6 keeps the embedded NUL. Each of the NUL, 0x01 and 0x7f bytes is
        // quoted as one '?'.
        QTest::newRow("NUL and control bytes") << QByteArray("3\0\x01,2\x7f", 6) << "3??,2?";
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xc3(,\xe2\x82,") << "?" "?(,?" "?,";
        QTest::newRow("an overlong encoding") << QByteArray("\xc0\xaf,") << "?" "?,";
        // This two-byte sequence is well formed but decodes to a control character, so it becomes
        // a single '?'.
        QTest::newRow("a C1 control") << QByteArray("\xc2\x85,") << "?,";
        // Letters beyond ASCII are decoded and shown as they are, not replaced.
        QTest::newRow("letters beyond ASCII are shown") << QByteArray("gr\xc3\xb6\xc3\x9f" "e,\xe2\x82\xac")
                                                        << QString::fromUtf8("gr\xc3\xb6\xc3\x9f" "e,\xe2\x82\xac");
        // 41 two-byte characters are 82 bytes. The quote keeps 40 characters and adds "...", where
        // a cut counted in bytes would keep only 20.
        QTest::newRow("40 characters, not 40 bytes")
            << QByteArray("\xc3\xa4").repeated(41) << QString::fromUtf8("\xc3\xa4").repeated(40) + "...";
        // Exactly 40 characters fit, so no "..." is added.
        QTest::newRow("exactly 40") << QByteArray("x").repeated(40) << QString("x").repeated(40);
    }

    void quotesTheHeaderReadably()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, quoted);
        MazeGrid grid = OpenMaze();
        RecordingMessages messages;
        // The header is followed by one row, so only the header decides the failure.
        QVERIFY(!ReadMazeText(grid, (header + "\r\n0,\r\n").toStdString(), messages));
        QCOMPARE(Shown(messages), QStringList{HeaderMessage(quoted)});
    }

    // A file may declare thousands of empty rows in a few KB; the user closes one box.
    void aFloodOfBadRowsShowsOneBox()
    {
        MazeGrid grid = OpenMaze();
        RecordingMessages messages;
        // The file declares 4085 rows of 4096 cells, and every row is empty. Each empty row is
        // bad, but they share one message, and the load still succeeds with the new size.
        QVERIFY(ReadMazeText(grid, "4096,4085,\n" + std::string(4085, '\n'), messages));
        QCOMPARE(Shown(messages), QStringList{BadRow + "\n4085 rows could not be read."});
        QCOMPARE(grid.MazeSizeX, 4096);
        QCOMPARE(grid.MazeSizeY, 4085);
        QCOMPARE(grid.MazeCells(0, 0), CellWall); // kept from the maze that was open
        // (1, 1) keeps the 5 from OpenMaze, while (4095, 4084), beyond the old 2 x 2, is a new
        // pathway.
        QCOMPARE(grid.MazeCells(1, 1), 5);
        QCOMPARE(grid.MazeCells(4095, 4084), CellPathway);
    }

    // What is already known to fail is refused without waiting for the rest of the file.
    void refusesAsSoonAsTheFileIsKnownBad_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("message");
        // The header has no line end yet, but the first Feed already fails, and it quotes forty
        // '?' followed by "...".
        QTest::newRow("a header of NUL bytes") << QByteArray(300, '\0') << HeaderMessage(QString(40, '?') + "...");
        QTest::newRow("a size out of range") << QByteArray("-1,1,") << QString("Error: a maze of -1 x 1 cells cannot "
                                                 "be loaded. Sizes must not be negative, and a maze may hold at most "
                                                 "16777216 cells (4096 x 4096).");
        // After "1,1," and the only row "0,", the 'x' starts a second row, so the row count is
        // known to be wrong before the file ends.
        QTest::newRow("a line past the last row") << QByteArray("1,1,\n0,\nx") << RowCountMessage;
    }

    void refusesAsSoonAsTheFileIsKnownBad()
    {
        QFETCH(QByteArray, start);
        QFETCH(QString, message);
        MazeGrid grid = OpenMaze();
        RecordingMessages messages;
        MazeTextReader reader(grid, messages);
        // Feed returns false on the piece that makes the failure certain.
        QVERIFY(!reader.Feed(start.toStdString()));
        QCOMPARE(Shown(messages), QStringList{message});
        // After the failure, more Feed calls and Finish keep returning false and add no second
        // message.
        QVERIFY(!reader.Feed("more"));
        QVERIFY(!reader.Finish());
        QCOMPARE(Shown(messages), QStringList{message});
        // An early refusal must also leave the open maze exactly as it was.
        QCOMPARE(RowsOfMaze(grid), RowsOfMaze(OpenMaze()));
    }

    // Pieces end inside rows and even inside fields; together they are the whole text.
    void writerPiecesMakeTheWholeText()
    {
        MazeGrid grid;
        // 400000 columns make each row far longer than one piece, so pieces must end inside rows.
        grid.ResizeMaze(400'000, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 400'000; ++x)
                grid.MazeCells(x, y) = x % 7 == 0 ? -2147483647 - 1 : (x * 13 + y) % 3;
        }
        std::string expected = "400000,3,\r\n";
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 400'000; ++x)
                expected += std::to_string(grid.MazeCells(x, y)) + ",";
            expected += "\r\n";
        }
        MazeTextWriter writer(grid);
        std::string joined;
        int pieces = 0;
        // Next returns an empty view once everything is written. pieces is counted in the loop's
        // increment, after each non-empty piece.
        for (std::string_view piece = writer.Next(); !piece.empty(); piece = writer.Next(), ++pieces) {
            // A piece may run up to 32 bytes past PieceBytes.
            QVERIFY(piece.size() <= MazeTextWriter::PieceBytes + 32);
            joined += piece;
        }
        QVERIFY(pieces > 1);
        // RowsWritten counts whole rows, so it is 3 only once the writer is done.
        QCOMPARE(writer.RowsWritten(), 3);
        QVERIFY(joined == expected);
        // The one-call writer must produce the same bytes as the joined pieces.
        QVERIFY(WriteMazeText(grid) == expected);
    }

    void everyMixWritesAndReadsAsPlainCode_data()
    {
        QTest::addColumn<CodeMix>("mix");
        QTest::newRow("walls and pathways") << CodeMix::WallsAndPathways;
        QTest::newRow("codes 0 to 99") << CodeMix::UpTo99;
        QTest::newRow("every cell -2147483648") << CodeMix::Smallest;
        QTest::newRow("every length and sign") << CodeMix::EveryLength;
    }

    // Rows of a width that is no multiple of four, read whole and in pieces that cut fields.
    void everyMixWritesAndReadsAsPlainCode()
    {
        QFETCH(CodeMix, mix);
        const MazeGrid grid = MixedMaze(mix, 301, 7);
        const std::string plain = PlainText(grid);
        // PlainText is the reference: the writer must match it byte for byte.
        QVERIFY(WriteMazeText(grid) == plain);
        // Piece sizes are the whole text, 5 bytes, which cut most fields, and 4093 bytes, which
        // cut somewhere different in each piece.
        for (const std::size_t piece : {plain.size(), std::size_t(5), std::size_t(4093)}) {
            MazeGrid loaded = OpenMaze();
            RecordingMessages messages;
            MazeTextReader reader(loaded, messages);
            for (std::size_t at = 0; at < plain.size(); at += piece)
                reader.Feed(std::string_view(plain).substr(at, piece));
            QVERIFY(reader.Finish());
            QVERIFY(messages.shown.empty());
            QCOMPARE(loaded.MazeSizeX, 301);
            // The expected cells come from PlainCells parsing the same text, independent of both
            // the writer and the reader.
            QVERIFY(CellsOf(loaded) == PlainCells(plain));
        }
    }

    // A field inside a long file, where the reader takes whole fields at once.
    void aFieldAmidTheFileReadsAsAlone_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::newRow("one digit") << QByteArray("7") << true << 7;
        QTest::newRow("ten digits") << QByteArray("2147483647") << true << 2147483647;
        QTest::newRow("the smallest") << QByteArray("-2147483648") << true << -2147483647 - 1;
        QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
        QTest::newRow("a plus sign") << QByteArray("+2147483647") << true << 2147483647;
        // 19 characters of leading zeros still convert, so the limit is on the value, not on the
        // number of digits.
        QTest::newRow("leading zeros past ten digits") << QByteArray("0000000000000000042") << true << 42;
        QTest::newRow("eleven digits") << QByteArray("12345678901") << false << 0;
        QTest::newRow("one past the largest") << QByteArray("2147483648") << false << 0;
        QTest::newRow("one below the smallest") << QByteArray("-2147483649") << false << 0;
        QTest::newRow("a 33-bit value") << QByteArray("4294967296") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("a sign alone") << QByteArray("-") << false << 0;
        QTest::newRow("two signs") << QByteArray("--1") << false << 0;
        QTest::newRow("a sign after digits") << QByteArray("1-2") << false << 0;
        // ':' and '/' are the ASCII bytes right after '9' and right before '0', the neighbours of
        // the digit range.
        QTest::newRow("the byte after the digits") << QByteArray(":") << false << 0;
        QTest::newRow("the byte before the digits") << QByteArray("/") << false << 0;
        QTest::newRow("a digit beyond ASCII") << QByteArray("\xd9\xa3") << false << 0;
        QTest::newRow("eight digits and a letter") << QByteArray("12345678x") << false << 0;
    }

    void aFieldAmidTheFileReadsAsAlone()
    {
        QFETCH(QByteArray, field);
        QFETCH(bool, converts);
        QFETCH(int, value);
        // The field sits at (2, 0) of a 6 x 6 file. The five rows of 2 after it make the file long
        // enough that the reader takes whole fields at once.
        std::string file = "6,6,\r\n1,1," + field.toStdString() + ",1,1,1,\r\n";
        for (int y = 1; y < 6; ++y)
            file += "2,2,2,2,2,2,\r\n";
        MazeGrid grid;
        grid.ResizeMaze(6, 6);
        grid.MazeCells.Fill(5);
        RecordingMessages messages;
        // A bad field only marks its row as bad, so the load still succeeds.
        QVERIFY(ReadMazeText(grid, file, messages));
        const std::vector<std::int32_t> row(grid.MazeCells.Row(0), grid.MazeCells.Row(0) + 6);
        // On success, the row holds value in place. On failure, the row keeps 5 from the field on,
        // as every bad row does.
        QVERIFY(row == (converts ? std::vector<std::int32_t>{1, 1, value, 1, 1, 1} : std::vector<std::int32_t>{1, 1, 5, 5, 5, 5}));
        QCOMPARE(Shown(messages), converts ? QStringList{} : QStringList{BadRow});
        // (5, 5) holding 2 shows that the rows after the bad one are still read.
        QCOMPARE(grid.MazeCells(5, 5), 2);
    }

    void theLargestSquareLoads()
    {
        // Each row is "1," 4096 times plus '\n', or 8193 bytes, so the file is about 33.6 MB. 4096
        // x 4096 is exactly the limit of 16777216 cells, which must load.
        const std::string row = [] {
            std::string text;
            for (int x = 0; x < 4096; ++x)
                text += "1,";
            return text + "\n";
        }();
        std::string file = "4096,4096,\n";
        for (int y = 0; y < 4096; ++y)
            file += row;
        MazeGrid grid;
        grid.NewMaze();
        RecordingMessages messages;
        // Loading the largest allowed maze must show no message.
        QVERIFY(ReadMazeText(grid, file, messages));
        QVERIFY(messages.shown.empty());
        QCOMPARE(grid.MazeSizeX, 4096);
        // The last cell, (4095, 4095), reads as a wall, so the final row was read in full.
        QCOMPARE(grid.MazeCells(4095, 4095), CellWall);
    }

    void mazeFileName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "maze" << "maze.txt";
        QTest::newRow("other extension") << "maze.dat" << "maze.txt";
        QTest::newRow("already txt") << "maze.txt" << "maze.txt";
        QTest::newRow("last dot counts") << "my.maze.dat" << "my.maze.txt";
        // The dot in the folder "a.b" is not an extension; only the part after the last '/'
        // counts.
        QTest::newRow("dot in a folder only") << "/home/a.b/maze" << "/home/a.b/maze.txt";
        // Only the extension of the file name is replaced; the folder's dot stays.
        QTest::newRow("dot in folder and name") << "/home/a.b/maze.x" << "/home/a.b/maze.txt";
        // A name that starts with a dot is treated as all extension, so it is replaced whole,
        // giving ".txt".
        QTest::newRow("name that is only an extension") << "/tmp/.maze" << "/tmp/.txt";
    }

    void mazeFileName()
    {
        QFETCH(QString, chosen);
        // Goes through std::string in both directions, because MazeFileName takes and returns
        // std::string.
        QTEST(QString::fromStdString(MazeFileName(chosen.toStdString())), "written");
    }
};

QTEST_APPLESS_MAIN(MazeTextTest)
#include "MazeTextTest.moc"
