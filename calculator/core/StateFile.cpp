#include "StateFile.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <array>
#include <sys/stat.h>

namespace quorvane {

namespace {

constexpr const char *CodePage = "windows-1253";
const QString Header = QStringLiteral("Στοιχεια Quorvane");
const QString LineEnd = QStringLiteral("\r\n");

// A cell is one line: whatever follows a line break would shift every later
// line of the file, so it is dropped, as a single-line box drops it on paste.
QString singleLine(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return text.left(i);
    }
    return text;
}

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

void restoreText(QString &cell, const QString &line)
{
    if (!line.isEmpty())
        cell = line;
}

QString failureMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Το αρχείο %1 δεν αποθηκεύτηκε: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Why the file at `path` (or what its link points to) must not be replaced:
// anything but a regular file (a device, a fifo, a socket, a folder) would
// be swapped for a regular file by the save. Nothing when there is no file
// yet or it is a regular one.
std::optional<QString> notRegularFileReason(const QString &path)
{
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0 || S_ISREG(target.st_mode))
        return std::nullopt;
    QString kind = QStringLiteral("ειδικό αρχείο");
    if (S_ISDIR(target.st_mode))
        kind = QStringLiteral("φάκελος");
    else if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        kind = QStringLiteral("συσκευή");
    else if (S_ISFIFO(target.st_mode))
        kind = QStringLiteral("σωλήνωση (fifo)");
    else if (S_ISSOCK(target.st_mode))
        kind = QStringLiteral("υποδοχή (socket)");
    const QFileInfo link(path);
    if (link.isSymLink()) {
        return QStringLiteral("οδηγεί στο %1, που δεν είναι κανονικό αρχείο αλλά %2")
            .arg(QDir::toNativeSeparators(link.canonicalFilePath()), kind);
    }
    return QStringLiteral("δεν είναι κανονικό αρχείο αλλά %1").arg(kind);
}

// One line with its line end, but at most `maxBytes` bytes of it. Read in
// pieces, so memory follows what the file holds, not the bound.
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

} // namespace

QString programFolderPath()
{
    // On Linux this is the folder of /proc/self/exe, so a symbolic link to
    // the program still saves beside the program itself.
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString stateFilePath(const QString &programFolder)
{
    QString path = programFolder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QStringLiteral("xKelt9.txt");
}

StateLocation stateLocation(const QString &programFolder)
{
    const QString besideProgram = stateFilePath(programFolder);
    const QFileInfo folder(programFolder);
    const QFileInfo grid(besideProgram);
    if (folder.isWritable() || grid.exists() || grid.isSymLink())
        return {besideProgram, false};
    return {stateFilePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), true};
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
    // Undefined bytes come back as whatever the converter makes of them; its
    // error flag is deliberately ignored, so no line is ever dropped for it.
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

QByteArray encodeStateFile(const CalculatorGrid &grid)
{
    QString content;
    const auto line = [&content](const QString &text) {
        content += singleLine(text);
        content += LineEnd;
    };
    line(Header);
    for (int i = 0; i < RowCount; ++i) {
        line(grid.Text1[i]);
        line(grid.Text3[i]);
        line(grid.Text4[i]);
        line(grid.Text6[i]);
        line(grid.Text7[i]);
        line(grid.Text8[i]);
        line(grid.Check1[i] ? QStringLiteral(" 1 ") : QStringLiteral(" 0 "));
    }
    line(grid.Text5);
    line(grid.Text2);
    return toWindows1253(content);
}

CalculatorGrid readStateFrom(QIODevice &source, const CalculatorGrid &grid, const StateFileLimits &limits)
{
    // A damaged file must not hold up the start or exhaust memory: its size
    // is known before anything is read, and no line is read past its bound.
    if (!source.isSequential() && source.size() > limits.fileBytes)
        return grid;

    // A line ends at LF; a CR before it belongs to the line end, so files
    // with CR LF and with LF alone read alike. A line that cannot be read
    // counts as empty.
    std::array<QString, StateFileLineCount> lines;
    qint64 total = 0;
    for (QString &line : lines) {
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
        if (raw.size() > limits.lineBytes || total > limits.fileBytes)
            return grid;
        line = singleLine(fromWindows1253(raw));
    }

    CalculatorGrid restored = grid;
    int next = 1; // line 1 is the header, never read
    for (int i = 0; i < RowCount; ++i) {
        restoreText(restored.Text1[i], lines[next++]);
        restoreText(restored.Text3[i], lines[next++]);
        restoreText(restored.Text4[i], lines[next++]);
        restoreText(restored.Text6[i], lines[next++]);
        const QString &profit = lines[next++];
        if (!profit.isEmpty()) {
            restored.Text7[i] = profit;
            restored.Text7Colour[i] = profitColourOf(profit);
        }
        restoreText(restored.Text8[i], lines[next++]);
        if (const std::optional<bool> tick = readTick(lines[next++]))
            restored.Check1[i] = *tick;
    }
    restoreText(restored.Text5, lines[next++]);
    restoreText(restored.Text2, lines[next++]);
    return restored;
}

CalculatorGrid readStateFile(const QString &path, const CalculatorGrid &grid)
{
    // Only a plain file is read: a folder, a device or a pipe of that name
    // would fail or block the start.
    if (!QFileInfo(path).isFile())
        return grid;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return grid;
    return readStateFrom(file, grid);
}

std::optional<QString> writeStateFile(const QString &path, const CalculatorGrid &grid)
{
    if (const std::optional<QString> reason = notRegularFileReason(path))
        return failureMessage(path, *reason);
    const QByteArray content = encodeStateFile(grid);

    // The new contents go into a temporary file beside the old one, which is
    // renamed over it only when every byte is on disk. Unbuffered, so that a
    // failing byte (full disk, file-size limit) is seen here and not lost in
    // a final flush that would still let the rename happen.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureMessage(path, file.errorString());

    qsizetype written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            break;
        written += qsizetype(n);
    }
    if (written < content.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file; the old file stays
        return failureMessage(path, reason);
    }
    if (!file.commit())
        return failureMessage(path, file.errorString());
    return std::nullopt;
}

} // namespace quorvane
