// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user sees it: places, colours, texts, focus order
// and the held outer size.

#include "calculator/BackdropPanel.h"
#include "calculator/GridCell.h"
#include "quorvane_version.h"
#include "tests/window/WindowFixture.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>

#include <optional>

using namespace quorvane;

namespace {

// Checks the main window as it first appears and as it holds its shape: the default texts, each
// control's place given in twips and converted to pixels, which control lies in front where
// controls overlap, palette colours and rendered pixels, captions and tooltips, which cells accept
// typing, whether captions fit their boxes, the Tab cycle, and a frame size that resizing,
// maximising or minimising does not change. init builds a new WindowUnderTest for every test and
// data row without showing it. Tests that need focus, tooltips or window-manager sizes show it
// themselves. cleanup fails on any message box that was unexpected or left unanswered. control
// finds a child by object name and returns null when there is none; baseOf reads a widget's Base
// palette colour, the fill behind a cell's text.
QWidget *control(MainWindow &form, const QString &name)
{
    return form.findChild<QWidget *>(name);
}

QColor baseOf(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

// m_window holds the window under test and is rebuilt for every test.
class TestMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLookOnce(); }

    // The window stays hidden here; geometry, palette and grab checks work on a hidden window, and
    // the tests that need it call show themselves.
    void init() { m_window.emplace(); }

    void cleanup()
    {
        QCOMPARE(m_window->boxes.unexpected, 0);
        QVERIFY(m_window->boxes.allAnswered());
        m_window.reset();
    }

    // Reads the window right after construction. For every row the label is "0-0", the commission
    // "0", the other four cells are empty, the tick box is clear and the profit cell's fill is
    // white. The capital starts at "100" and the required capital is empty. oddsCells(0) is the
    // form's focus widget even though the window has not been shown.
    void firstStartShowsDefaults()
    {
        MainWindow &form = *m_window->form;
        for (int i = 0; i < RowCount; ++i) {
            QCOMPARE(form.labelCells[i]->text(), QStringLiteral("0-0"));
            QCOMPARE(form.commissionCells[i]->text(), QStringLiteral("0"));
            for (GridCell *empty :
                 {form.oddsCells[i], form.wantedReturnCells[i], form.stakeCells[i], form.profitCells[i]})
                QCOMPARE(empty->text(), QString());
            QVERIFY(!form.fixedReturnBoxes[i]->isChecked());
            QCOMPARE(baseOf(form.profitCells[i]), QColor(Qt::white));
        }
        QCOMPARE(form.capitalCell->text(), QStringLiteral("100"));
        QCOMPARE(form.requiredCapitalCell->text(), QString());
        QCOMPARE(form.focusWidget(), form.oddsCells[0]);
    }

    // Each row names a control by object name and gives its rectangle in twips. The row lambda
    // uses that name as the row title too.
    void geometryInTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char *name, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h);
        };
        row("leftArrows(0)", 240, 480, 255, 255);
        row("labelCells(0)", 480, 480, 495, 285);
        row("rightArrows(0)", 960, 480, 255, 255);
        row("oddsCells(0)", 1440, 480, 735, 285);
        row("wantedReturnCells(1)", 2400, 840, 735, 285);
        row("fixedReturnBoxes(2)", 3240, 1200, 255, 255);
        row("commissionCells(3)", 3720, 1560, 735, 285);
        row("stakeCells(4)", 4800, 1920, 735, 285);
        row("profitCells(5)", 6840, 2280, 735, 285);
        row("oddsCells(6)", 1440, 2640, 735, 285);
        row("rightArrows(7)", 960, 3000, 255, 255);
        row("profitCells(7)", 6840, 3000, 735, 285);
        row("capitalCell", 5880, 2760, 615, 285);
        row("requiredCapitalCell", 6720, 3480, 855, 285);
        row("fixedReturnsButton", 5760, 720, 855, 375);
        row("alternativeButton", 5760, 1560, 855, 495);
        row("dutchButton", 5760, 2400, 855, 255);
        row("aboutButton", 240, 3480, 735, 255);
        row("helpButton", 1080, 3480, 735, 255);
        row("clearButton", 3120, 3480, 855, 255);
        row("labelHeading", 480, 240, 615, 255);
        row("oddsHeading", 1440, 240, 735, 255);
        row("wantedReturnHeading", 2400, 80, 855, 495);
        row("commissionHeading", 3720, 240, 855, 255);
        row("stakeHeading", 4800, 75, 1095, 375);
        row("profitHeading", 6840, 80, 735, 375);
        row("requiredCapitalHeading", 4920, 3480, 1815, 255);
        row("bottomStrip", -240, 3880, 8055, 495);
        row("versionStrip", 240, 4005, 7095, 255);
        row("backdropPanels(0)", 5640, 480, 1095, 2775);
    }

    void geometryInTwips()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QWidget *w = control(*m_window->form, name);
        QVERIFY2(w, qPrintable(name));
        // Each twips value is divided by 15 and rounded. oddsCells(0) at (1440, 480, 735, 285)
        // must sit at (96, 32, 49, 19) pixels; wantedReturnHeading's top of 80 twips rounds from
        // 5.33 to 5. bottomStrip's left of -240 gives -16, so it begins left of the window's edge.
        const QRect expected(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                             qRound(twips.height() / 15.0));
        QCOMPARE(w->geometry(), expected);
    }

    // Where controls overlap, the one in front is the one a click reaches.
    void stacking_data()
    {
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("inFront");
        QTest::newRow("left arrow over its label cell") << QPoint(480, 600) << "leftArrows(0)";
        QTest::newRow("left arrow over the last label") << QPoint(480, 3100) << "leftArrows(7)";
        QTest::newRow("label cell right of the left arrow") << QPoint(495, 600) << "labelCells(0)";
        QTest::newRow("right arrow over its label cell") << QPoint(965, 600) << "rightArrows(0)";
        QTest::newRow("right arrow over the last label") << QPoint(965, 3100) << "rightArrows(7)";
        QTest::newRow("Tolvan over the panel") << QPoint(6000, 900) << "fixedReturnsButton";
        QTest::newRow("Alternative over the panel") << QPoint(6000, 1800) << "alternativeButton";
        QTest::newRow("Dutch over the panel") << QPoint(6000, 2500) << "dutchButton";
        QTest::newRow("capital over the panel") << QPoint(6000, 2900) << "capitalCell";
        QTest::newRow("panel itself") << QPoint(5700, 2000) << "backdropPanels(0)";
        QTest::newRow("return cell over its heading") << QPoint(2600, 540) << "wantedReturnCells(0)";
        QTest::newRow("version strip over the pink strip") << QPoint(300, 4100) << "versionStrip";
        QTest::newRow("pink strip at the left edge") << QPoint(100, 4100) << "bottomStrip";
    }

    void stacking()
    {
        QFETCH(QPoint, twips);
        QFETCH(QString, inFront);
        // childAt returns the topmost child at that point, so object names compare stacking order,
        // not only the rectangles.
        QWidget *hit = m_window->form->childAt(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), inFront);
    }

    // These are the colours set in each widget's palette; renderedColours checks what is actually
    // painted.
    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        const auto base = QPalette::Base;
        const auto button = QPalette::Button;
        QTest::newRow("labelCells grey") << "labelCells(5)" << base << QColor(192, 192, 192);
        QTest::newRow("oddsCells light cyan") << "oddsCells(0)" << base << QColor(128, 255, 255);
        QTest::newRow("wantedReturnCells light green") << "wantedReturnCells(7)" << base << QColor(192, 255, 192);
        QTest::newRow("commissionCells white") << "commissionCells(2)" << base << QColor(255, 255, 255);
        QTest::newRow("stakeCells pink") << "stakeCells(3)" << base << QColor(255, 192, 192);
        QTest::newRow("capitalCell white") << "capitalCell" << base << QColor(255, 255, 255);
        QTest::newRow("requiredCapitalCell green") << "requiredCapitalCell" << base << QColor(0, 255, 0);
        QTest::newRow("Tolvan cyan") << "fixedReturnsButton" << button << QColor(0, 255, 255);
        QTest::newRow("Alternative green") << "alternativeButton" << button << QColor(0, 255, 0);
        QTest::newRow("Dutch grey") << "dutchButton" << button << QColor(192, 192, 192);
        QTest::newRow("About violet") << "aboutButton" << button << QColor(255, 128, 255);
        QTest::newRow("Help dark grey") << "helpButton" << button << QColor(128, 128, 128);
        QTest::newRow("Clear red") << "clearButton" << button << QColor(255, 0, 0);
        QTest::newRow("bottom strip") << "bottomStrip" << QPalette::Window << QColor(255, 192, 192);
        QTest::newRow("version strip") << "versionStrip" << QPalette::Window << QColor(255, 192, 192);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        QWidget *w = control(*m_window->form, name);
        QVERIFY(w);
        QCOMPARE(w->palette().color(role), colour);
    }

    // What is drawn, not only what is set: the window's grey, a cell's colour,
    // the panel's blue and an arrow's dark-blue disc.
    void renderedColours_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        // The first and last points are in pixels, the others are twips converted with a small
        // inset so they fall inside the cell's fill and not on its frame.
        QTest::newRow("window background") << QPoint(300, 5) << QColor(224, 224, 224);
        QTest::newRow("odds cell") << QPoint(twipsToPixels(1440) + 4, twipsToPixels(480) + 4) << QColor(128, 255, 255);
        QTest::newRow("required capital")
            << QPoint(twipsToPixels(6720) + 4, twipsToPixels(3480) + 4) << QColor(0, 255, 0);
        QTest::newRow("pink strip") << QPoint(5, twipsToPixels(3880) + 2) << QColor(255, 192, 192);
    }

    void renderedColours()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        // grab() paints the hidden window into an image, so no window manager or screen capture is
        // involved.
        const QImage image = m_window->form->grab().toImage();
        QCOMPARE(QColor(image.pixel(pixel)), colour);
    }

    // Exact colours are not pinned down. Near the top-left and the bottom-right corners blue has
    // to beat green and green beat red, the top-left has blue over red by more than 60, and the
    // two corners differ by less than 24 in red and in blue, so the fill is close to even across
    // the panel.
    void panelShowsEvenSteelBlue()
    {
        const QImage image = m_window->form->backdropPanels[0]->grab().toImage();
        const QColor corner = image.pixelColor(1, 1);
        const QColor far = image.pixelColor(image.width() - 2, image.height() - 2);
        QVERIFY2(corner.blue() > corner.red() + 60, "steel blue");
        for (const QColor &c : {corner, far}) {
            QVERIFY(c.blue() > c.green() && c.green() > c.red());
        }
        QVERIFY(qAbs(far.red() - corner.red()) < 24 && qAbs(far.blue() - corner.blue()) < 24);
    }

    void arrowsShowTheirPictures()
    {
        const QImage left = m_window->form->leftArrows[0]->grab().toImage();
        const QImage right = m_window->form->rightArrows[0]->grab().toImage();
        // The same middle point is used on both images, so both arrows are taken to be the same
        // size.
        const QPoint middle(left.width() / 2, left.height() / 2);
        auto isDiscBlue = [](QColor c) { return c.blue() > 100 && c.red() < 40 && c.green() < 100; };
        auto isNearWhite = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
        // Across the middle: the arrow's near-white; a few pixels above it, the disc.
        QVERIFY(isNearWhite(left.pixelColor(middle)));
        // Four pixels above the middle the shaft is gone and the dark disc has to show on both
        // arrows.
        QVERIFY(isDiscBlue(left.pixelColor(middle + QPoint(0, -4))));
        QVERIFY(isDiscBlue(right.pixelColor(middle + QPoint(0, -4))));
        // The arrow heads point away from each other: just above the shaft,
        // each head's upper barb lies left of the middle on the left arrow
        // and right of it on the right one, where the other shows the disc.
        const QPoint leftBarb = middle + QPoint(-1, -1);
        const QPoint rightBarb = middle + QPoint(2, -1);
        QVERIFY(isNearWhite(left.pixelColor(leftBarb)));
        QVERIFY(isDiscBlue(left.pixelColor(rightBarb)));
        QVERIFY(isNearWhite(right.pixelColor(rightBarb)));
        QVERIFY(isDiscBlue(right.pixelColor(leftBarb)));
    }

    void captionAndIcon()
    {
        MainWindow &form = *m_window->form;
        // The whole caption is compared exactly, including the double blanks.
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}"));
        QVERIFY(!form.windowIcon().isNull());
        // The icon must give a real 16 by 16 pixmap at that size, not just be present.
        QCOMPARE(form.windowIcon().pixmap(QSize(16, 16)).size(), QSize(16, 16));
    }

    void texts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("fixedReturnsButton") << "fixedReturnsButton" << "Tolvan" << "Ειδική επιλογή Dutching Tolvan";
        QTest::newRow("alternativeButton") << "alternativeButton" << "Alternative" << "Quorvane";
        QTest::newRow("dutchButton") << "dutchButton" << "Dutch" << "Dutch για X κεφαλαιο";
        QTest::newRow("aboutButton") << "aboutButton" << "About" << "Περί";
        QTest::newRow("helpButton") << "helpButton" << "Help" << "Βοήθεια";
        QTest::newRow("clearButton") << "clearButton" << "Clear" << "Καθάρισμα ολων";
        QTest::newRow("labelHeading") << "labelHeading" << "Σημείο" << "Σκόρ, 1-Χ-2, Over, Under";
        QTest::newRow("oddsHeading") << "oddsHeading" << "Απόδοση" << "η απόδοση του σημείου";
        QTest::newRow("wantedReturnHeading") << "wantedReturnHeading" << "Ζητούμενη Επιστροφή" << "ζητούμενη επιστροφή χρημάτων";
        QTest::newRow("commissionHeading") << "commissionHeading" << "Προμήθεια" << "αν υπάρχει αλλιώς 0";
        QTest::newRow("stakeHeading") << "stakeHeading" << "Ποσον       Στοιχηματος" << "το ποσόν που θα παίξουμε";
        QTest::newRow("profitHeading") << "profitHeading" << "Κερδος    Ζημια (%)" << "καθαρό κέρδος ή ζημία";
        QTest::newRow("requiredCapitalHeading") << "requiredCapitalHeading" << "Απαιτούμενο Κεφάλαιο" << QString();
        QTest::newRow("bottomStrip") << "bottomStrip" << QString() << QString();
        // The version strip's caption is built from the build's version string, 42 blanks and a
        // closing text, so a version change needs no edit here.
        QTest::newRow("versionStrip") << "versionStrip"
                                 << QStringLiteral("ver ") + QLatin1String(build::Version) + QString(42, u' ') + QStringLiteral("Δωρεάν προσφορά του   ")
                                        + QStringLiteral("www.example.com")
                                 << QString();
        QTest::newRow("fixedReturnBoxes(4)") << "fixedReturnBoxes(4)" << QString() << "Τσεκαρισμένο = Σταθερη τιμή";
        QTest::newRow("leftArrows(2)") << "leftArrows(2)" << QString() << QString();
        QTest::newRow("rightArrows(6)") << "rightArrows(6)" << QString() << QString();
        // clang-format on
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QWidget *w = control(*m_window->form, name);
        QVERIFY(w);
        // Caption text is checked only for labels and for buttons, check boxes included; the
        // tooltip is compared for every row, an empty string meaning no tooltip.
        if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->text(), caption);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(button->text(), caption);
        QCOMPARE(w->toolTip(), tooltip);
    }

    // The user types into the inputs; the outputs take the focus but refuse
    // typing.
    void typingChangesOnlyInputCells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("typable");
        // Rows 0 and 7 are taken, the first and the last row, for each input and output column.
        for (int i : {0, 7}) {
            for (const char *name : {"labelCells", "oddsCells", "wantedReturnCells", "commissionCells"})
                QTest::addRow("%s(%d)", name, i) << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i) << true;
            for (const char *name : {"stakeCells", "profitCells"})
                QTest::addRow("%s(%d)", name, i) << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i) << false;
        }
        QTest::newRow("capitalCell") << "capitalCell" << true;
        QTest::newRow("requiredCapitalCell") << "requiredCapitalCell" << false;
    }

    // Each cell holds "7,5" and is clicked into; then End, "1x", Home and Delete are pressed. In
    // an input cell that gives "7,51x", and Delete at the start takes the 7 away, leaving ",51x";
    // the letter x is accepted as typed. An output cell must still read "7,5" and still take the
    // focus from the click.
    void typingChangesOnlyInputCells()
    {
        QFETCH(QString, name);
        QFETCH(bool, typable);
        MainWindow &form = *m_window->form;
        auto *cell = form.findChild<GridCell *>(name);
        QVERIFY(cell);
        cell->setText(QStringLiteral("7,5"));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(cell, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), cell);
        QTest::keyClick(cell, Qt::Key_End);
        QTest::keyClicks(cell, QStringLiteral("1x"));
        QTest::keyClick(cell, Qt::Key_Home);
        QTest::keyClick(cell, Qt::Key_Delete);
        QCOMPARE(cell->text(), typable ? QStringLiteral(",51x") : QStringLiteral("7,5"));
    }

    void hoverOverAlternativeShowsItsTooltip()
    {
        MainWindow &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint inside = form.alternativeButton->rect().center();
        // A ToolTip help event is sent at the button's centre in place of a real hover, and
        // QTRY_VERIFY waits for the tooltip to show.
        QHelpEvent hover(QEvent::ToolTip, inside, form.alternativeButton->mapToGlobal(inside));
        QApplication::sendEvent(form.alternativeButton, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Quorvane"));
        QToolTip::hideText();
    }

    // Every QLabel child is checked, headings and strips alike, so a label added later is held to
    // the same rules.
    void labelsTakeNoFocusAndWrapAtBlanks()
    {
        for (QLabel *label : m_window->form->findChildren<QLabel *>()) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(label->wordWrap());
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    // Every caption fits its box with the program's font; the two-line
    // headings break where their blanks are, the others keep to one line.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("labelHeading") << "labelHeading" << 1;
        QTest::newRow("oddsHeading") << "oddsHeading" << 1;
        QTest::newRow("wantedReturnHeading") << "wantedReturnHeading" << 2;
        QTest::newRow("commissionHeading") << "commissionHeading" << 1;
        QTest::newRow("stakeHeading") << "stakeHeading" << 2;
        QTest::newRow("profitHeading") << "profitHeading" << 2;
        QTest::newRow("requiredCapitalHeading") << "requiredCapitalHeading" << 1;
        QTest::newRow("versionStrip") << "versionStrip" << 1;
        QTest::newRow("fixedReturnsButton") << "fixedReturnsButton" << 1;
        QTest::newRow("alternativeButton") << "alternativeButton" << 0;
        QTest::newRow("dutchButton") << "dutchButton" << 1;
        QTest::newRow("aboutButton") << "aboutButton" << 1;
        QTest::newRow("helpButton") << "helpButton" << 1;
        QTest::newRow("clearButton") << "clearButton" << 1;
    }

    // The lines column is read only for labels; for a button the test checks one line's width and
    // height, whatever that column holds.
    void captionsFit()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        QWidget *w = control(*m_window->form, name);
        QVERIFY(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Lines follow each other at the line spacing; the last one needs
            // only its own height.
            const QFontMetricsF metrics(label->font());
            // The height 10000 leaves room for any number of lines, so only the label's width
            // limits the wrapping.
            const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, label->width(), 10000),
                                                        Qt::AlignLeft | Qt::TextWordWrap, label->text());
            QVERIFY2(wrapped.width() <= label->width(), qPrintable(QString::number(wrapped.width())));
            // The line count is the wrapped height over the line spacing, rounded. Two lines need
            // one line spacing plus the height of the last line, which must fit within the label's
            // height.
            QCOMPARE(qRound(wrapped.height() / metrics.lineSpacing()), lines);
            const qreal needed = (lines - 1) * metrics.lineSpacing() + metrics.height();
            QVERIFY2(needed <= label->height(), qPrintable(QString::number(needed)));
        } else {
            auto *button = qobject_cast<QPushButton *>(w);
            QVERIFY(button);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style's contents rectangle is the button's inside, less its frame and margins,
            // which is the space the caption really gets.
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            QVERIFY2(
                metrics.horizontalAdvance(button->text()) <= contents.width(),
                qPrintable(
                    QStringLiteral("%1 > %2").arg(metrics.horizontalAdvance(button->text())).arg(contents.width())));
            QVERIFY(metrics.height() <= contents.height());
        }
    }

    // A line breaks inside a word only when the word alone is too wide; so
    // every word of a caption fits its label's width.
    void captionsBreakOnlyAtBlanks_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"labelHeading", "oddsHeading", "wantedReturnHeading", "commissionHeading",
                                 "stakeHeading", "profitHeading", "requiredCapitalHeading", "versionStrip"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void captionsBreakOnlyAtBlanks()
    {
        QFETCH(QString, name);
        auto *label = qobject_cast<QLabel *>(control(*m_window->form, name));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        // Runs of blanks, as in the stake and profit headings, give empty parts, which
        // SkipEmptyParts drops.
        for (const QString &word : label->text().split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
    }

    // Tab from oddsCells(0) visits the controls in TabIndex order; the buttons
    // that are no Tab stops are passed by, and the cycle comes back.
    void tabCycle()
    {
        MainWindow &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.oddsCells[0]->setFocus();
        QCOMPARE(QApplication::focusWidget(), form.oddsCells[0]);

        QStringList expected;
        auto rows = [&expected](const char *name, int from, int to) {
            for (int i = from; i <= to; ++i)
                expected << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
        };
        rows("oddsCells", 1, 4);
        rows("wantedReturnCells", 0, 4);
        rows("commissionCells", 0, 4);
        expected << "requiredCapitalCell";
        rows("stakeCells", 0, 4);
        rows("profitCells", 0, 4);
        for (int i : {5, 6}) {
            for (const char *name : {"oddsCells", "wantedReturnCells", "commissionCells", "stakeCells", "profitCells"})
                rows(name, i, i);
        }
        expected << "helpButton";
        rows("labelCells", 0, 6);
        rows("rightArrows", 0, 6);
        expected << "oddsCells(7)"
                 << "labelCells(7)"
                 << "rightArrows(7)"
                 << "wantedReturnCells(7)"
                 << "commissionCells(7)"
                 << "stakeCells(7)"
                 << "profitCells(7)"
                 << "dutchButton"
                 << "capitalCell"
                 << "backdropPanels(0)"
                 << "fixedReturnsButton";
        rows("fixedReturnBoxes", 0, 7);
        expected << "oddsCells(0)";

        QStringList visited;
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        QCOMPARE(visited, expected);
    }

    // Tab passes these buttons by (see tabCycle), but a click still presses
    // them and gives them the focus.
    void buttonsOutOfTheTabOrderStillTakeAClick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("boxes"); // message boxes the click shows
        QTest::newRow("alternativeButton") << "alternativeButton" << 0;
        QTest::newRow("clearButton") << "clearButton" << 1;
        QTest::newRow("aboutButton") << "aboutButton" << 0;
        QTest::newRow("leftArrows(0)") << "leftArrows(0)" << 0;
        QTest::newRow("leftArrows(7)") << "leftArrows(7)" << 0;
    }

    void buttonsOutOfTheTabOrderStillTakeAClick()
    {
        QFETCH(QString, name);
        QFETCH(int, boxes);
        MainWindow &form = *m_window->form;
        auto *button = form.findChild<QPushButton *>(name);
        QVERIFY(button);
        // ClickFocus means a click gives the focus but Tab does not, which is why these buttons
        // are absent from tabCycle.
        QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // A row that "Alternative" can calculate, so its click ends without
        // a message and leaves the focus where the click put it.
        form.oddsCells[0]->setText(QStringLiteral("2"));
        form.wantedReturnCells[0]->setText(QStringLiteral("10"));
        QSignalSpy clicks(button, &QPushButton::clicked);
        for (int n = 0; n < boxes; ++n)
            m_window->boxes.expect(MessageAnswer::Cancel);

        // Through the window, as a user's click comes: it reaches whatever
        // lies in front at that place.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, button->mapTo(&form, button->rect().center()));

        QCOMPARE(clicks.size(), 1);
        QCOMPARE(m_window->boxes.shown.size(), boxes);
        QCOMPARE(form.focusWidget(), button);
    }

    void outerSizeIsHeld()
    {
        MainWindow &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The frame size, border included, is 7950 by 4800 twips converted to pixels.
        const QSize held(twipsToPixels(7950), twipsToPixels(4800));
        QTRY_COMPARE(form.frameGeometry().size(), held);
        // Sizes larger, smaller and mixed are tried, and after each the window manager is given
        // time to settle back to the held size.
        for (const QSize &dragged : {QSize(700, 500), QSize(300, 200), QSize(530, 100), QSize(900, 320)}) {
            form.resize(dragged);
            QTRY_COMPARE(form.frameGeometry().size(), held);
        }
    }

    void maximisingKeepsTheLayout()
    {
        MainWindow &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QRect> before;
        // Only the direct children are stored, in the order findChildren gives, and they are
        // compared by index after maximising.
        const QList<QWidget *> children = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children)
            before << child->geometry();

        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        // The window really has to grow past its held width, so unchanged child geometry means the
        // layout stays put and is not stretched.
        QTRY_VERIFY(form.width() > twipsToPixels(7950));
        for (qsizetype k = 0; k < children.size(); ++k)
            QCOMPARE(children[k]->geometry(), before[k]);

        // Restoring from maximised has to return to the held frame size, not keep the maximised
        // one.
        form.showNormal();
        QTRY_COMPARE(form.frameGeometry().size(), QSize(twipsToPixels(7950), twipsToPixels(4800)));
    }

    void minimisingLeavesTheSizeAlone()
    {
        MainWindow &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A minimise and restore must come back at the held frame size.
        form.showMinimized();
        QTRY_VERIFY(form.isMinimized());
        form.showNormal();
        QTRY_COMPARE(form.frameGeometry().size(), QSize(twipsToPixels(7950), twipsToPixels(4800)));
    }

private:
    std::optional<WindowUnderTest> m_window;
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_main_window_layout.moc"
