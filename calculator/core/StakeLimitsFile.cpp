// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/StakeLimitsFile.h"

#include "calculator/core/SavedGrid.h"
#include "calculator/core/SavedGridFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quorvane {

namespace {

// The first line must equal this text byte for byte; otherwise the whole file is refused as
// NotOurFormat.
const QByteArray FormatLine = QByteArrayLiteral("Quorvane limits 1");

// The texts of a row's limits, in the file's order of keys.
struct Field {
    const char *key;
    std::array<QString, RowCount> StakeLimits::*texts;
};
// Keys are written in this order for each row, and reading matches the part after the dot against
// these names.
const Field Fields[] = {
    {"minimum", &StakeLimits::minimum},
    {"maximum", &StakeLimits::maximum},
    {"locked", &StakeLimits::locked},
};

// Takes keys of the form "rowN.name", with N from 1 to RowCount: "row3.maximum" gives the text "3"
// and sets maximum[2]. An unknown name, "row0", "row9" or a key without a dot is ignored.
void take(StakeLimits &limits, const QString &key, const QString &value)
{
    if (!key.startsWith(u"row"))
        return;
    const qsizetype dot = key.indexOf(u'.');
    bool isNumber = false;
    // Without a dot, isNumber stays false, so the key is dropped.
    const int number = dot < 0 ? 0 : QStringView(key).mid(3, dot - 3).toInt(&isNumber);
    if (!isNumber || number < 1 || number > RowCount)
        return;
    const QStringView name = QStringView(key).mid(dot + 1);
    for (const Field &field : Fields) {
        if (name == QLatin1String(field.key))
            (limits.*field.texts)[std::size_t(number - 1)] = value;
    }
}

StakeLimitsReading refusedAs(StakeLimitsRefusal refusal, int line = 0, qint64 limit = 0)
{
    StakeLimitsReading reading;
    reading.refusal = refusal;
    reading.line = line;
    reading.limit = limit;
    return reading;
}

StakeLimitsWriteProblem problemOf(StakeLimitsWriteFailure kind, const QString &reason = QString(), unsigned uid = 0)
{
    return {kind, reason, uid};
}

} // namespace

QString stakeLimitsFilePath(const StateLocation &gridLocation)
{
    // An empty result means there is no place for limits, which writing reports as NoPlace.
    if (gridLocation.filePath.isEmpty())
        return QString();
    return asFolderPath(QFileInfo(gridLocation.filePath).path()) + QStringLiteral("limits.txt");
}

QByteArray encodeStakeLimits(const StakeLimits &limits)
{
    // Only non-empty texts are written, as UTF-8 with LF line ends, each passed through cellText
    // just as reading passes them, so a written file reads back to the same limits.
    QByteArray out = FormatLine + '\n';
    for (int i = 0; i < RowCount; ++i) {
        for (const Field &field : Fields) {
            const QString &text = (limits.*field.texts)[std::size_t(i)];
            if (!text.isEmpty())
                out += "row" + QByteArray::number(i + 1) + '.' + field.key + '=' + cellText(text).toUtf8() + '\n';
        }
    }
    return out;
}

StakeLimitsReading readStakeLimitsFrom(QIODevice &source, const StakeLimitsFileBounds &bounds)
{
    // Its size is known before anything is read, and no line is read past
    // its bound, so a damaged file neither holds up the start nor fills memory.
    if (!source.isSequential() && source.size() > bounds.fileBytes)
        return refusedAs(StakeLimitsRefusal::TooLarge, 0, bounds.fileBytes);
    qint64 total = 0;
    StakeLimitsReading reading;
    for (int number = 1; !source.atEnd(); ++number) {
        // The extra two bytes leave room for CR LF. A longer line comes back cut off without its
        // line end and is refused by the length check.
        QByteArray line = readLineUpTo(source, bounds.lineBytes + 2);
        // Even an empty line in the file arrives as at least its line end, so an empty read means
        // there is nothing left.
        if (line.isEmpty())
            break;
        total += line.size();
        if (total > bounds.fileBytes)
            return refusedAs(StakeLimitsRefusal::TooLarge, 0, bounds.fileBytes);
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > bounds.lineBytes)
            return refusedAs(StakeLimitsRefusal::LineTooLong, number, bounds.lineBytes);
        // A new decoder for each line, so invalid UTF-8 in any line refuses the whole file.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(line);
        if (utf8.hasError() || (number == 1 && line != FormatLine))
            return refusedAs(StakeLimitsRefusal::NotOurFormat, number);
        if (number == 1)
            continue;
        // A line without "=" or starting with it is skipped. The value is everything after the
        // first "=", so it may itself contain "=".
        const qsizetype equals = text.indexOf(u'=');
        if (equals > 0)
            take(reading.limits, text.left(equals), cellText(text.mid(equals + 1)));
    }
    // readLineUpTo simply returns less on a failed read, so the device's error is checked after
    // the loop, and what was read so far is discarded.
    if (const auto *file = qobject_cast<const QFileDevice *>(&source); file && file->error() != QFileDevice::NoError) {
        StakeLimitsReading failed = refusedAs(StakeLimitsRefusal::Unreadable);
        failed.reason = file->errorString();
        return failed;
    }
    return reading;
}

StakeLimitsReading readStakeLimitsFile(const QString &path)
{
    QFile file;
    const KeptFileOpening opening = openKeptFile(path, file);
    switch (opening.result) {
    case KeptFileOpening::Result::Absent:
        // A missing file is no refusal: empty limits.
        return {};
    case KeptFileOpening::Result::UntrustedLink: {
        StakeLimitsReading refused = refusedAs(StakeLimitsRefusal::UntrustedLink);
        refused.uid = opening.uid;
        return refused;
    }
    case KeptFileOpening::Result::Unreadable: {
        StakeLimitsReading refused = refusedAs(StakeLimitsRefusal::Unreadable);
        refused.reason = opening.reason;
        return refused;
    }
    case KeptFileOpening::Result::Open:
        break;
    }
    return readStakeLimitsFrom(file);
}

std::optional<StakeLimitsWriteProblem> writeStakeLimitsFile(const QString &path, const StakeLimits &limits)
{
    // Without a grid file path there is nowhere to write.
    if (path.isEmpty())
        return problemOf(StakeLimitsWriteFailure::NoPlace);
    if (const std::optional<KeptFileBlock> block = keptFileWriteBlock(path)) {
        return block->kind == KeptFileBlock::Kind::UntrustedLink
            ? problemOf(StakeLimitsWriteFailure::UntrustedLink, QString(), block->uid)
            : problemOf(StakeLimitsWriteFailure::NotRegularFile);
    }
    // The file is the user's alone, whatever mode an old one had.
    if (const std::optional<QString> failure = writeAtomically(path, encodeStakeLimits(limits), false))
        return problemOf(StakeLimitsWriteFailure::System, *failure);
    return std::nullopt;
}

} // namespace quorvane
