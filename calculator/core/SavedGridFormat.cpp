// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/SavedGridFormat.h"

#include "calculator/core/NumberText.h"

#include <QFileDevice>
#include <QHash>
#include <QIODevice>

#include <array>

namespace quorvane {

namespace {

// Windows-1253 from 0x80 up, as the system's converter reads it: the bytes
// that the code page leaves undefined give the C1 control of the same value,
// except 0xAA (U+00AA) and 0xD2 and 0xFF (U+FFFD). A table of our own spares
// the start the converter library's loading and data (about 1 MiB).
constexpr char16_t UpperHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x008D, 0x008E, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x009D, 0x009E, 0x009F, // 98
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F, // B8
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, // C0
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F, // C8
    0x03A0, 0x03A1, 0xFFFD, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, // D0
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF, // D8
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7, // E0
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, // E8
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7, // F0
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0xFFFD, // F8
};

// The file's first line: part of its format, the same in every language.
const QString Header = QStringLiteral("Στοιχεια Quorvane");
const QString LineEnd = QStringLiteral("\r\n");
// " 0 " and " 1 " as written; any whole number with blanks around it as read.
// Anything else, or a number other than 0 and 1, leaves the tick unchanged.
std::optional<bool> readTick(const QString &line)
{
    const QString digits = line.trimmed();
    qsizetype pos = 0;
    if (pos < digits.size() && (digits[pos] == u'+' || digits[pos] == u'-'))
        ++pos;
    if (pos == digits.size())
        return std::nullopt;
    for (qsizetype i = pos; i < digits.size(); ++i) {
        if (digits[i] < u'0' || digits[i] > u'9')
            return std::nullopt;
    }
    // Only the value counts: "01" and "-0" are whole numbers too.
    qsizetype first = pos;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    const QStringView significant = QStringView(digits).sliced(first);
    if (significant == u"0")
        return false;
    if (significant == u"1" && digits[0] != u'-')
        return true;
    return std::nullopt;
}

} // namespace

QByteArray readLineUpTo(QIODevice &source, qint64 maxBytes)
{
    constexpr qint64 Piece = 64 * 1024;
    QByteArray line;
    while (line.size() < maxBytes) {
        const qsizetype start = line.size();
        const qint64 room = qMin(Piece, maxBytes - start);
        line.resize(start + room + 1); // and the NUL that readLine adds
        const qint64 length = source.readLine(line.data() + start, room + 1);
        line.resize(start + qMax(length, qint64(0)));
        if (length <= 0 || line.endsWith('\n'))
            break;
    }
    return line;
}

QByteArray toWindows1253(const QString &text)
{
    // Qt's converter writes 0x1A for a character the code page lacks, and may
    // pick a look-alike byte that reads back as another character; the code
    // page's convention is "?". So a character is written only as the byte
    // that the converter itself reads back as that very character.
    // Never destroyed: a save from an exit handler may run after the
    // destructors of static objects.
    static const QHash<char16_t, char> &byteOf = *new QHash<char16_t, char>([] {
        QHash<char16_t, char> bytes;
        for (int b = 0; b < 256; ++b) {
            const QString character = fromWindows1253(QByteArray(1, char(b)));
            if (character.size() == 1 && character[0] != QChar(QChar::ReplacementCharacter))
                bytes.insert(character[0].unicode(), char(b));
        }
        return bytes;
    }());

    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character outside the BMP, one "?"
        bytes += byteOf.value(c.unicode(), '?');
    }
    return bytes;
}

QString fromWindows1253(QByteArrayView bytes)
{
    // Every byte gives one character, so no line is ever dropped or cut.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes[i]);
        out[i] = byte < 0x80 ? QChar(byte) : QChar(UpperHalf[byte - 0x80]);
    }
    return text;
}

namespace {

QString &textCell(CalculatorGrid &grid, SavedLine line, int row)
{
    switch (line) {
    case SavedLine::Odds:
        return grid.oddsCells[row];
    case SavedLine::WantedReturn:
        return grid.wantedReturnCells[row];
    case SavedLine::Commission:
        return grid.commissionCells[row];
    case SavedLine::Stake:
        return grid.stakeCells[row];
    case SavedLine::Profit:
        return grid.profitCells[row];
    case SavedLine::Label:
        return grid.labelCells[row];
    case SavedLine::RequiredCapital:
        return grid.requiredCapitalCell;
    case SavedLine::Capital:
    case SavedLine::Tick:
        break;
    }
    return grid.capitalCell;
}

// Calls `visit(line, row)` for the 58 lines after the header, in the file's
// order; the lines after the rows, which belong to no row, get row 0.
template <typename Visit> void forEachSavedLine(Visit visit)
{
    for (int row = 0; row < RowCount; ++row) {
        for (const SavedLine line : RowLines)
            visit(line, row);
    }
    for (const SavedLine line : TailLines)
        visit(line, 0);
}

} // namespace

QByteArray encodeStateFile(const CalculatorGrid &grid)
{
    QString content = Header + LineEnd;
    CalculatorGrid cells = grid;
    forEachSavedLine([&](SavedLine line, int row) {
        if (line == SavedLine::Tick)
            content += cells.fixedReturnBoxes[row] ? QStringLiteral(" 1 ") : QStringLiteral(" 0 ");
        else
            content += cellText(textCell(cells, line, row));
        content += LineEnd;
    });
    return toWindows1253(content);
}

StateFileReading readStateFromChecked(QIODevice &source, const CalculatorGrid &grid, const StateFileLimits &limits)
{
    // A damaged file must not hold up the start or exhaust memory: its size
    // is known before anything is read, and no line is read past its bound.
    if (!source.isSequential() && source.size() > limits.fileBytes)
        return {grid, tooLargeReason(limits.fileBytes)};

    // A line ends at LF; a CR before it belongs to the line end, so files
    // with CR LF and with LF alone read alike. A line that cannot be read
    // counts as empty.
    std::array<QString, StateFileLineCount> lines;
    qint64 total = 0;
    for (int number = 1; number <= StateFileLineCount; ++number) {
        if (!source.isReadable() || source.atEnd())
            break;
        // One byte past the longest line and its CR LF tells a longer line.
        const QByteArray read = readLineUpTo(source, limits.lineBytes + 3);
        if (read.isEmpty())
            break;
        total += read.size();
        QByteArrayView raw(read);
        if (raw.endsWith('\n'))
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (total > limits.fileBytes)
            return {grid, tooLargeReason(limits.fileBytes)};
        if (raw.size() > limits.lineBytes) {
            return {grid, FileReason{.kind = FileReason::Kind::LineTooLong, .limit = limits.lineBytes, .line = number}};
        }
        lines[number - 1] = cellText(fromWindows1253(raw));
    }
    if (const auto *file = qobject_cast<const QFileDevice *>(&source); file && file->error() != QFileDevice::NoError)
        return {grid, unreadableReason(file->errorString())};

    CalculatorGrid restored = grid;
    int next = 1; // line 1 is the header, never read
    forEachSavedLine([&](SavedLine kind, int row) {
        const QString &line = lines[next++];
        if (kind == SavedLine::Tick) {
            if (const std::optional<bool> tick = readTick(line))
                restored.fixedReturnBoxes[row] = *tick;
            return;
        }
        if (line.isEmpty())
            return;
        textCell(restored, kind, row) = line;
        if (kind == SavedLine::Profit)
            restored.profitCellColours[row] = profitColourOf(line);
    });
    return {restored, std::nullopt};
}

} // namespace quorvane
