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

// Finds a child widget of the form by its object name, such as "Text1(0)". findChild searches the
// whole tree below the form and returns null when no child has that name, so every caller checks
// the result with QVERIFY before using it.
QWidget *control(Form1 &form, const QString &name)
{
    return form.findChild<QWidget *>(name);
}

// Reads the palette's Base role, the fill colour a text-entry widget uses. This is the colour that
// is set, not the colour that is drawn; renderedColours checks drawn pixels.
QColor baseOf(const QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

// Every test function and every data row gets its own window: init builds it and cleanup checks
// the message-box record before destroying it, so nothing typed or shown carries over into the
// next test.
class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init, so every window built later in this test case comes after
    // it.
    void initTestCase() { applyLookOnce(); }

    // emplace builds a new WindowUnderTest for each test function and each data row, destroying
    // any earlier one first.
    void init() { m_window.emplace(); }

    // The window is checked before it is destroyed, while its message-box record still exists.
    void cleanup()
    {
        // Fails the test when a message box appeared that was not expected, or when allAnswered
        // reports that a queued answer was never used.
        QCOMPARE(m_window->boxes.unexpected, 0);
        QVERIFY(m_window->boxes.allAnswered());
        m_window.reset();
    }

    void firstStartShowsDefaults()
    {
        Form1 &form = *m_window->form;
        // Every one of the RowCount rows starts the same way, so a row that loads differently from
        // the others fails here.
        for (int i = 0; i < RowCount; ++i) {
            QCOMPARE(form.Text8[i]->text(), QStringLiteral("0-0"));
            QCOMPARE(form.Text4[i]->text(), QStringLiteral("0"));
            for (GridCell *empty : {form.Text1[i], form.Text3[i], form.Text6[i], form.Text7[i]})
                QCOMPARE(empty->text(), QString());
            QVERIFY(!form.Check1[i]->isChecked());
            QCOMPARE(baseOf(form.Text7[i]), QColor(Qt::white));
        }
        QCOMPARE(form.Text2->text(), QStringLiteral("100"));
        QCOMPARE(form.Text5->text(), QString());
        // focusWidget() of the form names the child that last received setFocus even while the
        // form is hidden, so this check works before show().
        QCOMPARE(form.focusWidget(), form.Text1[0]);
    }

    // Each row gives an object name and its expected rectangle in twips as left, top, width and
    // height. The table samples the first, middle and last grid rows, the single cells and
    // buttons, every heading label and the panel.
    void geometryInTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // The row name also serves as the object name to look up, so row("Text1(6)", ...) both
        // titles the data row and finds the widget "Text1(6)".
        auto row = [](const char *name, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h);
        };
        row("Command5(0)", 240, 480, 255, 255);
        row("Text8(0)", 480, 480, 495, 285);
        row("Command6(0)", 960, 480, 255, 255);
        row("Text1(0)", 1440, 480, 735, 285);
        row("Text3(1)", 2400, 840, 735, 285);
        row("Check1(2)", 3240, 1200, 255, 255);
        row("Text4(3)", 3720, 1560, 735, 285);
        row("Text6(4)", 4800, 1920, 735, 285);
        row("Text7(5)", 6840, 2280, 735, 285);
        row("Text1(6)", 1440, 2640, 735, 285);
        row("Command6(7)", 960, 3000, 255, 255);
        row("Text7(7)", 6840, 3000, 735, 285);
        row("Text2", 5880, 2760, 615, 285);
        row("Text5", 6720, 3480, 855, 285);
        row("Command8", 5760, 720, 855, 375);
        row("Command1", 5760, 1560, 855, 495);
        row("Command7", 5760, 2400, 855, 255);
        row("Command3", 240, 3480, 735, 255);
        row("Command4", 1080, 3480, 735, 255);
        row("Command2", 3120, 3480, 855, 255);
        row("Label1", 480, 240, 615, 255);
        row("Label7", 1440, 240, 735, 255);
        row("Label12", 2400, 80, 855, 495);
        row("Label11", 3720, 240, 855, 255);
        row("Label9", 4800, 75, 1095, 375);
        row("Label8", 6840, 80, 735, 375);
        row("Label10", 4920, 3480, 1815, 255);
        // A negative left edge is expected: -240 twips gives -16 px, so the pink strip reaches
        // past the form's left border.
        row("Label15", -240, 3880, 8055, 495);
        row("Label16", 240, 4005, 7095, 255);
        row("picText(0)", 5640, 480, 1095, 2775);
    }

    void geometryInTwips()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QWidget *w = control(*m_window->form, name);
        QVERIFY2(w, qPrintable(name));
        // Divides each twip value by 15 and rounds. For example, Text8(0) at 480, 480, 495, 285
        // becomes 32, 32, 33, 19, and Label12's top of 80 twips gives qRound(5.33) = 5.
        const QRect expected(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                             qRound(twips.height() / 15.0));
        // geometry() is relative to the widget's parent, so each expected rectangle is in its
        // parent's coordinates.
        QCOMPARE(w->geometry(), expected);
    }

    // Where controls overlap, the one in front is the one a click reaches.
    void stacking_data()
    {
        // Each row pairs a point in twips with the name of the widget that must be found there.
        // For example, 480,600 lies inside both Command5(0) (240 to 495) and Text8(0) (from 480),
        // and the arrow must win.
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("inFront");
        QTest::newRow("left arrow over its label cell") << QPoint(480, 600) << "Command5(0)";
        QTest::newRow("left arrow over the last label") << QPoint(480, 3100) << "Command5(7)";
        // 495 twips is the arrow's right edge (240 + 255), which is exclusive, so this point falls
        // only on the label cell.
        QTest::newRow("label cell right of the left arrow") << QPoint(495, 600) << "Text8(0)";
        QTest::newRow("right arrow over its label cell") << QPoint(965, 600) << "Command6(0)";
        QTest::newRow("right arrow over the last label") << QPoint(965, 3100) << "Command6(7)";
        QTest::newRow("Tolvan over the panel") << QPoint(6000, 900) << "Command8";
        QTest::newRow("Alternative over the panel") << QPoint(6000, 1800) << "Command1";
        QTest::newRow("Dutch over the panel") << QPoint(6000, 2500) << "Command7";
        QTest::newRow("capital over the panel") << QPoint(6000, 2900) << "Text2";
        QTest::newRow("panel itself") << QPoint(5700, 2000) << "picText(0)";
        QTest::newRow("return cell over its heading") << QPoint(2600, 540) << "Text3(0)";
        QTest::newRow("version strip over the pink strip") << QPoint(300, 4100) << "Label16";
        // 100 twips lies left of Label16, which starts at 240, but inside Label15, which spans
        // -240 to 7815. So the pink strip is what this point hits.
        QTest::newRow("pink strip at the left edge") << QPoint(100, 4100) << "Label15";
    }

    void stacking()
    {
        QFETCH(QPoint, twips);
        QFETCH(QString, inFront);
        // childAt returns the deepest child at the point, and among overlapping siblings the one
        // on top. The name it returns is therefore the widget a click at that spot reaches.
        QWidget *hit = m_window->form->childAt(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), inFront);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("name");
        // The role depends on the kind of widget: text cells are checked on Base, buttons on
        // Button, and the two strips on Window.
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        const auto base = QPalette::Base;
        const auto button = QPalette::Button;
        QTest::newRow("Text8 grey") << "Text8(5)" << base << QColor(192, 192, 192);
        QTest::newRow("Text1 light cyan") << "Text1(0)" << base << QColor(128, 255, 255);
        QTest::newRow("Text3 light green") << "Text3(7)" << base << QColor(192, 255, 192);
        QTest::newRow("Text4 white") << "Text4(2)" << base << QColor(255, 255, 255);
        QTest::newRow("Text6 pink") << "Text6(3)" << base << QColor(255, 192, 192);
        QTest::newRow("Text2 white") << "Text2" << base << QColor(255, 255, 255);
        QTest::newRow("Text5 green") << "Text5" << base << QColor(0, 255, 0);
        QTest::newRow("Tolvan cyan") << "Command8" << button << QColor(0, 255, 255);
        QTest::newRow("Alternative green") << "Command1" << button << QColor(0, 255, 0);
        QTest::newRow("Dutch grey") << "Command7" << button << QColor(192, 192, 192);
        QTest::newRow("About violet") << "Command3" << button << QColor(255, 128, 255);
        QTest::newRow("Help dark grey") << "Command4" << button << QColor(128, 128, 128);
        QTest::newRow("Clear red") << "Command2" << button << QColor(255, 0, 0);
        QTest::newRow("bottom strip") << "Label15" << QPalette::Window << QColor(255, 192, 192);
        QTest::newRow("version strip") << "Label16" << QPalette::Window << QColor(255, 192, 192);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        QWidget *w = control(*m_window->form, name);
        QVERIFY(w);
        // Only the palette entry is compared here; whether the style really paints that colour is
        // checked in renderedColours.
        QCOMPARE(w->palette().color(role), colour);
    }

    // What is drawn, not only what is set: the window's grey, a cell's colour,
    // the panel's blue and an arrow's dark-blue disc.
    void renderedColours_data()
    {
        // Points are form pixels. Cells are sampled 4 px in from their top-left corner so the
        // frame is missed, and the first point lies near the top edge where the geometry table
        // places no control.
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("window background") << QPoint(300, 5) << QColor(224, 224, 224);
        QTest::newRow("odds cell") << QPoint(twipsToPixels(1440) + 4, twipsToPixels(480) + 4) << QColor(128, 255, 255);
        QTest::newRow("required capital")
            << QPoint(twipsToPixels(6720) + 4, twipsToPixels(3480) + 4) << QColor(0, 255, 0);
        // 5 px from the left edge and 2 px below the strip's top, a spot that Label16 (which
        // starts at 240 twips) does not cover.
        QTest::newRow("pink strip") << QPoint(5, twipsToPixels(3880) + 2) << QColor(255, 192, 192);
    }

    void renderedColours()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        // grab() renders the form and its children into a pixmap. QColor built from a QRgb ignores
        // alpha, so only red, green and blue are compared.
        const QImage image = m_window->form->grab().toImage();
        QCOMPARE(QColor(image.pixel(pixel)), colour);
    }

    // Samples two pixels near opposite corners, each 1 px inside the edge to skip any border. The
    // corner's blue must exceed its red by more than 60, and both samples must keep blue > green >
    // red. Red and blue may differ by less than 24 between the two samples, so a strong gradient
    // or patchy fill fails.
    void panelShowsEvenSteelBlue()
    {
        const QImage image = m_window->form->picText[0]->grab().toImage();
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
        const QImage left = m_window->form->Command5[0]->grab().toImage();
        const QImage right = m_window->form->Command6[0]->grab().toImage();
        // The middle is taken from the left arrow's size and used on the right arrow too. This
        // relies on both arrows being the same size; both are 255 twips square in the geometry
        // table.
        const QPoint middle(left.width() / 2, left.height() / 2);
        // Thresholds are loose bands, not exact colours, so the small differences in how a style
        // scales the picture still pass.
        auto isDiscBlue = [](QColor c) { return c.blue() > 100 && c.red() < 40 && c.green() < 100; };
        auto isNearWhite = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
        // Across the middle: the arrow's near-white; a few pixels above it, the disc.
        QVERIFY(isNearWhite(left.pixelColor(middle)));
        QVERIFY(isDiscBlue(left.pixelColor(middle + QPoint(0, -4))));
        QVERIFY(isDiscBlue(right.pixelColor(middle + QPoint(0, -4))));
        // The arrow heads point away from each other: just above the shaft,
        // each head's upper barb lies left of the middle on the left arrow
        // and right of it on the right one, where the other shows the disc.
        const QPoint leftBarb = middle + QPoint(-1, -1);
        const QPoint rightBarb = middle + QPoint(2, -1);
        // Each barb point must be near-white on its own arrow and disc-blue on the other, so a
        // missing, swapped or mirrored picture fails at least one of these four checks.
        QVERIFY(isNearWhite(left.pixelColor(leftBarb)));
        QVERIFY(isDiscBlue(left.pixelColor(rightBarb)));
        QVERIFY(isNearWhite(right.pixelColor(rightBarb)));
        QVERIFY(isDiscBlue(right.pixelColor(leftBarb)));
    }

    void captionAndIcon()
    {
        Form1 &form = *m_window->form;
        // The title is compared character for character, including its doubled blanks.
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane  {Tolvan Ferlin  (1 στα 8 σημεία)}"));
        // A non-null icon is not enough on its own; it must also give a pixmap of exactly 16x16.
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.windowIcon().pixmap(QSize(16, 16)).size(), QSize(16, 16));
    }

    void texts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        // An empty QString in a column means the control must have no caption or no tooltip, not
        // that the value goes unchecked.
        QTest::newRow("Command8") << "Command8" << "Tolvan" << "Ειδική επιλογή Dutching Tolvan";
        QTest::newRow("Command1") << "Command1" << "Alternative" << "Quorvane";
        QTest::newRow("Command7") << "Command7" << "Dutch" << "Dutch για X κεφαλαιο";
        QTest::newRow("Command3") << "Command3" << "About" << "Περί";
        QTest::newRow("Command4") << "Command4" << "Help" << "Βοήθεια";
        QTest::newRow("Command2") << "Command2" << "Clear" << "Καθάρισμα ολων";
        QTest::newRow("Label1") << "Label1" << "Σημείο" << "Σκόρ, 1-Χ-2, Over, Under";
        QTest::newRow("Label7") << "Label7" << "Απόδοση" << "η απόδοση του σημείου";
        QTest::newRow("Label12") << "Label12" << "Ζητούμενη Επιστροφή" << "ζητούμενη επιστροφή χρημάτων";
        QTest::newRow("Label11") << "Label11" << "Προμήθεια" << "αν υπάρχει αλλιώς 0";
        QTest::newRow("Label9") << "Label9" << "Ποσον       Στοιχηματος" << "το ποσόν που θα παίξουμε";
        QTest::newRow("Label8") << "Label8" << "Κερδος    Ζημια (%)" << "καθαρό κέρδος ή ζημία";
        QTest::newRow("Label10") << "Label10" << "Απαιτούμενο Κεφάλαιο" << QString();
        QTest::newRow("Label15") << "Label15" << QString() << QString();
        QTest::newRow("Label16") << "Label16"
                                 << QStringLiteral("ver ") + QLatin1String(build::Version) + QString(42, u' ') + QStringLiteral("Δωρεάν προσφορά του   ")
                                        + QStringLiteral("www.example.com")
                                 << QString();
        // Check1 is a QAbstractButton, so its caption is compared too and must be empty.
        QTest::newRow("Check1(4)") << "Check1(4)" << QString() << "Τσεκαρισμένο = Σταθερη τιμή";
        // The arrow buttons carry neither text nor tooltip; they show pictures instead (see
        // arrowsShowTheirPictures).
        QTest::newRow("Command5(2)") << "Command5(2)" << QString() << QString();
        QTest::newRow("Command6(6)") << "Command6(6)" << QString() << QString();
        // clang-format on
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QWidget *w = control(*m_window->form, name);
        QVERIFY(w);
        // A widget that is neither a label nor a button has only its tooltip checked; the caption
        // column is ignored for it.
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
        // Rows 0 and 7 cover the first and last grid rows. The input columns are marked typable
        // and the output columns Text6 and Text7 are not.
        for (int i : {0, 7}) {
            for (const char *name : {"Text8", "Text1", "Text3", "Text4"})
                QTest::addRow("%s(%d)", name, i) << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i) << true;
            for (const char *name : {"Text6", "Text7"})
                QTest::addRow("%s(%d)", name, i) << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i) << false;
        }
        QTest::newRow("Text2") << "Text2" << true;
        QTest::newRow("Text5") << "Text5" << false;
    }

    void typingChangesOnlyInputCells()
    {
        QFETCH(QString, name);
        QFETCH(bool, typable);
        Form1 &form = *m_window->form;
        auto *cell = form.findChild<GridCell *>(name);
        QVERIFY(cell);
        // Traced input: "7,5", End, then "1x" gives "7,51x"; Home then Delete removes the first
        // character, giving ",51x". A cell that refuses typing keeps "7,5" through all of these
        // keys.
        cell->setText(QStringLiteral("7,5"));
        form.show();
        // Key events reach a widget only in the active window, so the test waits for activation
        // rather than just exposure.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(cell, Qt::LeftButton);
        // Even a read-only output cell must take the focus on a click; only its text stays
        // unchanged.
        QCOMPARE(QApplication::focusWidget(), cell);
        QTest::keyClick(cell, Qt::Key_End);
        // The letter "x" is accepted as well as the digit, so an input cell does not filter what
        // is typed.
        QTest::keyClicks(cell, QStringLiteral("1x"));
        QTest::keyClick(cell, Qt::Key_Home);
        QTest::keyClick(cell, Qt::Key_Delete);
        QCOMPARE(cell->text(), typable ? QStringLiteral(",51x") : QStringLiteral("7,5"));
    }

    void hoverOverAlternativeShowsItsTooltip()
    {
        Form1 &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint inside = form.Command1->rect().center();
        // A ToolTip help event is sent directly at the button's centre instead of moving the
        // mouse, so no real hover delay is needed. The global position is required by the tooltip
        // placement.
        QHelpEvent hover(QEvent::ToolTip, inside, form.Command1->mapToGlobal(inside));
        QApplication::sendEvent(form.Command1, &hover);
        // QTRY_VERIFY polls until the tooltip shows. hideText afterwards keeps it from staying on
        // screen into the next test.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Quorvane"));
        QToolTip::hideText();
    }

    void labelsTakeNoFocusAndWrapAtBlanks()
    {
        // findChildren covers every QLabel anywhere in the form, including labels that no other
        // test names.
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
        // The lines column applies only to labels; the buttons' 1s and Command1's 0 are never
        // read, because the button branch checks width and one line height instead.
        QTest::newRow("Label1") << "Label1" << 1;
        QTest::newRow("Label7") << "Label7" << 1;
        QTest::newRow("Label12") << "Label12" << 2;
        QTest::newRow("Label11") << "Label11" << 1;
        QTest::newRow("Label9") << "Label9" << 2;
        QTest::newRow("Label8") << "Label8" << 2;
        QTest::newRow("Label10") << "Label10" << 1;
        QTest::newRow("Label16") << "Label16" << 1;
        QTest::newRow("Command8") << "Command8" << 1;
        QTest::newRow("Command1") << "Command1" << 0;
        QTest::newRow("Command7") << "Command7" << 1;
        QTest::newRow("Command3") << "Command3" << 1;
        QTest::newRow("Command4") << "Command4" << 1;
        QTest::newRow("Command2") << "Command2" << 1;
    }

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
            // A height of 10000 keeps the box from ever limiting the wrap, so the result shows how
            // many lines the width forces. For example, with a line spacing of 16 and a height of
            // 15, two lines measure 31, and 31 / 16 rounds to 2.
            const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, label->width(), 10000),
                                                        Qt::AlignLeft | Qt::TextWordWrap, label->text());
            QVERIFY2(wrapped.width() <= label->width(), qPrintable(QString::number(wrapped.width())));
            QCOMPARE(qRound(wrapped.height() / metrics.lineSpacing()), lines);
            // With the same example numbers, two lines need 16 + 15 = 31 px of label height.
            const qreal needed = (lines - 1) * metrics.lineSpacing() + metrics.height();
            QVERIFY2(needed <= label->height(), qPrintable(QString::number(needed)));
        } else {
            auto *button = qobject_cast<QPushButton *>(w);
            QVERIFY(button);
            // SE_PushButtonContents is the area the style leaves for text inside the button's
            // frame and margins, so the caption must fit there, not in the full button rectangle.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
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
        // Label16 is included; it and Label9 contain runs of blanks, which SkipEmptyParts turns
        // into no empty words.
        for (const char *name : {"Label1", "Label7", "Label12", "Label11", "Label9", "Label8", "Label10", "Label16"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void captionsBreakOnlyAtBlanks()
    {
        QFETCH(QString, name);
        auto *label = qobject_cast<QLabel *>(control(*m_window->form, name));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        // Uses integer QFontMetrics, unlike captionsFit's QFontMetricsF. Each word measured alone
        // must be no wider than the label, or word wrap would have to break inside it.
        for (const QString &word : label->text().split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
    }

    // Tab from Text1(0) visits the controls in TabIndex order; the buttons
    // that are no Tab stops are passed by, and the cycle comes back.
    void tabCycle()
    {
        Form1 &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Text1[0]->setFocus();
        QCOMPARE(QApplication::focusWidget(), form.Text1[0]);

        QStringList expected;
        // Appends Name(from) to Name(to), inclusive at both ends.
        auto rows = [&expected](const char *name, int from, int to) {
            for (int i = from; i <= to; ++i)
                expected << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
        };
        rows("Text1", 1, 4);
        rows("Text3", 0, 4);
        rows("Text4", 0, 4);
        expected << "Text5";
        rows("Text6", 0, 4);
        rows("Text7", 0, 4);
        for (int i : {5, 6}) {
            for (const char *name : {"Text1", "Text3", "Text4", "Text6", "Text7"})
                rows(name, i, i);
        }
        expected << "Command4";
        // Command6(7) and the rest of row 7 come later in the list, not with rows 0 to 6, so the
        // last row has its own place in the order.
        rows("Text8", 0, 6);
        rows("Command6", 0, 6);
        expected << "Text1(7)"
                 << "Text8(7)"
                 << "Command6(7)"
                 << "Text3(7)"
                 << "Text4(7)"
                 << "Text6(7)"
                 << "Text7(7)"
                 << "Command7"
                 << "Text2"
                 << "picText(0)"
                 << "Command8";
        // Command1, Command2, Command3 and the Command5 arrows never appear in this list; they
        // have ClickFocus, which Tab skips.
        rows("Check1", 0, 7);
        // Ending on Text1(0), where the walk started, proves the cycle wraps round instead of
        // stopping.
        expected << "Text1(0)";

        QStringList visited;
        // Exactly one Tab is sent per expected entry, each to whatever holds the focus at that
        // moment.
        for (qsizetype k = 0; k < expected.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // An empty name is recorded when nothing has focus, so the list comparison reports the
            // place where focus was lost instead of crashing.
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        QCOMPARE(visited, expected);
    }

    // Tab passes these buttons by (see tabCycle), but a click still presses
    // them and gives them the focus.
    void buttonsOutOfTheTabOrderStillTakeAClick_data()
    {
        QTest::addColumn<QString>("name");
        // Only Clear (Command2) shows a box; one Cancel answer is queued for it before the click,
        // and cleanup fails the test if that answer goes unused.
        QTest::addColumn<int>("boxes"); // message boxes the click shows
        QTest::newRow("Command1") << "Command1" << 0;
        QTest::newRow("Command2") << "Command2" << 1;
        QTest::newRow("Command3") << "Command3" << 0;
        QTest::newRow("Command5(0)") << "Command5(0)" << 0;
        QTest::newRow("Command5(7)") << "Command5(7)" << 0;
    }

    void buttonsOutOfTheTabOrderStillTakeAClick()
    {
        QFETCH(QString, name);
        QFETCH(int, boxes);
        Form1 &form = *m_window->form;
        auto *button = form.findChild<QPushButton *>(name);
        QVERIFY(button);
        // ClickFocus lets a mouse click give focus while Tab passes the button by; this is what
        // the test relies on.
        QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // A row that "Alternative" can calculate, so its click ends without
        // a message and leaves the focus where the click put it.
        form.Text1[0]->setText(QStringLiteral("2"));
        form.Text3[0]->setText(QStringLiteral("10"));
        QSignalSpy clicks(button, &QPushButton::clicked);
        for (int n = 0; n < boxes; ++n)
            m_window->boxes.expect(MessageAnswer::Cancel);

        // Through the window, as a user's click comes: it reaches whatever
        // lies in front at that place.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, button->mapTo(&form, button->rect().center()));

        QCOMPARE(clicks.size(), 1);
        QCOMPARE(m_window->boxes.shown.size(), boxes);
        // Besides the clicked signal and the box count, the button must end up holding the form's
        // focus.
        QCOMPARE(form.focusWidget(), button);
    }

    void outerSizeIsHeld()
    {
        Form1 &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // frameGeometry includes the title bar and borders, so the whole outer window is held at
        // 7950 by 4800 twips, not only the client area.
        const QSize held(twipsToPixels(7950), twipsToPixels(4800));
        QTRY_COMPARE(form.frameGeometry().size(), held);
        // The sizes tried are larger, smaller, and larger in one direction only. Each resize must
        // be undone, and QTRY_COMPARE waits because the window system applies sizes
        // asynchronously.
        for (const QSize &dragged : {QSize(700, 500), QSize(300, 200), QSize(530, 100), QSize(900, 320)}) {
            form.resize(dragged);
            QTRY_COMPARE(form.frameGeometry().size(), held);
        }
    }

    void maximisingKeepsTheLayout()
    {
        Form1 &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QList<QRect> before;
        // Only direct children are recorded. The same list is reused afterwards, so before[k] and
        // children[k] always refer to the same widget.
        const QList<QWidget *> children = form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children)
            before << child->geometry();

        form.showMaximized();
        QTRY_VERIFY(form.isMaximized());
        // The window must really grow past the held width; otherwise an unchanged layout would
        // prove nothing.
        QTRY_VERIFY(form.width() > twipsToPixels(7950));
        // Every child keeps its exact rectangle in the larger window; nothing stretches or moves
        // it.
        for (qsizetype k = 0; k < children.size(); ++k)
            QCOMPARE(children[k]->geometry(), before[k]);

        form.showNormal();
        // Returning to normal restores the held outer size.
        QTRY_COMPARE(form.frameGeometry().size(), QSize(twipsToPixels(7950), twipsToPixels(4800)));
    }

    void minimisingLeavesTheSizeAlone()
    {
        Form1 &form = *m_window->form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A round trip through minimised must not change the held outer size when the window comes
        // back.
        form.showMinimized();
        QTRY_VERIFY(form.isMinimized());
        form.showNormal();
        QTRY_COMPARE(form.frameGeometry().size(), QSize(twipsToPixels(7950), twipsToPixels(4800)));
    }

private:
    // Empty between cleanup and the next init; each test reaches the window only through this
    // member after init has filled it.
    std::optional<WindowUnderTest> m_window;
};

// QTEST_MAIN supplies main(), creates the application object and runs every private slot. The moc
// include supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
