// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CoreWords.h"

#include "ui/UiTexts.h"

namespace quorvane {

// Each kind picks its own wording and fills in the fields that kind carries. System, and any kind
// the switch does not list, skips to the end and returns the reason's own system text unchanged.
QString inWords(const FileReason &reason)
{
    switch (reason.kind) {
    case FileReason::Kind::System:
        break;
    case FileReason::Kind::Unreadable:
        return FileUnreadable(reason.system);
    case FileReason::Kind::TooLarge:
        return FileTooLarge(reason.limit);
    case FileReason::Kind::LineTooLong:
        return LineTooLong(reason.line, reason.limit);
    case FileReason::Kind::UntrustedLink:
        return OtherUsersLink(reason.uid);
    case FileReason::Kind::NotRegularFile:
        return NotRegularFile(reason.fileKind);
    case FileReason::Kind::LinkToNotRegularFile:
        return LinkToNotRegularFile(reason.target, reason.fileKind);
    }
    return reason.system;
}

// NotSaved breaks out to the closing FileNotSaved call. Most other kinds nest the reason's words
// from the overload above. FolderNotOwn instead passes the reason's uid as the folder's owner and
// movedTo as the folder used in its place.
QString inWords(const FileProblem &problem)
{
    const QString &path = problem.path;
    switch (problem.kind) {
    case FileProblem::Kind::NotSaved:
        break;
    case FileProblem::Kind::NotSavedNoDataFolder:
        return GridNotSavedNoDataFolder();
    case FileProblem::Kind::NotSavedOldKept:
        return FileNotSavedOldKept(path);
    case FileProblem::Kind::NotRead:
        return FileNotRead(path, inWords(problem.reason));
    case FileProblem::Kind::NotReadMovedAside:
        return FileNotReadMovedAside(path, inWords(problem.reason), problem.movedTo);
    case FileProblem::Kind::NotReadLeftInPlace:
        return FileNotReadLeftInPlace(path, inWords(problem.reason));
    case FileProblem::Kind::NotReadKeptElsewhere:
        return FileNotReadKeptElsewhere(path, inWords(problem.reason), problem.movedTo);
    case FileProblem::Kind::SettingsNotReadMovedAside:
        return SettingsNotReadMovedAside(path, inWords(problem.reason), problem.movedTo);
    case FileProblem::Kind::SettingsNotReadLeftInPlace:
        return SettingsNotReadLeftInPlace(path, inWords(problem.reason));
    case FileProblem::Kind::SettingsNotSaved:
        return SettingsNotSaved(path, inWords(problem.reason));
    case FileProblem::Kind::FolderNotOwn:
        return UserFolderNotOwn(path, problem.reason.uid, problem.movedTo);
    }
    return FileNotSaved(path, inWords(problem.reason));
}

// Keeps the problems' order, one text per problem; an empty list gives an empty list.
QStringList inWords(const QList<FileProblem> &problems)
{
    QStringList words;
    for (const FileProblem &problem : problems)
        words.append(inWords(problem));
    return words;
}

// Fills an array indexed by each TableHeading's value with the same translated words the windows
// show, so the copied table follows the shown language. RealReturn borrows the analysis window's
// column 2 heading, and Capital and Unspent its totals 1 and 2.
TableHeadings tableHeadings()
{
    TableHeadings headings;
    const auto put = [&headings](TableHeading id, const QString &words) { headings[std::size_t(id)] = words; };
    put(TableHeading::Label, LabelHeading());
    put(TableHeading::Odds, OddsHeading());
    put(TableHeading::WantedReturn, WantedReturnHeading());
    put(TableHeading::Commission, CommissionHeading());
    put(TableHeading::Stake, StakeHeading());
    put(TableHeading::Profit, ProfitHeading());
    put(TableHeading::RequiredCapital, RequiredCapitalHeading());
    put(TableHeading::BookPercent, BookPercentHeading());
    put(TableHeading::StakeStep, StakeStepHeading());
    put(TableHeading::RealReturn, AnalysisColumnHeading(2));
    put(TableHeading::FixedReturn, FixedReturnHeading());
    put(TableHeading::Capital, AnalysisTotalCaption(1));
    put(TableHeading::Unspent, AnalysisTotalCaption(2));
    return headings;
}

// The loop writes by position, so slot i takes the i-th untranslated Greek heading, slots 0 to 5
// for the six column headings. Every later slot keeps its translated words from tableHeadings.
TableHeadings sourceTableHeadings()
{
    TableHeadings headings = tableHeadings();
    const QStringList columns = SourceColumnHeadings();
    for (qsizetype i = 0; i < columns.size(); ++i)
        headings[std::size_t(i)] = columns[i];
    return headings;
}

} // namespace quorvane
