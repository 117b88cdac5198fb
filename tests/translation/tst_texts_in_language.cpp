// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the language the desktop chooses, as its start
// installs them: under Greek settings every window and message reads exactly
// as without any translation; under any other, no window, title, tooltip,
// name for screen readers, menu or message holds a Greek letter. The grid's
// own labels are the user's and hold none here.

#include "calculator/GridCell.h"
#include "calculator/LedgerWindow.h"
#include "calculator/ProgramLanguage.h"
#include "calculator/StandardTexts.h"
#include "help/HelpWindow.h"
#include "tests/ledger/LedgerSamples.h"
#include "tests/window/WindowFixture.h"
#include "ui/UiTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

using namespace quorvane;

namespace {

bool holdsGreek(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x0370 && u <= 0x03FF) || (u >= 0x1F00 && u <= 0x1FFF))
            return true;
    }
    return false;
}

// "where: text" for every text a widget shows or says.
void addTexts(QStringList &texts, const QWidget *widget)
{
    const QString where = widget->window()->objectName() + u'/' + widget->objectName() + u' '
        + QString::fromLatin1(widget->metaObject()->className());
    const auto add = [&](const char *what, const QString &text) {
        if (!text.isEmpty())
            texts << where + u' ' + QLatin1String(what) + QStringLiteral(": ") + text;
    };
    if (widget->isWindow())
        add("title", widget->windowTitle());
    add("tooltip", widget->toolTip());
    add("name", widget->accessibleName());
    add("description", widget->accessibleDescription());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        add("text", label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        add("text", button->text());
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        add("text", edit->text());
        add("placeholder", edit->placeholderText());
    }
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < box->count(); ++i)
            add("item", box->itemText(i));
    }
    // A table's headings and cells (its header views show the same model).
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget);
        view && view->model() && !qobject_cast<const QHeaderView *>(widget)) {
        const QAbstractItemModel *model = view->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            add("heading", model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                add("cell", model->index(r, c).data().toString());
        }
    }
    if (const auto *view = qobject_cast<const QChartView *>(widget); view && view->chart()) {
        const QChart *chart = view->chart();
        add("chart", chart->title());
        for (const QAbstractSeries *series : chart->series()) {
            add("series", series->name());
            if (const auto *bars = qobject_cast<const QBarSeries *>(series))
                for (const QBarSet *set : bars->barSets())
                    add("bars", set->label());
        }
        for (const QAbstractAxis *axis : chart->axes())
            add("axis", axis->titleText());
    }
}

void addWindowTexts(QStringList &texts, const QWidget *window)
{
    addTexts(texts, window);
    for (const QWidget *widget : window->findChildren<QWidget *>())
        addTexts(texts, widget);
}

// Every message the program may show, with sample values.
QStringList messages()
{
    const QString path = QStringLiteral("/tmp/x/xKelt9.txt");
    const QString why = QStringLiteral("No space left on device");
    QStringList texts = {
        ErrorTitle(),
        ClearTitle(),
        promptA(),
        promptB(),
        DecimalMarkNote(QStringLiteral(",")),
        promptNoResult(),
        promptClear(),
        OnTopNotOfferedNote(),
        CellCutNote(32767),
        PasteLeftOutNote(1, 0),
        PasteLeftOutNote(3, 1),
        PasteLeftOutNote(0, 2),
        BookPercentLine(QString()),
        BookPercentLine(QStringLiteral("95")),
        EveryOutcomeWins(),
        StepAmountRefused(),
        NotExchangeFile(3),
        FileNotSaved(path, why),
        GridNotSavedNoDataFolder(),
        FileNotSavedOldKept(path),
        FileNotRead(path, why),
        FileNotReadMovedAside(path, FileTooLarge(10), path + QStringLiteral(".damaged")),
        FileNotReadLeftInPlace(path, LineTooLong(2, 32767)),
        FileNotReadKeptElsewhere(path, OtherUsersLink(1001), path),
        UserFolderNotOwn(QStringLiteral("/tmp/x"), 1001, QStringLiteral("/home/u")),
        SettingsNotReadMovedAside(path, FileUnreadable(why), path),
        SettingsNotReadLeftInPlace(path, why),
        SettingsNotSaved(path, why),
        NoDisplayLine(QString()),
        NoDisplayArgumentLine(QStringLiteral(":9")),
        NoWaylandDisplayLine(QStringLiteral("wayland-0")),
        UnknownPlatformLine(QStringLiteral("bogus"), QStringLiteral("-platform bogus"), QString()),
        GainInWords(),
        LossInWords(),
        LedgerNotOpened(path, why),
        LedgerMovedAside(path, why, path + QStringLiteral(".damaged")),
        LedgerLaterLayout(3),
        LedgerOpen(),
        LedgerVoid(),
        LedgerNoneWins(),
        LedgerExported(2, path),
        LedgerImported(2),
        LedgerImportRefused(QStringLiteral("3, 4")),
        LedgerFileFailed(path, why),
        LedgerCsvFilter(),
        LedgerNotWritten(why),
        LedgerNothingToRecord(),
    };
    for (const char *mode :
         {"alternative", "dutch", "tolvan", "lay-liability", "lay-stake", "exchange-dutch", "back-lay"})
        texts << LedgerModeName(QLatin1String(mode));
    for (FileKind kind : {FileKind::Special, FileKind::Folder, FileKind::Device, FileKind::Fifo, FileKind::Socket})
        texts << NotRegularFile(kind) << LinkToNotRegularFile(path, kind);
    for (int problem = 1; problem <= 6; ++problem)
        texts << ExchangeProblemNote(problem, QStringLiteral("x"));
    for (const QString &line : AboutCredits())
        texts << line;
    return texts;
}

// The texts of every window of the program, opened one after the other,
// of the cells' context menu, and of every message.
QStringList everyText()
{
    QStringList texts;
    WindowUnderTest window;
    MainWindow &form = *window.form;
    form.show();
    addWindowTexts(texts, &form);

    GridCell *cell = form.oddsCells[0];
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), cell->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(cell, &menuEvent);
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        for (const QAction *action : menu->actions())
            texts << QStringLiteral("menu: ") + action->text();
        menu->close();
    } else {
        texts << QStringLiteral("no context menu");
    }

    for (void (MainWindow::*open)() :
         {&MainWindow::toggleAnalysis, &MainWindow::toggleExchange, &MainWindow::openAbout, &MainWindow::openHelp}) {
        (form.*open)();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &form && top->isVisible() && !qobject_cast<QMenu *>(top))
                addWindowTexts(texts, top);
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &form)
                top->hide();
        }
        form.show();
    }

    // The ledger's window with a bet recorded and settled, so that its table,
    // charts and totals have figures, in a book of its own.
    {
        QTemporaryDir folder;
        LedgerWindow ledger(LedgerStore::open(folder.filePath(QStringLiteral("ledger.sqlite"))).store);
        LedgerBet bet = testing::dutchBet();
        bet.settlement = {SettlementKind::RowWins, 1};
        ledger.record(bet);
        ledger.show();
        addWindowTexts(texts, &ledger);
        if (ledger.shown().size() != 1)
            texts << QStringLiteral("ledger bets shown: %1").arg(ledger.shown().size());
    }

    // The boxes as the presses ask for them: the input error, then Clear.
    window.boxes.expect(MessageAnswer::Ok);
    form.findChild<QPushButton *>(QStringLiteral("alternativeButton"))->click();
    window.boxes.expect(MessageAnswer::Cancel);
    form.findChild<QPushButton *>(QStringLiteral("clearButton"))->click();
    for (const ScriptedMessageBoxes::Shown &shown : window.boxes.shown)
        texts << QStringLiteral("box: ") + shown.request.title << QStringLiteral("box: ") + shown.request.prompt;
    if (window.boxes.shown.size() != 2)
        texts << QStringLiteral("boxes shown: %1").arg(window.boxes.shown.size());

    for (const QString &message : messages())
        texts << QStringLiteral("message: ") + message;
    return texts;
}

} // namespace

class TestTextsInLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLookOnce(); }

    void everyTextInTheChosenLanguage()
    {
        // As the program was before it carried a translation of its own:
        // Qt's texts in the desktop's language, the program's in Greek, the
        // texts that count things in the Greek forms of their numbers (the
        // Greek list translates nothing else: translations_finished.sh).
        QStringList own;
        {
            const auto standardTexts = installStandardTexts();
            const auto countedForms = installProgramTexts(QLocale(QLocale::Greek));
            own = everyText();
        }
        const QLocale::Language language = textLanguage();
        const auto translators = installTexts(language);
        const QStringList shown = everyText();
        QVERIFY(!shown.contains(QStringLiteral("no context menu")));
        if (language == QLocale::Greek) {
            QCOMPARE(shown, own);
            return;
        }
        QCOMPARE(language, QLocale::English);
        QStringList greek;
        for (const QString &text : shown) {
            if (holdsGreek(text))
                greek << text;
        }
        QVERIFY2(greek.isEmpty(), qPrintable(greek.join(u'\n')));
        QCOMPARE(shown.size(), own.size());
    }

    // The Help window's pictures are drawn in the language of the texts too:
    // the English pages under any desktop but a Greek one.
    void helpPagesInTheChosenLanguage()
    {
        const QLocale::Language language = textLanguage();
        const auto translators = installTexts(language);
        WindowUnderTest window;
        window.form->show();
        window.form->openHelp();
        HelpWindow *help = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<HelpWindow *>(top); shown && shown->isVisible())
                help = shown;
        }
        QVERIFY(help);
        const QString code = language == QLocale::Greek ? QStringLiteral("el") : QStringLiteral("en");
        for (int page = 1; page <= 6; ++page) {
            const QString path = QStringLiteral(":/help/%1/page%2.png").arg(code).arg(page);
            QCOMPARE(HelpWindow::pagePath(page), path);
            // Shown scaled to the test's small screen.
            const QImage shown = help->images()[page - 1]->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage picture = QPixmap(path)
                                       .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .toImage()
                                       .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, picture);
        }
        help->close();
    }
};

QTEST_MAIN(TestTextsInLanguage)
#include "tst_texts_in_language.moc"
