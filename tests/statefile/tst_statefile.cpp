// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/NumberText.h"
#include "calculator/core/SavedGrid.h"
#include "tests/statefile/TestSupport.h"
#include "tests/support/TestLocale.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quorvane;
using namespace quorvane::testing;

// These declarations let a whole grid, a profit colour and a list of file pieces travel as QTest
// data columns.
Q_DECLARE_METATYPE(quorvane::CalculatorGrid)
Q_DECLARE_METATYPE(quorvane::ProfitColour)
using FilePieces = QList<QPair<qint64, QByteArray>>;
// The alias keeps the comma inside QPair out of the macro's arguments, where the preprocessor
// would split there.
Q_DECLARE_METATYPE(FilePieces)

namespace {

// Maps a column name from the test data to a reference into the grid. The row is ignored for the
// two single cells, and any unmatched name yields capitalCell.
QString &cell(CalculatorGrid &grid, const QString &column, int row)
{
    if (column == u"oddsCells")
        return grid.oddsCells[row];
    if (column == u"wantedReturnCells")
        return grid.wantedReturnCells[row];
    if (column == u"commissionCells")
        return grid.commissionCells[row];
    if (column == u"stakeCells")
        return grid.stakeCells[row];
    if (column == u"profitCells")
        return grid.profitCells[row];
    if (column == u"labelCells")
        return grid.labelCells[row];
    if (column == u"requiredCapitalCell")
        return grid.requiredCapitalCell;
    return grid.capitalCell;
}

// The 59 lines of a file as written, without their line ends.
QList<QByteArray> linesOf(const QByteArray &file)
{
    // Only LF splits lines; the empty piece after a final line end is dropped, then a trailing CR
    // is cut. For example, "a\r\nb\r\n" splits into "a\r", "b\r" and "", and ends as "a" and "b",
    // just as "a\nb\n" does.
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines, const QByteArray &lineEnd)
{
    // Each line gets the line end, the last one too; callers chop two bytes to leave it off.
    QByteArray file;
    for (const QByteArray &line : lines)
        file += line + lineEnd;
    return file;
}

// Reads in-memory bytes over the grid given. Whatever the bytes leave unset keeps that grid's
// value, as tickLines and profitColourOnReading rely on.
CalculatorGrid readBytes(const QByteArray &bytes, const CalculatorGrid &grid = CalculatorGrid())
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readStateFromChecked(buffer, grid).grid;
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are listed too, so a leftover temporary file, link, socket or pipe
    // shows up. Sorting by name keeps the lists comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The system's reason as the program's file layer words it, in the user's
// language where the system has one.
QString systemReason(int error)
{
    // qt_error_string gives the system's text for an errno value such as ENOENT or EFBIG.
    return qt_error_string(error);
}

} // namespace

// Covers the grid's state file: Windows-1253 conversion, the 59-line layout, reading back,
// damaged, oversized and unreadable files, refused files moved aside, and saves that fail or meet
// something other than a regular file.
class TestStateFile : public QObject {
    Q_OBJECT

private slots:
    // The suite runs under Greek settings (LANG); a row that needs other
    // settings switches them and cleanup() puts the environment's back.
    void cleanup() { restoreEnvironmentLocale(); }

    // Conversion to and from the Windows-1253 code page.
    void encodesInWindows1253_data();
    void encodesInWindows1253();
    void decodesWindows1253_data();
    void decodesWindows1253();
    void everyDefinedByteSurvivesDecodingAndEncoding();
    void decodesAsTheSystemConverter_data();
    void decodesAsTheSystemConverter();

    // The layout of the written bytes.
    void sampleFileLines_data();
    void sampleFileLines();
    void everyFileHasFiftyNineCrLfLines_data();
    void everyFileHasFiftyNineCrLfLines();

    // Grids that are written, read and written again.
    void survivesWriteAndRead_data();
    void survivesWriteAndRead();
    void emptiedCellsComeBackAsDefaults_data();
    void emptiedCellsComeBackAsDefaults();
    void pastedLineBreaksShiftNoLine_data();
    void pastedLineBreaksShiftNoLine();

    void everyGridTheProgramHoldsReadsBack_data();
    void everyGridTheProgramHoldsReadsBack();

    // How reading treats unusual or damaged content.
    void profitColourOnReading_data();
    void profitColourOnReading();
    void tickLines_data();
    void tickLines();
    void damagedFiles_data();
    void damagedFiles();
    void filesThatCannotBeRead_data();
    void filesThatCannotBeRead();
    void oversizedFiles_data();
    void oversizedFiles();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void refusedFileIsMovedAside_data();
    void refusedFileIsMovedAside();
    void movingAsideNeverReplaces_data();
    void movingAsideNeverReplaces();

    // Saves that fail, and what they must leave untouched.
    void creationFailsInProcess_data();
    void creationFailsInProcess();
    void failingWritesKeepTheOldFile_data();
    void failingWritesKeepTheOldFile();
    void onlyARegularFileIsReplaced_data();
    void onlyARegularFileIsReplaced();

    // Where the state file is looked for.
    void stateFilePathHasOneSeparator_data();
    void stateFilePathHasOneSeparator();
    void programFolderIsTheExecutablesFolder_data();
    void programFolderIsTheExecutablesFolder();
};

// Each character outside the code page becomes exactly one '?'. That includes a surrogate pair,
// which counts as one character, and a lone surrogate. A control byte such as 0x1A is kept as it
// is.
void TestStateFile::encodesInWindows1253_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("header") << QStringLiteral("Στοιχεια Quorvane")
                            << QByteArray("\xd3\xf4\xef\xe9\xf7\xe5\xe9\xe1 Quorvane");
    QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("accented and final sigma") << QStringLiteral("άςΆΐ") << QByteArray("\xdc\xf2\xa2\xc0");
    QTest::newRow("number with comma") << QStringLiteral("-5,59") << QByteArray("-5,59");
    QTest::newRow("chinese character") << QStringLiteral("a中b") << QByteArray("a?b");
    QTest::newRow("cyrillic letter") << QStringLiteral("Ж") << QByteArray("?");
    QTest::newRow("fullwidth letter") << QStringLiteral("\uFF21") << QByteArray("?");
    QTest::newRow("character outside the BMP") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("genuine control 0x1A") << QString(QChar(0x1A)) << QByteArray("\x1a");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestStateFile::encodesInWindows1253()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1253(text), bytes);
}

void TestStateFile::decodesWindows1253_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("euro sign") << QByteArray("\x80") << QStringLiteral("€");
    QTest::newRow("capital sigma") << QByteArray("\xd3") << QStringLiteral("Σ");
    QTest::newRow("alpha with tonos") << QByteArray("\xdc") << QStringLiteral("ά");
    QTest::newRow("final sigma") << QByteArray("\xf2") << QStringLiteral("ς");
    QTest::newRow("ascii") << QByteArray("3-1") << QStringLiteral("3-1");
}

void TestStateFile::decodesWindows1253()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromWindows1253(bytes), text);
}

// Each byte sits between 'a' and 'b', so a byte that is dropped or that grows into two characters
// changes the size from 3.
void TestStateFile::everyDefinedByteSurvivesDecodingAndEncoding()
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = fromWindows1253(QByteArray("a") + byte + "b");
        // Undefined bytes too give exactly one character: nothing is dropped.
        QCOMPARE(text.size(), 3);
        QCOMPARE(text.front(), u'a');
        QCOMPARE(text.back(), u'b');
        // A byte that decodes to the replacement character is undefined in the code page, and only
        // the other bytes have to encode back to themselves.
        if (text[1] != QChar(QChar::ReplacementCharacter))
            QCOMPARE(toWindows1253(text.mid(1, 1)), byte);
    }
}

void TestStateFile::decodesAsTheSystemConverter_data()
{
    QTest::addColumn<int>("byte");
    // One row per byte value, each named by its hex value.
    for (int b = 0; b < 256; ++b)
        QTest::addRow("byte 0x%02X", b) << b;
}

void TestStateFile::decodesAsTheSystemConverter()
{
    QFETCH(int, byte);
    // Qt's own converter for the code page exists only where Qt was built with it, so the check is
    // skipped elsewhere.
    QStringDecoder converter("windows-1253");
    if (!converter.isValid())
        QSKIP("this Qt has no converter for Windows-1253");
    const QByteArray bytes = QByteArray("a") + char(byte) + "b";
    QCOMPARE(fromWindows1253(bytes), converter.decode(bytes));
}

void TestStateFile::sampleFileLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("header") << 1 << QByteArray("\xd3\xf4\xef\xe9\xf7\xe5\xe9\xe1 Quorvane");
    QTest::newRow("odds row 0") << 2 << QByteArray("11,5");
    QTest::newRow("wanted return row 0") << 3 << QByteArray("54,5");
    QTest::newRow("commission row 0") << 4 << QByteArray("5");
    QTest::newRow("stake row 0") << 5 << QByteArray("4,96");
    QTest::newRow("profit row 0") << 6 << QByteArray("-5,59");
    QTest::newRow("label row 0") << 7 << QByteArray("3-1");
    // A tick is written as a digit with a blank on each side.
    QTest::newRow("tick row 0") << 8 << QByteArray(" 1 ");
    QTest::newRow("commission row 1 default") << 11 << QByteArray("0");
    QTest::newRow("label row 1 greek and euro") << 14 << QByteArray("\xcd\xdf\xea\xe7 \x80 \xdc");
    QTest::newRow("tick row 1") << 15 << QByteArray(" 0 ");
    QTest::newRow("odds row 2 empty") << 16 << QByteArray();
    QTest::newRow("odds row 7 a blank") << 51 << QByteArray(" ");
    QTest::newRow("tick row 7") << 57 << QByteArray(" 1 ");
    QTest::newRow("required capital") << 58 << QByteArray("57,73");
    QTest::newRow("capital") << 59 << QByteArray("250");
}

void TestStateFile::sampleFileLines()
{
    QFETCH(int, line);
    QFETCH(QByteArray, bytes);
    const QList<QByteArray> lines = linesOf(encodeStateFile(sampleGrid()));
    QCOMPARE(lines.size(), StateFileLineCount);
    // The rows use 1-based line numbers, and the list is 0-based.
    QCOMPARE(lines[line - 1], bytes);
}

void TestStateFile::everyFileHasFiftyNineCrLfLines_data()
{
    QTest::addColumn<CalculatorGrid>("grid");
    QTest::newRow("first start grid") << CalculatorGrid();
    QTest::newRow("sample grid") << sampleGrid();
    CalculatorGrid pasted = sampleGrid();
    // CR LF, LF and CR alone inside a cell, and a capital that is nothing but a line break, must
    // add no line.
    pasted.oddsCells[0] = QStringLiteral("1\r\n2\n3\r4");
    pasted.capitalCell = QStringLiteral("\n");
    QTest::newRow("pasted line breaks") << pasted;
}

void TestStateFile::everyFileHasFiftyNineCrLfLines()
{
    QFETCH(CalculatorGrid, grid);
    const QByteArray file = encodeStateFile(grid);
    QVERIFY(file.endsWith("\r\n"));
    // 59 LF, 59 CR and 59 CR LF pairs mean every line ends in CR LF, and no stray CR or LF from a
    // cell made it into the file.
    QCOMPARE(file.count('\n'), StateFileLineCount);
    QCOMPARE(file.count('\r'), StateFileLineCount);
    QCOMPARE(file.count("\r\n"), StateFileLineCount);
}

void TestStateFile::survivesWriteAndRead_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<CalculatorGrid>("grid");
    // What reading gives, which under other number settings can differ from the grid that was
    // written.
    QTest::addColumn<CalculatorGrid>("expected");
    QTest::newRow("sample grid, comma settings")
        << QLocale(QLocale::Greek, QLocale::Greece) << sampleGrid() << sampleGrid();
    CalculatorGrid dotReading = sampleGrid();
    // Under dot settings the comma profits do not parse, so their colour reads back as Cleared
    // while the text stays.
    dotReading.profitCellColours[0] = ProfitColour::Cleared; // "-5,59" is no number there
    dotReading.profitCellColours[7] = ProfitColour::Cleared;
    QTest::newRow("sample grid, dot settings")
        << QLocale(QLocale::English, QLocale::UnitedStates) << sampleGrid() << dotReading;
    QTest::newRow("first start grid") << QLocale(QLocale::Greek, QLocale::Greece) << CalculatorGrid()
                                      << CalculatorGrid();
}

void TestStateFile::survivesWriteAndRead()
{
    QFETCH(QLocale, locale);
    QFETCH(CalculatorGrid, grid);
    QFETCH(CalculatorGrid, expected);
    // switchLocale changes the number settings for this row only, and cleanup() restores them
    // afterwards.
    QVERIFY(switchLocale(locale));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // stateFilePath puts xKelt9.txt into the folder it is given.
    const QString path = stateFilePath(folder.path());

    QVERIFY_SAVED(writeStateFile(path, grid));
    const QByteArray firstSave = fileBytes(path);
    // writeStateFile writes exactly the bytes encodeStateFile gives.
    QCOMPARE(firstSave, encodeStateFile(grid));
    const CalculatorGrid restored = readStateFileChecked(path, CalculatorGrid()).grid;
    QCOMPARE(restored, expected);

    // Saving what was restored gives the same file, byte for byte.
    QVERIFY_SAVED(writeStateFile(path, restored));
    QCOMPARE(fileBytes(path), firstSave);
    // No temporary or backup file remains beside the state file.
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("xKelt9.txt")});
}

void TestStateFile::emptiedCellsComeBackAsDefaults_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("restored");
    // An empty line reads back as the cell's default: capital 100, commission 0 and label 0-0. The
    // cells whose default is empty stay empty.
    QTest::newRow("empty capital") << "capitalCell" << 0 << "100";
    QTest::newRow("emptied commission row 0") << "commissionCells" << 0 << "0";
    QTest::newRow("emptied commission row 2") << "commissionCells" << 2 << "0";
    QTest::newRow("emptied label row 0") << "labelCells" << 0 << "0-0";
    QTest::newRow("emptied label row 7") << "labelCells" << 7 << "0-0";
    QTest::newRow("emptied odds") << "oddsCells" << 0 << "";
    QTest::newRow("emptied stake") << "stakeCells" << 1 << "";
    QTest::newRow("emptied required capital") << "requiredCapitalCell" << 0 << "";
}

void TestStateFile::emptiedCellsComeBackAsDefaults()
{
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(QString, restored);
    CalculatorGrid grid = sampleGrid();
    // The cell is emptied before writing, and the expected grid then gets the default that reading
    // fills in.
    cell(grid, column, row).clear();
    CalculatorGrid expected = grid;
    cell(expected, column, row) = restored;

    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    QVERIFY_SAVED(writeStateFile(path, grid));
    QCOMPARE(readStateFileChecked(path, CalculatorGrid()).grid, expected);
}

void TestStateFile::pastedLineBreaksShiftNoLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // Only the text before the first CR or LF of a cell is saved. "\n4,96" saves nothing and so
    // reads back as the default.
    QTest::newRow("CR LF in odds") << "oddsCells" << 0 << "12\r\n34" << "12";
    QTest::newRow("LF in wanted return") << "wantedReturnCells" << 3 << "25\n" << "25";
    QTest::newRow("CR in label") << "labelCells" << 5 << "a\rb" << "a";
    QTest::newRow("line break first in stake") << "stakeCells" << 1 << "\n4,96" << "";
    QTest::newRow("several lines in capital") << "capitalCell" << 0 << "50\n60\n70" << "50";
    QTest::newRow("line break in required capital") << "requiredCapitalCell" << 0 << "1\n2" << "1";
    // clang-format on
}

void TestStateFile::pastedLineBreaksShiftNoLine()
{
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    CalculatorGrid grid = sampleGrid();
    cell(grid, column, row) = pasted;
    CalculatorGrid expected = grid;
    cell(expected, column, row) = kept;
    // An emptied cell reads back as its default.
    CalculatorGrid defaults;
    // An empty kept text reads back as the default, taken here from a fresh grid's same cell.
    if (kept.isEmpty())
        cell(expected, column, row) = cell(defaults, column, row);

    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    QVERIFY_SAVED(writeStateFile(path, grid));
    // The cut keeps the file at 59 lines, so the cells after this one do not shift.
    QCOMPARE(linesOf(fileBytes(path)).size(), StateFileLineCount);
    QCOMPARE(readStateFileChecked(path, CalculatorGrid()).grid, expected);
}

// Every character that the saved file keeps as itself (one byte each), but
// no line break.
QString encodableCharacters()
{
    // Every byte decodes to exactly one character, as everyDefinedByteSurvivesDecodingAndEncoding
    // checks, so c[0] is that character. The result is the pool that the generated cell texts draw
    // from.
    QString characters;
    for (int b = 0; b < 256; ++b) {
        const QString c = fromWindows1253(QByteArray(1, char(b)));
        if (c != u"\r" && c != u"\n" && c[0] != QChar(QChar::ReplacementCharacter))
            characters += c;
    }
    return characters;
}

// `length` characters taken in turn from `characters`, starting at `from`.
QString cycled(const QString &characters, qsizetype length, qsizetype from = 0)
{
    // The index wraps modulo the pool's size, so characters must not be empty. For example, "abc"
    // at length 5 starting from 1 gives "bcabc".
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = characters[(from + i) % characters.size()];
    return text;
}

CalculatorGrid withEveryCell(const std::function<QString(int cell)> &text)
{
    CalculatorGrid grid;
    // Text cells are numbered in row order, six per row, 0 to 47. Required capital is 48 and
    // capital 49.
    int k = 0;
    for (int i = 0; i < RowCount; ++i) {
        for (QString *cell : {&grid.oddsCells[i], &grid.wantedReturnCells[i], &grid.commissionCells[i],
                              &grid.stakeCells[i], &grid.profitCells[i], &grid.labelCells[i]})
            *cell = text(k++);
        // Boxes alternate unticked and ticked by row, and each colour follows from its profit
        // text, as reading would derive it.
        grid.fixedReturnBoxes[i] = i % 2;
        grid.profitCellColours[i] = profitColourOf(grid.profitCells[i]);
    }
    grid.requiredCapitalCell = text(k++);
    grid.capitalCell = text(k++);
    return grid;
}

void TestStateFile::everyGridTheProgramHoldsReadsBack_data()
{
    QTest::addColumn<CalculatorGrid>("grid");
    QTest::addColumn<CalculatorGrid>("expected"); // as the next start shows it
    const QString characters = encodableCharacters();
    const auto atLength = [&](qsizetype length) {
        // Each cell starts seven characters further into the pool, so neighbouring cells differ.
        return withEveryCell([&](int cell) { return cycled(characters, length, cell * 7); });
    };
    QTest::newRow("every cell at the bound") << atLength(CellCharacterLimit) << atLength(CellCharacterLimit);
    // A cell one character past the bound reads back cut to CellCharacterLimit.
    QTest::newRow("every cell one past the bound") << atLength(CellCharacterLimit + 1) << atLength(CellCharacterLimit);
    QTest::newRow("every cell one short of the bound")
        << atLength(CellCharacterLimit - 1) << atLength(CellCharacterLimit - 1);

    // A pair of UTF-16 halves across the bound is kept whole or not at all;
    // as one character outside the code page it is saved as "?".
    CalculatorGrid pair;
    // The emoji begins at index CellCharacterLimit - 1, so its high half would be the last
    // character kept. The pair is dropped whole, leaving CellCharacterLimit - 1 sevens.
    pair.oddsCells[3] = QString(CellCharacterLimit - 1, u'7') + QStringLiteral("😀x");
    CalculatorGrid pairShown = pair;
    pairShown.oddsCells[3] = QString(CellCharacterLimit - 1, u'7');
    QTest::newRow("a surrogate pair across the bound") << pair << pairShown;
    CalculatorGrid pairInside;
    // Here the pair fills the last two places within the bound, so it is kept and saved as one
    // '?'. Only the 'x' past the bound is cut.
    pairInside.capitalCell = QString(CellCharacterLimit - 2, u'7') + QStringLiteral("😀x");
    CalculatorGrid pairInsideShown = pairInside;
    pairInsideShown.capitalCell = QString(CellCharacterLimit - 2, u'7') + u'?';
    QTest::newRow("a surrogate pair at the bound") << pairInside << pairInsideShown;

    CalculatorGrid lineBreak;
    // The bound is reached just before the line break, so everything from the break on is gone.
    lineBreak.wantedReturnCells[7] = QString(CellCharacterLimit, u'1') + QStringLiteral("\r\n") + QString(10, u'2');
    CalculatorGrid lineBreakShown = lineBreak;
    lineBreakShown.wantedReturnCells[7] = QString(CellCharacterLimit, u'1');
    QTest::newRow("a line break after the bound") << lineBreak << lineBreakShown;

    // Random grids: any UTF-16 text but line breaks, lengths around the bound
    // and below it; no cell empty, as an empty cell comes back as its default.
    QRandomGenerator random(24);
    const qsizetype lengths[] = {1, 2, CellCharacterLimit - 1, CellCharacterLimit, CellCharacterLimit + 1};
    for (int n = 0; n < 4; ++n) {
        const CalculatorGrid grid = withEveryCell([&](int) {
            // One draw in three picks a uniform length from 1 to CellCharacterLimit + 1, since the
            // upper bound is exclusive; the others pick one of the five lengths. No length is 0.
            const qsizetype length = random.bounded(3) == 0 ? qsizetype(random.bounded(1, int(CellCharacterLimit + 2)))
                                                            : lengths[random.bounded(5)];
            QString text(length, Qt::Uninitialized);
            for (QChar &c : text) {
                // One character in four is any 16-bit value, so lone surrogates and characters
                // outside the code page occur. CR and LF become 'x' so that the cells keep whole.
                c = random.bounded(4) == 0 ? QChar(char16_t(random.bounded(0x10000)))
                                           : characters[random.bounded(int(characters.size()))];
                if (c == u'\r' || c == u'\n')
                    c = u'x';
            }
            return text;
        });
        QTest::addRow("random grid %d", n) << grid << CalculatorGrid();
    }
}

// The saved file holds what the cells hold, within the reader's limits, so
// the next start shows it again and saves the very same bytes.
void TestStateFile::everyGridTheProgramHoldsReadsBack()
{
    QFETCH(CalculatorGrid, grid);
    QFETCH(CalculatorGrid, expected);
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    QVERIFY_SAVED(writeStateFile(path, grid));
    const QByteArray file = fileBytes(path);
    const StateFileLimits limits;
    // The written file must stay within the reader's own bounds, or the next start would refuse
    // what this one saved.
    QVERIFY(file.size() <= limits.fileBytes);
    const QList<QByteArray> lines = linesOf(file);
    QCOMPARE(lines.size(), StateFileLineCount);
    for (const QByteArray &line : lines)
        QVERIFY(line.size() <= limits.lineBytes);

    const StateFileReading reading = readStateFileChecked(path, CalculatorGrid());
    // On failure, the refusal's words are printed.
    QVERIFY2(!reading.refusal, qPrintable(wordsOf(reading.refusal).value_or(QString())));
    // A fresh grid as the expected value means only the byte comparison below counts.
    if (expected != CalculatorGrid())
        QCOMPARE(reading.grid, expected);
    QVERIFY_SAVED(writeStateFile(path, reading.grid));
    // Once read, a saved grid saves to the same bytes: reading and writing settle after one pass.
    QVERIFY(fileBytes(path) == file);
}

void TestStateFile::profitColourOnReading_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("profit");
    QTest::addColumn<ProfitColour>("colour");
    const QLocale greek(QLocale::Greek, QLocale::Greece);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Under Greek settings the decimal mark is a comma. Zero, minus zero included, counts as a
    // gain; text that does not parse, such as a dot decimal, a group separator, a word or a blank,
    // gives Cleared.
    QTest::newRow("loss") << greek << "-5,59" << ProfitColour::Loss;
    QTest::newRow("smallest loss") << greek << "-0,01" << ProfitColour::Loss;
    QTest::newRow("zero is a gain") << greek << "0" << ProfitColour::Gain;
    QTest::newRow("minus zero is a gain") << greek << "-0" << ProfitColour::Gain;
    QTest::newRow("gain") << greek << "570,24" << ProfitColour::Gain;
    QTest::newRow("dot under comma settings") << greek << "5.5" << ProfitColour::Cleared;
    QTest::newRow("group separator") << greek << "1.000,5" << ProfitColour::Cleared;
    QTest::newRow("word") << greek << "abc" << ProfitColour::Cleared;
    QTest::newRow("blank") << greek << " " << ProfitColour::Cleared;
    QTest::newRow("dot settings gain") << english << "5.5" << ProfitColour::Gain;
    QTest::newRow("dot settings loss") << english << "-5.5" << ProfitColour::Loss;
    QTest::newRow("comma under dot settings") << english << "-5,5" << ProfitColour::Cleared;
}

void TestStateFile::profitColourOnReading()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, profit);
    QFETCH(ProfitColour, colour);
    QVERIFY(switchLocale(locale));
    CalculatorGrid before;
    // A stale Loss in row 4 makes each Gain and Cleared row fail if reading leaves the colour as
    // it was.
    before.profitCellColours[4] = ProfitColour::Loss; // whatever was there is replaced
    CalculatorGrid grid;
    grid.profitCells[4] = profit;
    const CalculatorGrid restored = readBytes(encodeStateFile(grid), before);
    QCOMPARE(restored.profitCells[4], profit);
    QCOMPARE(restored.profitCellColours[4], colour);
}

void TestStateFile::tickLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // Blanks around the value, leading zeros and a sign are accepted as long as the value is 0 or
    // 1. Any other content, empty included, leaves the box as it was before reading.
    QTest::newRow("written untick") << QByteArray(" 0 ") << true << false;
    QTest::newRow("written tick") << QByteArray(" 1 ") << false << true;
    QTest::newRow("bare 1") << QByteArray("1") << false << true;
    QTest::newRow("bare 0") << QByteArray("0") << true << false;
    QTest::newRow("wide blanks") << QByteArray("   1    ") << false << true;
    QTest::newRow("leading zeros") << QByteArray(" 001 ") << false << true;
    QTest::newRow("plus sign") << QByteArray("+1") << false << true;
    QTest::newRow("minus zero") << QByteArray("-0") << true << false;
    QTest::newRow("empty keeps tick") << QByteArray() << true << true;
    QTest::newRow("empty keeps untick") << QByteArray() << false << false;
    QTest::newRow("other number keeps tick") << QByteArray(" 2 ") << true << true;
    QTest::newRow("other number keeps untick") << QByteArray(" 2 ") << false << false;
    QTest::newRow("minus one keeps untick") << QByteArray("-1") << false << false;
    QTest::newRow("huge number keeps tick") << QByteArray("99999999999999999999999") << true << true;
    QTest::newRow("decimal keeps untick") << QByteArray("1,0") << false << false;
    QTest::newRow("word keeps tick") << QByteArray("yes") << true << true;
    QTest::newRow("digit and word keeps untick") << QByteArray(" 1 x") << false << false;
    QTest::newRow("two digits keep tick") << QByteArray("0 1") << true << true;
}

void TestStateFile::tickLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QList<QByteArray> lines = linesOf(encodeStateFile(sampleGrid()));
    lines[7 + 7 * 3] = line; // the tick line of row 3
    CalculatorGrid base;
    base.fixedReturnBoxes[3] = before;
    const CalculatorGrid restored = readBytes(joined(lines, "\r\n"), base);
    QCOMPARE(restored.fixedReturnBoxes[3], after);
    // The rest of the file is still read: row 0's tick from the sample and row 4's odds.
    QCOMPARE(restored.fixedReturnBoxes[0], true);
    QCOMPARE(restored.oddsCells[4], sampleGrid().oddsCells[4]);
}

void TestStateFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<CalculatorGrid>("expected");
    const QList<QByteArray> sample = linesOf(encodeStateFile(sampleGrid()));
    const CalculatorGrid defaults;

    QTest::newRow("empty file") << QByteArray() << defaults;
    QTest::newRow("only the header") << joined(sample.mid(0, 1), "\r\n") << defaults;
    // A header followed by 58 empty lines reads as all defaults, since each empty line gives its
    // cell's default.
    QTest::newRow("header and empty lines") << joined(sample.mid(0, 1) + QList<QByteArray>(58), "\r\n") << defaults;

    // Ten lines are the header, row 0's seven lines, and row 1's odds and wanted return;
    // everything after them keeps the fresh grid's values. Row 0's profit colour follows from its
    // profit text.
    CalculatorGrid tenLines = defaults;
    const CalculatorGrid full = sampleGrid();
    tenLines.oddsCells[0] = full.oddsCells[0];
    tenLines.wantedReturnCells[0] = full.wantedReturnCells[0];
    tenLines.commissionCells[0] = full.commissionCells[0];
    tenLines.stakeCells[0] = full.stakeCells[0];
    tenLines.profitCells[0] = full.profitCells[0];
    tenLines.profitCellColours[0] = full.profitCellColours[0];
    tenLines.labelCells[0] = full.labelCells[0];
    tenLines.fixedReturnBoxes[0] = full.fixedReturnBoxes[0];
    tenLines.oddsCells[1] = full.oddsCells[1];
    tenLines.wantedReturnCells[1] = full.wantedReturnCells[1];
    QTest::newRow("ten lines") << joined(sample.mid(0, 10), "\r\n") << tenLines;
    // A last line without a line end is still read.
    QTest::newRow("ten lines, no line end after the last") << joined(sample.mid(0, 10), "\r\n").chopped(2) << tenLines;

    QTest::newRow("LF line ends") << joined(sample, "\n") << full;
    QTest::newRow("mixed line ends") << joined(sample.mid(0, 30), "\n") + joined(sample.mid(30), "\r\n") << full;
    QTest::newRow("no line end after line 59") << joined(sample, "\r\n").chopped(2) << full;
    // Lines after 59 are never read.
    QTest::newRow("10,000 extra lines") << joined(sample + QList<QByteArray>(10000, QByteArray("999,5")), "\r\n")
                                        << full;

    QList<QByteArray> loneCr = sample;
    loneCr[1] = "11\r5";
    CalculatorGrid loneCrGrid = full;
    loneCrGrid.oddsCells[0] = QStringLiteral("11");
    QTest::newRow("CR alone inside a line") << joined(loneCr, "\r\n") << loneCrGrid;
    // With no LF at all, the whole file is one header line, so every cell keeps its default.
    QTest::newRow("CR alone as line ends") << joined(sample, "\r") << defaults;

    QList<QByteArray> binary = sample;
    // The explicit length keeps the NUL byte. The literal is split so that "\xd2" and the
    // following "2" stay two bytes rather than one longer hex escape.
    binary[1] = QByteArray("1\0\xff\xd2"
                           "2",
                           5);
    CalculatorGrid binaryGrid = full;
    // NUL and undefined bytes are read as characters rather than refused.
    binaryGrid.oddsCells[0] = fromWindows1253(binary[1]);
    QTest::newRow("NUL and undefined bytes in a line") << joined(binary, "\r\n") << binaryGrid;

    QRandomGenerator random(20161021);
    QByteArray noise;
    for (int i = 0; i < 4096; ++i) {
        char byte = char(random.bounded(256));
        // Line feeds become NUL, so the 4096 bytes form a single line.
        noise += byte == '\n' ? '\0' : byte;
    }
    QTest::newRow("random bytes without a line feed") << noise << defaults;
    QTest::newRow("random bytes as the header") << noise + "\n" + joined(sample.mid(1), "\r\n") << full;
}

void TestStateFile::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(CalculatorGrid, expected);
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    QVERIFY(putFile(path, content));
    QCOMPARE(readStateFileChecked(path, CalculatorGrid()).grid, expected);
}

void TestStateFile::filesThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file") << "none";
    QTest::newRow("a folder of that name") << "folder";
    QTest::newRow("a pipe of that name") << "fifo";
    QTest::newRow("a dangling symbolic link") << "dangling";
    QTest::newRow("a link to a device") << "device";
}

void TestStateFile::filesThatCannotBeRead()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"dangling")
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), path));
    else if (kind == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    // Whatever the window shows stays.
    QCOMPARE(readStateFileChecked(path, sampleGrid()).grid, sampleGrid());
}

void TestStateFile::oversizedFiles_data()
{
    // The file: pieces of bytes at their offsets, the rest a hole of NUL
    // bytes up to its size, so nothing large is ever written out.
    using Pieces = QList<QPair<qint64, QByteArray>>;
    // Each piece is an offset and the bytes written there; the file is resized to size first, so
    // every other byte is a NUL in a hole.
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<CalculatorGrid>("expected");
    const StateFileLimits limits;
    const QByteArray sample = encodeStateFile(sampleGrid());
    const QList<QByteArray> lines = linesOf(sample);
    const QByteArray header = lines[0] + "\r\n";
    const QByteArray afterLine2 = "\r\n" + joined(lines.mid(2), "\r\n");
    const CalculatorGrid defaults;

    QTest::newRow("exactly the file limit") << Pieces{{0, sample}} << limits.fileBytes << sampleGrid();
    QTest::newRow("one byte over the file limit") << Pieces{{0, sample}} << limits.fileBytes + 1 << defaults;
    QTest::newRow("1 GiB without a line break") << Pieces() << (qint64(1) << 30) << defaults;

    // Line 2, the odds of row 0, as a hole of NUL bytes of the given length.
    CalculatorGrid longest = sampleGrid();
    longest.oddsCells[0] = QString(limits.lineBytes, QChar(0));
    const qint64 longestEnd = header.size() + limits.lineBytes;
    QTest::newRow("a line of exactly the line limit")
        << Pieces{{0, header}, {longestEnd, afterLine2}} << longestEnd + afterLine2.size() << longest;
    QTest::newRow("a line one byte over the line limit")
        << Pieces{{0, header}, {longestEnd + 1, afterLine2}} << longestEnd + 1 + afterLine2.size() << defaults;
    QTest::newRow("line 59 over the line limit, without a line end")
        << Pieces{{0, sample.chopped(2)}} << sample.size() - 2 + limits.lineBytes << defaults;
    // Only 59 lines are ever read.
    QTest::newRow("a long line after line 59")
        << Pieces{{0, sample}} << sample.size() + limits.lineBytes + 1 << sampleGrid();
}

// Damaged files far larger than any grid give the defaults at once: sparse
// files, made with truncate and never written out.
void TestStateFile::oversizedFiles()
{
    using Pieces = QList<QPair<qint64, QByteArray>>;
    QFETCH(Pieces, pieces);
    QFETCH(qint64, size);
    QFETCH(CalculatorGrid, expected);
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing extends the file as a hole without writing those bytes.
        QVERIFY(file.resize(size));
        for (const auto &[offset, bytes] : pieces) {
            QVERIFY(file.seek(offset));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        QCOMPARE(file.size(), size);
    }
    struct stat info { };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // st_blocks counts 512-byte blocks. Less than 1 MiB allocated shows the file stayed sparse, so
    // a file system without holes fails this check.
    QVERIFY2(info.st_blocks * 512 < (qint64(1) << 20), "the file was written out, not left sparse");

    QCOMPARE(readStateFileChecked(path, CalculatorGrid()).grid, expected);
}

void TestStateFile::refusalsSayWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("why");
    const QList<QByteArray> sample = linesOf(encodeStateFile(sampleGrid()));
    QList<QByteArray> longLine = sample;
    longLine[40] = QByteArray(CellCharacterLimit + 1, '9');
    QTest::newRow("line 41 one past the bound")
        << joined(longLine, "\r\n") << "η γραμμή 41 έχει περισσότερους από 32767 χαρακτήρες";
    // Exactly at the bound is no refusal.
    longLine[40] = QByteArray(CellCharacterLimit, '9');
    QTest::newRow("line 41 at the bound") << joined(longLine, "\r\n") << QString();
    // One copy of the sample plus fileBytes line feeds goes past the file bound, and the words
    // name that bound.
    QTest::newRow("larger than any saved grid")
        << joined(sample, "\r\n") + QByteArray(StateFileLimits().fileBytes, '\n')
        << QStringLiteral("είναι μεγαλύτερο από %1 byte").arg(StateFileLimits().fileBytes);
    // A short file is read in part, which is no refusal.
    QTest::newRow("short file") << joined(sample.mid(0, 5), "\r\n") << QString();
}

// A file refused as a whole says why, in words for the user; one read even
// in part is no refusal.
void TestStateFile::refusalsSayWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    QVERIFY(putFile(path, content));
    // Reading goes over the sample grid, so a refused file visibly leaves it as it was.
    const StateFileReading reading = readStateFileChecked(path, sampleGrid());
    QCOMPARE(wordsOf(reading.refusal).value_or(QString()), why);
    if (!why.isEmpty())
        QCOMPARE(reading.grid, sampleGrid());
}

void TestStateFile::refusedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // Blocks moving aside with a read-only folder, or reading with an unreadable file.
    QTest::addColumn<QString>("obstacle"); // "", "unreadable", "read-only folder"
    QTest::addColumn<QString>("why");      // empty: read, nothing moved
    QList<QByteArray> lines = linesOf(encodeStateFile(sampleGrid()));
    lines[1] = QByteArray(CellCharacterLimit + 1, '5');
    const QByteArray longLine = joined(lines, "\r\n");
    const QString tooLong = QStringLiteral("η γραμμή 2 έχει περισσότερους από 32767 χαρακτήρες");
    QTest::newRow("a line too long") << longLine << "" << tooLong;
    QTest::newRow("unreadable") << encodeStateFile(sampleGrid()) << "unreadable"
                                << "δεν διαβάζεται";
    QTest::newRow("a line too long in a folder that keeps it") << longLine << "read-only folder" << tooLong;
    QTest::newRow("a file that reads") << encodeStateFile(sampleGrid()) << "" << QString();
}

// Nothing the user had is written over unread: a refused file is renamed
// beside itself before the save writes a new one, and the notice names the
// file, the reason and the new name. Where it cannot be renamed, no save
// replaces it.
void TestStateFile::refusedFileIsMovedAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, obstacle);
    QFETCH(QString, why);
    // Root ignores mode bits, so neither obstacle would stop it.
    if (obstacle != u"" && ::geteuid() == 0)
        QSKIP("root reads and writes whatever the modes say");
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    QVERIFY(putFile(path, content));
    if (obstacle == u"unreadable")
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (obstacle == u"read-only folder")
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    SavedGrid saved({path, path, false, std::nullopt});
    // restore comes before save: it is restore that refuses the file, records the notice and moves
    // the file aside, so the save that follows writes a fresh file.
    const CalculatorGrid shown = saved.restore(CalculatorGrid());
    const std::optional<QString> failure = wordsOf(saved.save(shown));
    const QStringList after = entries(folder.path());
    // Permissions are restored before the checks, so the temporary folder can still be deleted
    // when a check ends the test early.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    if (why.isEmpty()) {
        QCOMPARE(shown, sampleGrid());
        QVERIFY(saved.notices().isEmpty());
        QVERIFY(!failure);
        QCOMPARE(after, QStringList{QStringLiteral("xKelt9.txt")});
        return;
    }
    // A refused file leaves the grid given to restore and exactly one notice naming the path and
    // the reason.
    QCOMPARE(shown, CalculatorGrid());
    QCOMPARE(saved.notices().size(), 1);
    const QString notice = inWords(saved.notices().front());
    QVERIFY2(notice.contains(path) && notice.contains(why), qPrintable(notice));
    if (obstacle == u"read-only folder") {
        // Where the file cannot be moved, the save fails and the refused bytes stay in place.
        QVERIFY(failure);
        QCOMPARE(after, QStringList{QStringLiteral("xKelt9.txt")});
        QCOMPARE(fileBytes(path), content);
        return;
    }
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    QCOMPARE(after.size(), 2);
    const QString aside = after.back();
    // The new name is the old one plus ".damaged-" and the local date and time as yyyyMMdd-HHmmss.
    // The notice names that full path.
    QVERIFY2(QRegularExpression(QStringLiteral("^xKelt9\\.txt\\.damaged-\\d{8}-\\d{6}$")).match(aside).hasMatch(),
             qPrintable(aside));
    QVERIFY2(notice.contains(folder.filePath(aside)), qPrintable(notice));
    QCOMPARE(fileBytes(folder.filePath(aside)), content);
    // The fresh save holds the grid that restore returned.
    QCOMPARE(fileBytes(path), encodeStateFile(CalculatorGrid()));
}

void TestStateFile::movingAsideNeverReplaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("noReplaceRename"); // false: as where the file system lacks it
    // Each kind of thing in the way, once with the no-replace rename and once with it reported as
    // missing.
    for (const bool noReplaceRename : {true, false}) {
        const char *how = noReplaceRename ? "" : " without RENAME_NOREPLACE";
        for (const char *kind : {"file", "folder", "link"})
            QTest::addRow("a %s%s", kind, how) << QString::fromLatin1(kind) << noReplaceRename;
    }
}

// Three refused files moved aside in the same second, where the first name
// (of this second or the next) is taken already: each gets a name of its
// own, and nothing that was there is replaced, also where the rename cannot
// refuse to replace.
void TestStateFile::movingAsideNeverReplaces()
{
    QFETCH(QString, kind);
    QFETCH(bool, noReplaceRename);
    pretendRenameNoReplaceUnsupported(!noReplaceRename);
    // The scope guard turns the pretence off again even when a check leaves the function early.
    const auto restore = qScopeGuard([] { pretendRenameNoReplaceUnsupported(false); });
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    // Both this second's name and the next second's name are planted, so they are taken even if
    // the clock moves on during the rounds.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime &second : {now, now.addSecs(1)}) {
        const QString taken = path + QStringLiteral(".damaged-") + second.toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QVERIFY(putFile(taken, "taken"));
    }
    const QStringList planted = entries(folder.path());

    QStringList asides;
    for (int round = 0; round < 3; ++round) {
        const QByteArray content = "round " + QByteArray::number(round);
        // For a link, the content goes into a separate madeN and path becomes a link to it. For a
        // folder, path itself becomes the folder.
        const QString made = kind == u"file" ? path : folder.filePath(QStringLiteral("made%1").arg(round));
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
            QVERIFY(putFile(path + QStringLiteral("/inside"), content));
        } else {
            QVERIFY(putFile(made, content));
            if (kind == u"link")
                QVERIFY(QFile::link(made, path));
        }
        const std::optional<QString> aside = moveAside(path);
        QVERIFY2(aside, qPrintable(QStringLiteral("round %1 not moved aside").arg(round)));
        // exists() follows links, so the isSymLink() check also catches a link left at the path.
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QVERIFY2(!asides.contains(*aside), qPrintable(*aside));
        asides.append(*aside);
        // A link is moved as the link itself, not as its target.
        QCOMPARE(QFileInfo(*aside).isSymLink(), kind == u"link");
        QCOMPARE(fileBytes(kind == u"folder" ? *aside + QStringLiteral("/inside") : *aside), content);
    }
    // The planted names still hold their own bytes, so nothing was renamed over them.
    for (const QString &name : planted) {
        if (name.contains(u".damaged-"))
            QCOMPARE(fileBytes(folder.filePath(name)), QByteArray("taken"));
    }
}

void TestStateFile::creationFailsInProcess_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    // An empty reason matches any message; only the path must appear in it.
    QTest::newRow("a folder in the way") << "folder" << QString();
    QTest::newRow("the folder is missing") << "missing" << systemReason(ENOENT);
}

void TestStateFile::creationFailsInProcess()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = stateFilePath(folder.path());
    if (obstacle == u"folder") {
        QVERIFY(QDir().mkdir(path));
        QVERIFY(putFile(path + QStringLiteral("/inside"), "kept"));
    } else {
        // The state file's folder does not exist, so creating the file fails with ENOENT.
        path = stateFilePath(folder.filePath(QStringLiteral("missing")));
    }
    const QStringList before = entries(folder.path());

    const std::optional<QString> message = wordsOf(writeStateFile(path, sampleGrid()));
    QVERIFY(message);
    QVERIFY2(message->contains(path), qPrintable(*message));
    QVERIFY2(message->contains(reason), qPrintable(*message));
    // A failed save leaves the folder exactly as it was, with no temporary file and the folder in
    // the way untouched.
    QCOMPARE(entries(folder.path()), before);
    if (obstacle == u"folder")
        QCOMPARE(fileBytes(path + QStringLiteral("/inside")), QByteArray("kept"));
}

void TestStateFile::failingWritesKeepTheOldFile_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("reason");
    const qsizetype size = encodeStateFile(sampleGrid()).size();
    // Each fsize row allows fewer bytes than the encoded sample, down to none, and must fail with
    // the system's text for EFBIG. The nofile row must fail with the text for EMFILE.
    const QString tooLarge = systemReason(EFBIG);
    QTest::newRow("no byte allowed") << "fsize=0" << tooLarge;
    QTest::newRow("first byte only") << "fsize=1" << tooLarge;
    QTest::newRow("fails inside row 1") << "fsize=100" << tooLarge;
    QTest::newRow("fails at the last byte") << QStringLiteral("fsize=%1").arg(size - 1) << tooLarge;
    QTest::newRow("no file descriptor left") << "nofile" << systemReason(EMFILE);
    // The limit itself is no failure when the file fits.
    QTest::newRow("exactly enough room") << QStringLiteral("fsize=%1").arg(size) << QString();
}

void TestStateFile::failingWritesKeepTheOldFile()
{
    QFETCH(QString, limit);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    // The old content lacks a final CR LF, so it matches no encoded grid.
    const QByteArray old = encodeStateFile(CalculatorGrid()) + "old contents, no CR LF at the end";
    QVERIFY(putFile(path, old));

    QProcess tool;
    // The write runs in the helper tool, given the path and the limit; its exit code and standard
    // output carry the result.
    tool.start(QStringLiteral(STATEFILE_TOOL), {QStringLiteral("write"), path, limit});
    QVERIFY(tool.waitForFinished(60000));
    // Killed by SIGXFSZ would be a crash exit.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    // Only the state file is left in the folder, whether the save worked or not.
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("xKelt9.txt")});
    if (reason.isEmpty()) {
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(fileBytes(path), encodeStateFile(sampleGrid()));
        return;
    }
    // Exit code 3 is a reported failure, whose output names the path and ends with the system's
    // reason.
    QCOMPARE(tool.exitCode(), 3);
    QVERIFY2(output.contains(path), qPrintable(output));
    QVERIFY2(output.endsWith(reason), qPrintable(output));
    // The old file survives a failed write byte for byte.
    QCOMPARE(fileBytes(path), old);
}

void TestStateFile::onlyARegularFileIsReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("why"); // empty: the save goes through
    // Each reason names the kind of file found. Through a link, the words begin with "που", giving
    // the same reason about the link's target.
    QTest::newRow("a fifo") << "fifo" << false << "δεν είναι κανονικό αρχείο αλλά σωλήνωση (fifo)";
    QTest::newRow("a socket") << "socket" << false << "δεν είναι κανονικό αρχείο αλλά υποδοχή (socket)";
    QTest::newRow("a device node") << "device" << false << "δεν είναι κανονικό αρχείο αλλά συσκευή";
    QTest::newRow("a link to a fifo") << "fifo" << true << "που δεν είναι κανονικό αρχείο αλλά σωλήνωση (fifo)";
    QTest::newRow("a link to a device node") << "device" << true << "που δεν είναι κανονικό αρχείο αλλά συσκευή";
    QTest::newRow("a link to a regular file") << "file" << true << QString();
}

// Anything but a regular file of the grid's name, or at the end of its link,
// stays exactly what it was; a link to a regular file saves into its target.
void TestStateFile::onlyARegularFileIsReplaced()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, why);
    // Only root may make a device node with mknod.
    if (kind == u"device" && ::geteuid() != 0)
        QSKIP("making a device node needs root");
    QTemporaryDir folder;
    const QString path = stateFilePath(folder.path());
    // For link rows, the special file is made under another name, and the grid's path becomes a
    // link to it.
    const QString node = throughLink ? folder.filePath(QStringLiteral("node")) : path;
    const QByteArray nodeName = QFile::encodeName(node);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(nodeName.constData(), 0600), 0);
    } else if (kind == u"device") {
        // The numbers of the null device, made inside the test's own folder.
        QCOMPARE(::mknod(nodeName.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    } else if (kind == u"socket") {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed address keeps a NUL after a path shorter than sun_path.
        QVERIFY(size_t(nodeName.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, nodeName.constData(), size_t(nodeName.size()));
        // Binding makes the socket file at node, which stays after the socket is closed.
        QCOMPARE(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(socket);
    } else {
        QVERIFY(putFile(node, "old"));
    }
    if (throughLink)
        QVERIFY(QFile::link(node, path));
    struct stat before { };
    // stat follows links, so the type, inode and device recorded are those of the node itself.
    QCOMPARE(::stat(nodeName.constData(), &before), 0);
    const QStringList entriesBefore = entries(folder.path());

    const std::optional<QString> message = wordsOf(writeStateFile(path, sampleGrid()));

    // No entry is added or removed, and a link stays a link.
    QCOMPARE(entries(folder.path()), entriesBefore);
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    struct stat after { };
    QCOMPARE(::stat(nodeName.constData(), &after), 0);
    // The node keeps its file type whether or not the save went through.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    if (why.isEmpty()) {
        QVERIFY2(!message, qPrintable(message.value_or(QString())));
        // Through a link to a regular file, the bytes go into the target.
        QCOMPARE(fileBytes(node), encodeStateFile(sampleGrid()));
        return;
    }
    QVERIFY(message);
    QVERIFY2(message->contains(path), qPrintable(*message));
    QVERIFY2(message->endsWith(why), qPrintable(*message));
    // The same inode and device numbers show the node was neither replaced nor recreated.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
}

void TestStateFile::stateFilePathHasOneSeparator_data()
{
    // clang-format off
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // The separator is added only where the folder does not already end in one, so the root gives
    // "/xKelt9.txt".
    QTest::newRow("root") << "/" << "/xKelt9.txt";
    QTest::newRow("folder with separator") << "/opt/quorvane/" << "/opt/quorvane/xKelt9.txt";
    QTest::newRow("folder without separator") << "/opt/quorvane" << "/opt/quorvane/xKelt9.txt";
    // clang-format on
}

void TestStateFile::stateFilePathHasOneSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(stateFilePath(folder), path);
}

void TestStateFile::programFolderIsTheExecutablesFolder_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("started directly") << false;
    QTest::newRow("started through a symbolic link") << true;
}

void TestStateFile::programFolderIsTheExecutablesFolder()
{
    QFETCH(bool, throughLink);
    QTemporaryDir root;
    // The canonical path keeps any link in the temporary folder's path from making the expected
    // folder differ from the one the tool reports.
    const QString home = QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
    const QString copy = home + QStringLiteral("/statefile_tool");
    // A copy of the tool in a folder of its own makes the expected program folder known.
    QVERIFY(QFile::copy(QStringLiteral(STATEFILE_TOOL), copy));
    QString started = copy;
    if (throughLink) {
        started = root.filePath(QStringLiteral("elsewhere/tool"));
        // Started through a link elsewhere, the tool must report the copy's folder, not the
        // link's.
        QVERIFY(QFile::link(copy, started));
    }

    QProcess tool;
    tool.start(started, {QStringLiteral("folder")});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The tool prints the program folder with a trailing separator, then the state file's path
    // inside it.
    QCOMPARE(lines, (QStringList{home + u'/', home + QStringLiteral("/xKelt9.txt")}));
}

QTEST_GUILESS_MAIN(TestStateFile)
#include "tst_statefile.moc"
