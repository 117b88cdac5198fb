// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/core/ExchangeFile.h"

#include "calculator/core/SavedGrid.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quorvane {

namespace {

// Every file written starts with this line, and a file is read only when its first line, without
// its CR or LF, equals it byte for byte.
const QByteArray FormatLine = QByteArrayLiteral("Quorvane exchange 1");

// Pairs the word a file stores with the integer value of an enum, so the file never depends on the
// enums' numbering.
struct Named {
    const char *name;
    int value;
};
const Named Modes[] = {
    {"lay-liability", int(ExchangeMode::LayToLiability)},
    {"lay-stake", int(ExchangeMode::LayForStake)},
    {"exchange-dutch", int(ExchangeMode::BackDutch)},
    {"back-lay", int(ExchangeMode::BackAndLay)},
};
const Named Kinds[] = {
    {"normal", int(BackBetKind::Qualifying)},
    {"free-snr", int(BackBetKind::FreeStakeNotReturned)},
    {"free-sr", int(BackBetKind::FreeStakeReturned)},
};

// A linear search; a value missing from the table falls back to the first entry's name, so a mode
// outside Modes would be written as "lay-liability".
template <std::size_t N> const char *nameOf(const Named (&names)[N], int value)
{
    for (const Named &named : names) {
        if (named.value == value)
            return named.name;
    }
    return names[0].name;
}

// The match is exact and case-sensitive; an unknown word gives nullopt, and take then leaves the
// current value as it was.
template <std::size_t N> std::optional<int> valueOf(const Named (&names)[N], const QString &name)
{
    for (const Named &named : names) {
        if (name == QLatin1String(named.name))
            return named.value;
    }
    return std::nullopt;
}

// The texts of a row, by the key that follows "rowN.".
QString *rowText(ExchangeRowInput &row, QStringView key)
{
    // Hands back a pointer into the row so that take can assign the text; "back-kind" is not a
    // text and, like any unknown key, gives nullptr.
    if (key == u"label")
        return &row.label;
    if (key == u"odds")
        return &row.odds;
    if (key == u"back-odds")
        return &row.backOdds;
    if (key == u"back-stake")
        return &row.backStake;
    return nullptr;
}

// Applies one key=value line to `input`; unknown keys and values that do not parse change nothing,
// and a later line for the same key overrides an earlier one, so a file need not list every key.
void take(ExchangeInput &input, const QString &key, const QString &value)
{
    if (key == u"mode") {
        if (const std::optional<int> mode = valueOf(Modes, value))
            input.mode = ExchangeMode(*mode);
    } else if (key == u"amount") {
        input.amount = value;
    } else if (key == u"commission") {
        input.commission = value;
    } else if (key == u"step") {
        // A step that does not parse, or the "as typed" step, is ignored, so the input keeps the
        // step it had.
        if (const std::optional<StakeStep> step = StakeStep::fromSetting(value); step && !step->isTyped())
            input.step = *step;
    } else if (key.startsWith(u"row")) {
        const qsizetype dot = key.indexOf(u'.');
        bool isNumber = false;
        // For "row3.odds" dot is 4 and mid(3, 1) is "3", giving row 3; "row.odds" leaves an empty
        // number, and a key with no dot gives isNumber false, so both are skipped.
        const int number = dot < 0 ? 0 : QStringView(key).mid(3, dot - 3).toInt(&isNumber);
        if (!isNumber || number < 1 || number > ExchangeRowCount)
            return;
        // Growing the list makes row N exist; any rows skipped over keep empty odds and so take no
        // part in a calculation.
        if (int(input.rows.size()) < number)
            input.rows.resize(std::size_t(number));
        ExchangeRowInput &row = input.rows[std::size_t(number - 1)];
        const QStringView field = QStringView(key).mid(dot + 1);
        if (QString *text = rowText(row, field)) {
            *text = value;
        } else if (field == u"back-kind") {
            if (const std::optional<int> kind = valueOf(Kinds, value))
                row.backKind = BackBetKind(*kind);
        }
    }
}

ExchangeFileReading readingOf(const ExchangeInput &input, ExchangeFileRefusal refusal = ExchangeFileRefusal::None)
{
    ExchangeFileReading reading;
    reading.input = input;
    reading.refusal = refusal;
    return reading;
}

ExchangeFileWriteFailure failureOf(ExchangeFileFailure kind, const QString &reason = QString(), unsigned uid = 0)
{
    ExchangeFileWriteFailure failure;
    failure.failure = kind;
    failure.reason = reason;
    failure.uid = uid;
    return failure;
}

} // namespace

// Starts with a step of 0.01 rather than a default StakeStep, relying on "0.01" being a setting
// text that fromSetting accepts.
ExchangeInput firstExchangeInput()
{
    ExchangeInput input;
    input.step = *StakeStep::fromSetting(QStringLiteral("0.01"));
    return input;
}

// The file sits in the grid file's folder; with no grid path the result is empty, which
// writeExchangeFile reports as NoPlace.
QString exchangeFilePath(const StateLocation &gridLocation)
{
    if (gridLocation.filePath.isEmpty())
        return QString();
    return asFolderPath(QFileInfo(gridLocation.filePath).path()) + QStringLiteral("exchange.txt");
}

QByteArray encodeExchangeFile(const ExchangeInput &input)
{
    QByteArray out = FormatLine + '\n';
    // Each value goes through cellText, so a line break inside a typed text cannot start a new key
    // line, and an over-long text is cut at CellCharacterLimit.
    const auto line
        = [&out](const QByteArray &key, const QString &value) { out += key + '=' + cellText(value).toUtf8() + '\n'; };
    line("mode", QLatin1String(nameOf(Modes, int(input.mode))));
    line("amount", input.amount);
    line("commission", input.commission);
    // A typed step is saved as 0.01, since take would not accept the typed step back.
    line("step", input.step.isTyped() ? QStringLiteral("0.01") : input.step.settingText());
    // Each kept row writes all five keys, even empty ones, so reading it back restores blanked
    // fields too.
    const int rows = qMin(int(input.rows.size()), ExchangeRowCount);
    for (int i = 0; i < rows; ++i) {
        const ExchangeRowInput &row = input.rows[std::size_t(i)];
        const QByteArray prefix = "row" + QByteArray::number(i + 1) + '.';
        line(prefix + "label", row.label);
        line(prefix + "odds", row.odds);
        line(prefix + "back-odds", row.backOdds);
        line(prefix + "back-stake", row.backStake);
        line(prefix + "back-kind", QLatin1String(nameOf(Kinds, int(row.backKind))));
    }
    return out;
}

// Lines are applied to a copy; any refusal returns the caller's input unchanged, so a file damaged
// halfway leaves nothing half-applied.
ExchangeFileReading readExchangeFrom(QIODevice &source, const ExchangeInput &input, const ExchangeFileLimits &limits)
{
    ExchangeFileReading reading = readingOf(input);
    const auto refuse = [&](ExchangeFileRefusal refusal, int line, qint64 limit) {
        ExchangeFileReading refused = readingOf(input, refusal);
        refused.line = line;
        refused.limit = limit;
        return refused;
    };
    // Its size is known before anything is read, and no line is read past
    // its bound, so a damaged file neither holds up the start nor fills memory.
    if (!source.isSequential() && source.size() > limits.fileBytes)
        return refuse(ExchangeFileRefusal::TooLarge, 0, limits.fileBytes);
    qint64 total = 0;
    ExchangeInput read = input;
    for (int number = 1; !source.atEnd(); ++number) {
        // The two extra bytes leave room for CR LF after a line of exactly lineBytes; a longer
        // line is caught once its line end is chopped.
        QByteArray line = readLineUpTo(source, limits.lineBytes + 2);
        if (line.isEmpty())
            break;
        // The running total counts line ends too, which also bounds a sequential source whose size
        // was not known in advance.
        total += line.size();
        if (total > limits.fileBytes)
            return refuse(ExchangeFileRefusal::TooLarge, 0, limits.fileBytes);
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > limits.lineBytes)
            return refuse(ExchangeFileRefusal::LineTooLong, number, limits.lineBytes);
        // A fresh decoder for each line, so one line's error is judged on that line alone; any
        // invalid UTF-8 refuses the whole file.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(line);
        if (utf8.hasError() || (number == 1 && line != FormatLine))
            return refuse(ExchangeFileRefusal::NotOurFormat, number, 0);
        if (number == 1)
            continue;
        // A line with no '=' or starting with '=' is skipped; the value keeps any further '='
        // signs.
        const qsizetype equals = text.indexOf(u'=');
        if (equals > 0)
            take(read, text.left(equals), cellText(text.mid(equals + 1)));
    }
    // An error the file reports after the loop, such as a failed read, outweighs whatever was
    // read.
    if (const auto *file = qobject_cast<const QFileDevice *>(&source); file && file->error() != QFileDevice::NoError) {
        ExchangeFileReading failed = refuse(ExchangeFileRefusal::Unreadable, 0, 0);
        failed.reason = file->errorString();
        return failed;
    }
    if (total == 0)
        return reading; // empty: as at a first start, and rewritten at the next save
    reading.input = read;
    return reading;
}

ExchangeFileReading readExchangeFile(const QString &path, const ExchangeInput &input)
{
    QFile file;
    const KeptFileOpening opening = openKeptFile(path, file);
    switch (opening.result) {
    case KeptFileOpening::Result::Absent:
        // No file yet is not a refusal: the input is used as it stands.
        return readingOf(input);
    case KeptFileOpening::Result::UntrustedLink: {
        ExchangeFileReading refused = readingOf(input, ExchangeFileRefusal::UntrustedLink);
        refused.uid = opening.uid;
        return refused;
    }
    case KeptFileOpening::Result::Unreadable: {
        ExchangeFileReading refused = readingOf(input, ExchangeFileRefusal::Unreadable);
        refused.reason = opening.reason;
        return refused;
    }
    case KeptFileOpening::Result::Open:
        break;
    }
    return readExchangeFrom(file, input);
}

std::optional<ExchangeFileWriteFailure> writeExchangeFile(const QString &path, const ExchangeInput &input)
{
    if (path.isEmpty())
        return failureOf(ExchangeFileFailure::NoPlace);
    // Refuses to write through a link or other non-regular path; only a link's refusal carries the
    // owner's uid.
    if (const std::optional<KeptFileBlock> block = keptFileWriteBlock(path)) {
        return block->kind == KeptFileBlock::Kind::UntrustedLink
            ? failureOf(ExchangeFileFailure::UntrustedLink, QString(), block->uid)
            : failureOf(ExchangeFileFailure::NotRegularFile);
    }
    // The file is the user's alone, whatever mode an old one had.
    if (const std::optional<QString> failure = writeAtomically(path, encodeExchangeFile(input), false))
        return failureOf(ExchangeFileFailure::System, *failure);
    // No failure: the file now holds the encoded input.
    return std::nullopt;
}

} // namespace quorvane
