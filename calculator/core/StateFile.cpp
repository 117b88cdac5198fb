// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/StateFile.h"

#include "calculator/core/NumberText.h"
#include "ui/UiTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<QString> notRegularFileReason(const QString &path)
{
    struct stat target { };
    if (::stat(QFile::encodeName(path).constData(), &target) != 0 || S_ISREG(target.st_mode))
        return std::nullopt;
    FileKind kind = FileKind::Special;
    if (S_ISDIR(target.st_mode))
        kind = FileKind::Folder;
    else if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode))
        kind = FileKind::Device;
    else if (S_ISFIFO(target.st_mode))
        kind = FileKind::Fifo;
    else if (S_ISSOCK(target.st_mode))
        kind = FileKind::Socket;
    const QFileInfo link(path);
    if (link.isSymLink())
        return LinkToNotRegularFile(link.canonicalFilePath(), kind);
    return NotRegularFile(kind);
}

bool makePrivateFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    qsizetype end = 0;
    while (end >= 0) {
        end = absolute.indexOf(u'/', end + 1);
        const QByteArray part = QFile::encodeName(end < 0 ? absolute : absolute.left(end));
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat made { };
    return ::stat(QFile::encodeName(absolute).constData(), &made) == 0 && S_ISDIR(made.st_mode);
}

QString asFolderPath(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString programFolderPath()
{
    // On Linux this is the folder of /proc/self/exe, so a symbolic link to
    // the program still saves beside the program itself.
    return asFolderPath(QCoreApplication::applicationDirPath());
}

QString stateFilePath(const QString &programFolder)
{
    return asFolderPath(programFolder) + QStringLiteral("xKelt9.txt");
}

QStringList installedProgramFolders()
{
    return {QStringLiteral("/usr/bin"), QStringLiteral(QUORVANE_INSTALLED_BINDIR)};
}

StateLocation stateLocation(const QString &programFolder, const QStringList &installedFolders)
{
    const QString besideProgram = stateFilePath(programFolder);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString inDataFolder = dataFolder.isEmpty() ? QString() : stateFilePath(dataFolder);
    const QByteArray folderName = QFile::encodeName(programFolder);

    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    const bool installed = std::any_of(installedFolders.begin(), installedFolders.end(), [&](const QString &bin) {
        const QString canonical = QFileInfo(bin).canonicalFilePath();
        return !canonical.isEmpty() && canonical == folder;
    });
    // Root may write /usr/bin, and a folder of another user may be open to
    // all: neither makes the grid there the user's own.
    const bool mayWrite = ::faccessat(AT_FDCWD, folderName.constData(), W_OK, AT_EACCESS) == 0;
    struct stat folderInfo { };
    const bool ownsFolder = ::stat(folderName.constData(), &folderInfo) == 0 && folderInfo.st_uid == ::geteuid();
    const std::optional<QString> untrustedLink = untrustedLinkReason(besideProgram);
    // A folder, a fifo or a device under the grid's name is neither read nor
    // replaced: the grid is kept in the data folder instead.
    const std::optional<QString> notRegular = untrustedLink ? std::nullopt : notRegularFileReason(besideProgram);
    const bool besideIsOwn = !installed && ownsFolder && mayWrite;

    if (besideIsOwn && !untrustedLink && !notRegular)
        return {besideProgram, besideProgram, false, std::nullopt};

    StateLocation location{inDataFolder, inDataFolder, true, std::nullopt};
    if (untrustedLink || (besideIsOwn && notRegular)) {
        location.notice
            = FileNotReadKeptElsewhere(besideProgram, untrustedLink ? *untrustedLink : *notRegular, inDataFolder);
        return location;
    }
    const QFileInfo ownGrid(inDataFolder);
    if (!mayWrite && !ownGrid.exists() && !ownGrid.isSymLink() && QFileInfo(besideProgram).isFile())
        location.readPath = besideProgram;
    return location;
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
        return {grid, FileTooLarge(limits.fileBytes)};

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
            return {grid, FileTooLarge(limits.fileBytes)};
        if (raw.size() > limits.lineBytes) {
            return {grid, LineTooLong(number, limits.lineBytes)};
        }
        lines[number - 1] = cellText(fromWindows1253(raw));
    }
    if (const auto *file = qobject_cast<const QFileDevice *>(&source); file && file->error() != QFileDevice::NoError)
        return {grid, FileUnreadable(file->errorString())};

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

std::optional<QString> untrustedLinkReason(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link { };
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid == ::geteuid())
        return std::nullopt;
    struct stat folder { };
    const QByteArray folderName = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) == 0 && folder.st_uid == link.st_uid)
        return std::nullopt;
    return OtherUsersLink(link.st_uid);
}

StateFileReading readStateFileChecked(const QString &path, const CalculatorGrid &grid)
{
    if (const std::optional<QString> reason = untrustedLinkReason(path))
        return {grid, reason};
    // A file that is no link is opened as no link, so one put in its place
    // since the look above is not followed; nor does a fifo block the start.
    const QByteArray name = QFile::encodeName(path);
    struct stat entry { };
    if (::lstat(name.constData(), &entry) != 0)
        return {grid, std::nullopt};
    // A folder, a device or a fifo of that name is refused unopened: opening
    // a device may act on it, and a save does not replace any of them.
    if (const std::optional<QString> reason = notRegularFileReason(path))
        return {grid, reason};
    const int noFollow = S_ISLNK(entry.st_mode) ? 0 : O_NOFOLLOW;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noFollow);
    if (descriptor < 0) {
        const int error = errno;
        // Gone, or a link to nothing: no file, as at a first start.
        if (error == ENOENT)
            return {grid, std::nullopt};
        return {grid, FileUnreadable(qt_error_string(error))};
    }
    QFile file;
    struct stat target { };
    // Only a plain file is read (one put in place since the look above
    // included): a folder, a device or a pipe would fail or block the start.
    if (::fstat(descriptor, &target) != 0 || !S_ISREG(target.st_mode)) {
        ::close(descriptor);
        return {grid, notRegularFileReason(path).value_or(FileUnreadable(qt_error_string(EINVAL)))};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {grid, FileUnreadable(file.errorString())};
    }
    return readStateFromChecked(file, grid);
}

std::optional<QString> writeStateFile(const QString &path, const CalculatorGrid &grid)
{
    if (path.isEmpty()) {
        return GridNotSavedNoDataFolder();
    }
    if (const std::optional<QString> reason = untrustedLinkReason(path))
        return FileNotSaved(path, *reason);
    if (const std::optional<QString> reason = notRegularFileReason(path))
        return FileNotSaved(path, *reason);
    const QByteArray content = encodeStateFile(grid);

    // The new contents go into a temporary file beside the old one, which is
    // renamed over it only when every byte is on disk. Unbuffered, so that a
    // failing byte (full disk, file-size limit) is seen here and not lost in
    // a final flush that would still let the rename happen. A new grid is
    // the user's alone; an existing file keeps its mode (which the temporary
    // file copies).
    struct stat existing { };
    const bool isNew = ::lstat(QFile::encodeName(path).constData(), &existing) != 0 && errno == ENOENT;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileNotSaved(path, file.errorString());
    if (isNew && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return FileNotSaved(path, reason);
    }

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
        return FileNotSaved(path, reason);
    }
    if (!file.commit())
        return FileNotSaved(path, file.errorString());
    return std::nullopt;
}

} // namespace quorvane
