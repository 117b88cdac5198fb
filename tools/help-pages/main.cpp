// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the six pages of the Help window: the real main window, filled with
// worked figures by typing into its cells and clicking its own buttons,
// grabbed and annotated, in one of the languages of the program's texts.
//   help-pages <output folder> [language code, el when none]
// writes page1.png ... page6.png into the output folder and prints the
// figures that each page shows. The main window in the pictures speaks the
// same language, and its figures take that language's usual decimal mark.

#include "calculator/ApplicationLook.h"
#include "calculator/GridCell.h"
#include "calculator/MainWindow.h"
#include "calculator/MessageBoxes.h"
#include "calculator/ProgramLanguage.h"
#include "pin/OnTop.h"
#include "ui/HelpPageTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace quorvane;

namespace {

// The main window is rendered at this scale, so that its text stays sharp on
// a page of 830 pixels. It is the toolkit's scale factor, set before the
// application starts.
constexpr double RenderScale = 1.4;
const char *const RenderScaleText = "1.4";

const QSize PageSize(830, 750);
const QSize LastPageSize(822, 750);
// Where the window and the rows of labels above and below it lie.
constexpr double WindowTop = 200;
constexpr double TierA = 50;
constexpr double TierB = 124;
constexpr double Bottom = 662;
// The Help window shows about this much of a page, and "Next" covers a corner.
const QRectF VisibleArea(0, 0, 812, 742);
const QRectF NextButtonArea(745, 10, 62, 30);

const QColor PageBackground(246, 246, 242);
const QColor Ink(22, 62, 160);
const QColor LabelFill(255, 250, 214);
const QColor LabelText(25, 25, 25);
const QColor FrameColour(120, 120, 120);
const QColor CaptionLeft(10, 36, 106);
const QColor CaptionRight(90, 130, 200);

bool Warned = false;

QFont pageFont(double pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setBold(bold);
    return font;
}

[[noreturn]] void fail(const QString &why)
{
    QTextStream(stderr) << "help-pages: " << why << '\n';
    std::exit(1);
}

const QWidget *named(const QWidget &window, const char *name)
{
    const auto *child = window.findChild<const QWidget *>(QLatin1String(name));
    if (!child)
        fail(QStringLiteral("the main window has no %1").arg(QLatin1String(name)));
    return child;
}

// One main window of the program, in an empty folder of its own so that no
// saved grid is read or written.
class Scene {
public:
    Scene()
    {
        if (!m_folder.isValid())
            fail(QStringLiteral("no temporary folder"));
        window = std::make_unique<MainWindow>(m_folder.path());
        window->setProgramEnd([] {});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            fail(QStringLiteral("the main window is not shown"));
    }

    // Types a row as the user would: the selection label stepped by the row's
    // own arrow, then odds, wanted return and commission.
    void typeRow(int row, int labelSteps, const QString &odds, const QString &wanted, const QString &commission)
    {
        for (int k = 0; k < labelSteps; ++k)
            press(window->rightArrows[row]);
        type(window->oddsCells[row], odds);
        type(window->wantedReturnCells[row], wanted);
        type(window->commissionCells[row], commission);
    }

    // Every figure is written here with a comma and typed with the decimal
    // mark of the page's language.
    void type(GridCell *cell, const QString &figure)
    {
        const QString text = QString(figure).replace(u',', QLocale().decimalPoint());
        cell->setFocus();
        cell->selectAll();
        if (text.isEmpty())
            QTest::keyClick(cell, Qt::Key_Delete);
        else
            QTest::keyClicks(cell, text);
        if (cell->text() != text)
            fail(QStringLiteral("%1 took \"%2\" for \"%3\"").arg(cell->objectName(), cell->text(), text));
    }

    void press(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Where the mouse last was is not part of the picture.
    void rest() { QTest::mouseMove(window.get(), QPoint(window->width() - 2, window->height() - 2)); }

    // What the window shows, so the figures can be checked against the calculation.
    void report(const QString &name) const
    {
        QTextStream out(stdout);
        out << name << ": capital " << window->capitalCell->text() << ", required capital "
            << window->requiredCapitalCell->text() << '\n';
        for (int i = 0; i < RowCount; ++i) {
            if (window->oddsCells[i]->text().isEmpty())
                continue;
            out << "  " << window->labelCells[i]->text() << "  odds " << window->oddsCells[i]->text() << "  return "
                << window->wantedReturnCells[i]->text() << (window->fixedReturnBoxes[i]->isChecked() ? " (ticked)" : "")
                << "  commission " << window->commissionCells[i]->text() << "  stake " << window->stakeCells[i]->text()
                << "  profit " << window->profitCells[i]->text() << '\n';
        }
    }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_folder;
};

// Where a grabbed window lies on the page.
struct Placed {
    QWidget *window;
    QPointF origin; // the client area's corner on the page
    double scale;   // page pixels per window pixel

    QRectF rectOf(const QWidget *w) const
    {
        const QRectF r(w->mapTo(window, QPoint(0, 0)), w->size());
        return QRectF(origin + r.topLeft() * scale, r.size() * scale);
    }
    QRectF rectOf(const QWidget *first, const QWidget *last) const { return rectOf(first).united(rectOf(last)); }
    QRectF rectOf(QRect windowPixels) const
    {
        return QRectF(origin + QPointF(windowPixels.topLeft()) * scale, QSizeF(windowPixels.size()) * scale);
    }
};

QPointF topMid(const QRectF &r)
{
    return {r.center().x(), r.top()};
}
QPointF bottomMid(const QRectF &r)
{
    return {r.center().x(), r.bottom()};
}

// The window's own image: a grab of the real window.
QImage windowImage(QWidget &w, double scale)
{
    QImage shot = w.grab().toImage();
    shot.setDevicePixelRatio(1.0);
    const QSize client = (QSizeF(w.size()) * scale).toSize();
    if (shot.size() != client)
        shot = shot.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return shot;
}

// The window in a plain frame with its icon and caption.
struct Framed {
    QImage image;
    QPointF clientOffset; // where the client area begins in the image
};
Framed framedWindow(QWidget &w, double scale)
{
    const QImage shot = windowImage(w, scale);
    const int border = 3;
    const int caption = int(std::round(20 * scale));
    QImage image(shot.width() + 2 * border, shot.height() + caption + 2 * border, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(FrameColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF bar(border, border, shot.width(), caption - 1);
    QLinearGradient barColour(bar.topLeft(), bar.topRight());
    barColour.setColorAt(0, CaptionLeft);
    barColour.setColorAt(1, CaptionRight);
    painter.fillRect(bar, barColour);
    const double iconSide = std::round(16 * scale);
    const QRectF iconBox(bar.left() + 4, bar.center().y() - iconSide / 2, iconSide, iconSide);
    painter.drawPixmap(iconBox, w.windowIcon().pixmap(16, 16), QRectF(0, 0, 16, 16));
    painter.setPen(Qt::white);
    painter.setFont(pageFont(11 * scale, true));
    painter.drawText(bar.adjusted(iconSide + 10, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, w.windowTitle());
    const QPointF client(border, border + caption);
    painter.drawImage(client, shot);
    return {image, client};
}

class Page {
public:
    Page(QSize size, const QString &title)
        : image(size, QImage::Format_RGB32)
    {
        image.fill(PageBackground);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(pageFont(22, true));
        painter.setPen(Ink);
        const QRectF titleBox(16, 8, NextButtonArea.left() - 24, 34);
        painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
        checkInside(titleBox);
    }

    // The window as it is now, in its frame; the frame's corner at `corner`.
    Placed window(QWidget &w, QPointF corner, double scale = RenderScale)
    {
        const Framed framed = framedWindow(w, scale);
        painter.drawImage(corner, framed.image);
        checkInside(QRectF(corner, framed.image.size()));
        return Placed{&w, corner + framed.clientOffset, scale};
    }

    // A ring around what one label explains.
    QRectF ring(const QRectF &area)
    {
        const QRectF r = area.adjusted(-3, -3, 3, 3);
        painter.setPen(QPen(Ink, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(r, 5, 5);
        return r;
    }

    // A column of cells with the text of its heading.
    QRectF column(const Placed &at, const QLabel *heading, const QWidget *first, const QWidget *last)
    {
        const QRect text
            = QFontMetrics(heading->font())
                  .boundingRect(heading->contentsRect(), Qt::TextWordWrap | heading->alignment(), heading->text())
                  .translated(heading->mapTo(at.window, QPoint(0, 0)));
        return ring(at.rectOf(first, last).united(at.rectOf(text)));
    }

    // A boxed label at `corner`, `width` wide, with an arrow to each target.
    QRectF label(QPointF corner, double width, const QString &text, const std::vector<QPointF> &targets = {},
                 int step = 0)
    {
        const QFont font = pageFont(15);
        const double pad = 6;
        const double badge = step ? 24 : 0;
        const double textWidth = width - 2 * pad - (step ? badge + 6 : 0);
        const QRectF textBounds
            = QFontMetricsF(font).boundingRect(QRectF(0, 0, textWidth, 1000), Qt::TextWordWrap, text);
        const QRectF box(corner, QSizeF(width, std::max(textBounds.height(), badge) + 2 * pad));

        for (const QPointF &target : targets)
            arrow(box, target);

        painter.setPen(QPen(Ink, 1.5));
        painter.setBrush(LabelFill);
        painter.drawRoundedRect(box, 6, 6);
        double textLeft = box.left() + pad;
        if (step) {
            const QRectF disc(box.left() + pad, box.center().y() - badge / 2, badge, badge);
            painter.setBrush(Ink);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(disc);
            painter.setPen(Qt::white);
            painter.setFont(pageFont(15, true));
            painter.drawText(disc, Qt::AlignCenter, QString::number(step));
            textLeft += badge + 6;
        }
        painter.setPen(LabelText);
        painter.setFont(font);
        painter.drawText(QRectF(textLeft, box.top() + pad, textWidth, box.height() - 2 * pad),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
        checkInside(box);
        return box;
    }

    // A label centred over (or under) what it explains, kept on the page.
    QRectF labelAbove(const QRectF &what, double top, double width, const QString &text, int step = 0)
    {
        return label(QPointF(centredLeft(what, width), top), width, text, {topMid(what)}, step);
    }
    QRectF labelBelow(const QRectF &what, double top, double width, const QString &text, int step = 0)
    {
        return label(QPointF(centredLeft(what, width), top), width, text, {bottomMid(what)}, step);
    }

    // A line from the edge of `box` toward `target`, ending in a head.
    void arrow(const QRectF &box, QPointF target)
    {
        const QPointF centre = box.center();
        const QPointF d = target - centre;
        // Where the line from the centre leaves the box.
        const double tx = d.x() != 0 ? (box.width() / 2) / std::abs(d.x()) : 1e9;
        const double ty = d.y() != 0 ? (box.height() / 2) / std::abs(d.y()) : 1e9;
        const QPointF start = centre + d * std::min({tx, ty, 1.0});
        arrowLine(start, target);
    }

    // An arrow along a path of straight pieces, so that it can find its way
    // between the controls; the head at the last point.
    void route(const QPolygonF &path)
    {
        painter.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(path.mid(0, path.size() - 1));
        arrowLine(path[path.size() - 2], path.last());
    }

    void arrowLine(QPointF start, QPointF target)
    {
        const QLineF line(start, target);
        if (line.length() < 12)
            return;
        painter.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(start, line.pointAt(1 - 9 / line.length())));
        const double angle = std::atan2(-line.dy(), line.dx());
        const double head = 13;
        const QPointF left = target - QPointF(std::cos(angle - 0.42) * head, -std::sin(angle - 0.42) * head);
        const QPointF right = target - QPointF(std::cos(angle + 0.42) * head, -std::sin(angle + 0.42) * head);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink);
        painter.drawPolygon(QPolygonF({target, left, right}));
    }

    // A magnified piece of a picture, framed.
    QRectF inset(const QImage &picture, const QRectF &source, const QRectF &where)
    {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(where, picture, source);
        painter.restore();
        painter.setPen(QPen(Ink, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(where);
        checkInside(where);
        return where;
    }

    void finish(const QString &path)
    {
        painter.end();
        if (!image.save(path))
            fail(QStringLiteral("cannot write %1").arg(path));
    }

    QImage image;
    QPainter painter;

private:
    double centredLeft(const QRectF &what, double width) const
    {
        return std::clamp(what.center().x() - width / 2, VisibleArea.left() + 8, VisibleArea.right() - 8 - width);
    }

    // Nothing may fall outside what the Help window shows, nor under "Next".
    void checkInside(const QRectF &r) const
    {
        if (!VisibleArea.contains(r) || r.intersects(NextButtonArea)) {
            QTextStream(stderr) << "help-pages: warning: a drawing at " << r.x() << ',' << r.y() << ' ' << r.width()
                                << 'x' << r.height() << " lies outside the visible page\n";
            Warned = true;
        }
    }
};

// The six scores of the worked examples with their odds, in rows 0 to 5.
// Stepping the labels forward reaches "0-0", "2-2", "1-0", "2-0", "2-1", "3-0".
const int ScoreSteps[6] = {0, 2, 4, 5, 6, 7};
const char *const ScoreOdds[6] = {"11,5", "16", "7,2", "8,4", "13", "13"};

// The window is placed centred, its frame's top at `top`.
Placed placeWindow(Page &page, QWidget &w, double top)
{
    const double outerWidth = w.width() * RenderScale + 6;
    return page.window(w, QPointF(std::round((VisibleArea.width() - outerWidth) / 2), top));
}

// Paths for arrows from below the window: up through the bottom strip
// between "Help" and "Clear", then along the gap under the last row.
struct Lanes {
    double x;    // the way up, between "Help" and "Clear"
    double gapY; // the way across, under the last row of cells
};
Lanes lanesOf(const Placed &at, const MainWindow &w)
{
    return {(at.rectOf(w.helpButton).right() + at.rectOf(w.clearButton).left()) / 2,
            (at.rectOf(w.commissionCells[7]).bottom() + at.rectOf(w.clearButton).top()) / 2};
}

// From the top of a label below the window to the bottom of `target`.
void routeUp(Page &page, const QRectF &from, double laneX, double acrossY, const QRectF &target, double targetX)
{
    page.route(QPolygonF({QPointF(laneX, from.top()), QPointF(laneX, acrossY), QPointF(targetX, acrossY),
                          QPointF(targetX, target.bottom())}));
}

// "Alternative" from below: up the panel's edge beside "Dutch", then into
// the space between "Dutch" and "Alternative".
void routeToAlternative(Page &page, const Placed &at, const MainWindow &w, const QRectF &from, double laneX,
                        double acrossY, const QRectF &alternative)
{
    const QRectF dutch = at.rectOf(w.dutchButton);
    const double edgeX = (dutch.right() + at.rectOf(named(w, "backdropPanels(0)")).right()) / 2;
    page.route(QPolygonF({QPointF(laneX, from.top()), QPointF(laneX, acrossY), QPointF(edgeX, acrossY),
                          QPointF(edgeX, dutch.top() - 6), QPointF(alternative.right() - 18, alternative.bottom())}));
}

void fillScores(Scene &scene, const QString &wanted, const QString &commission)
{
    for (int i = 0; i < 6; ++i)
        scene.typeRow(i, ScoreSteps[i], QLatin1String(ScoreOdds[i]), wanted, commission);
}

// The rings around odds, wanted returns, commissions, stakes and profits of
// rows 0 to 5, with their headings, drawn in this order.
struct RowColumns {
    QRectF odds, returns, commission, stakes, profits;
};

RowColumns ringSixRows(Page &page, const Placed &at, const MainWindow &w)
{
    RowColumns columns;
    columns.odds = page.column(at, w.oddsHeading, w.oddsCells[0], w.oddsCells[5]);
    columns.returns = page.column(at, w.wantedReturnHeading, w.wantedReturnCells[0], w.wantedReturnCells[5]);
    columns.commission = page.column(at, w.commissionHeading, w.commissionCells[0], w.commissionCells[5]);
    columns.stakes = page.column(at, w.stakeHeading, w.stakeCells[0], w.stakeCells[5]);
    columns.profits = page.column(at, w.profitHeading, w.profitCells[0], w.profitCells[5]);
    return columns;
}

void pageDutch(const QString &path)
{
    Scene scene;
    MainWindow &w = *scene.window;
    fillScores(scene, QString(), QStringLiteral("5"));
    scene.type(w.capitalCell, QStringLiteral("35,65"));
    scene.press(w.dutchButton);
    scene.rest();
    scene.report(QStringLiteral("page 1"));

    Page page(PageSize, HelpNoteText(HelpNote::DutchTitle));
    const Placed at = placeWindow(page, w, WindowTop);
    const auto [odds, returns, commission, stakes, profits] = ringSixRows(page, at, w);
    const QRectF capital = page.ring(at.rectOf(w.capitalCell));
    const QRectF dutch = page.ring(at.rectOf(w.dutchButton));
    const QRectF required = page.ring(at.rectOf(w.requiredCapitalCell));

    page.labelAbove(odds, TierA, 170, HelpNoteText(HelpNote::DutchOdds));
    page.labelAbove(commission, TierA, 170, HelpNoteText(HelpNote::DutchCommission));
    page.labelAbove(profits, TierA, 190, HelpNoteText(HelpNote::DutchProfit));
    page.labelAbove(returns, TierB, 165, HelpNoteText(HelpNote::DutchReturn));
    page.labelAbove(stakes, TierB, 185, HelpNoteText(HelpNote::Stakes));

    const Lanes lanes = lanesOf(at, w);
    const QRectF step1
        = page.label(QPointF(16, Bottom), lanes.x + 14 - 16, HelpNoteText(HelpNote::DutchTypeCapital), {}, 1);
    const QRectF step2 = page.label(QPointF(lanes.x + 26, Bottom), 170, HelpNoteText(HelpNote::DutchPress), {}, 2);
    routeUp(page, step1, lanes.x - 6, lanes.gapY - 4, capital, capital.center().x());
    const double dutchX = (at.rectOf(w.capitalCell).right() + at.rectOf(w.dutchButton).right()) / 2;
    routeUp(page, step2, lanes.x + 40, lanes.gapY + 4, dutch, dutchX);
    page.label(QPointF(560, Bottom), 244, HelpNoteText(HelpNote::DutchTotal), {bottomMid(required)});
    page.finish(path);
}

void pageSameReturn(const QString &path)
{
    Scene scene;
    MainWindow &w = *scene.window;
    fillScores(scene, QStringLiteral("25"), QStringLiteral("0"));
    scene.press(w.alternativeButton);
    scene.rest();
    scene.report(QStringLiteral("page 2"));

    Page page(PageSize, HelpNoteText(HelpNote::SameReturnTitle));
    const Placed at = placeWindow(page, w, WindowTop);
    const auto [odds, returns, commission, stakes, profits] = ringSixRows(page, at, w);
    const QRectF alternative = page.ring(at.rectOf(w.alternativeButton));
    const QRectF required = page.ring(at.rectOf(w.requiredCapitalCell));

    page.labelAbove(odds, TierA, 170, HelpNoteText(HelpNote::TypeOdds), 1);
    page.labelAbove(commission, TierA, 230, HelpNoteText(HelpNote::CommissionRange), 3);
    page.labelAbove(profits, TierA, 190, HelpNoteText(HelpNote::ProfitIfItWins));
    page.labelAbove(returns, TierB, 210, HelpNoteText(HelpNote::SameReturnHere).arg(w.wantedReturnCells[0]->text()), 2);
    page.labelAbove(stakes, TierB, 170, HelpNoteText(HelpNote::Stakes));

    const Lanes lanes = lanesOf(at, w);
    const QRectF step4
        = page.label(QPointF(16, Bottom), lanes.x + 14 - 16, HelpNoteText(HelpNote::PressAlternative), {}, 4);
    routeToAlternative(page, at, w, step4, lanes.x - 6, lanes.gapY, alternative);
    page.label(QPointF(560, Bottom), 244, HelpNoteText(HelpNote::CapitalNeeded), {bottomMid(required)});
    page.finish(path);
}

void pageThreeWay(const QString &path)
{
    Scene scene;
    MainWindow &w = *scene.window;
    // "1", "X" and "2" lie 34, 35 and 36 steps after "0-0".
    const char *const odds3[3] = {"1,70", "4,70", "6,00"};
    for (int i = 0; i < 3; ++i)
        scene.typeRow(i, 34 + i, QLatin1String(odds3[i]), QStringLiteral("25"), QStringLiteral("0"));
    scene.press(w.alternativeButton);
    scene.rest();
    scene.report(QStringLiteral("page 3"));

    Page page(PageSize, HelpNoteText(HelpNote::ThreeWayTitle));
    const Placed at = placeWindow(page, w, WindowTop);
    const QRectF selections = page.column(at, w.labelHeading, w.labelCells[0], w.labelCells[2]);
    const QRectF odds = page.column(at, w.oddsHeading, w.oddsCells[0], w.oddsCells[2]);
    const QRectF returns = page.column(at, w.wantedReturnHeading, w.wantedReturnCells[0], w.wantedReturnCells[2]);
    const QRectF stakes = page.column(at, w.stakeHeading, w.stakeCells[0], w.stakeCells[2]);
    const QRectF profits = page.column(at, w.profitHeading, w.profitCells[0], w.profitCells[2]);
    const QRectF alternative = page.ring(at.rectOf(w.alternativeButton));
    const QRectF required = page.ring(at.rectOf(w.requiredCapitalCell));

    page.labelAbove(selections, TierA, 180, HelpNoteText(HelpNote::ThreeSelections));
    page.labelAbove(returns, TierA, 190, HelpNoteText(HelpNote::OneReturnOnAll).arg(w.wantedReturnCells[0]->text()));
    page.labelAbove(profits, TierA, 200, HelpNoteText(HelpNote::SameProfit).arg(w.profitCells[0]->text()));
    page.label(QPointF(odds.center().x() - 80, TierB), 130, HelpNoteText(HelpNote::TheOdds), {topMid(odds)});
    page.labelAbove(stakes, TierB, 180, HelpNoteText(HelpNote::Stakes));

    const Lanes lanes = lanesOf(at, w);
    const QRectF press = page.label(QPointF(16, Bottom), lanes.x + 14 - 16, HelpNoteText(HelpNote::PressAlternative));
    routeToAlternative(page, at, w, press, lanes.x - 6, lanes.gapY, alternative);
    page.label(QPointF(530, Bottom), 274, HelpNoteText(HelpNote::CapitalNeededIs).arg(w.requiredCapitalCell->text()),
               {bottomMid(required)});
    page.finish(path);
}

void pageDifferentReturns(const QString &path)
{
    Scene scene;
    MainWindow &w = *scene.window;
    const char *const wanted[6] = {"54,5", "52,5", "142", "49,5", "125", "155"};
    for (int i = 0; i < 6; ++i)
        scene.typeRow(i, ScoreSteps[i], QLatin1String(ScoreOdds[i]), QLatin1String(wanted[i]), QStringLiteral("5"));
    scene.press(w.alternativeButton);
    scene.rest();
    scene.report(QStringLiteral("page 4"));

    Page page(PageSize, HelpNoteText(HelpNote::DifferentReturnsTitle));
    const Placed at = placeWindow(page, w, WindowTop);
    const QRectF back = page.ring(at.rectOf(w.leftArrows[0]));
    const QRectF forward = page.ring(at.rectOf(w.rightArrows[0]));
    const auto [odds, returns, commission, stakes, profits] = ringSixRows(page, at, w);
    const QRectF required = page.ring(at.rectOf(w.requiredCapitalCell));

    page.label(QPointF(12, TierA), 190, HelpNoteText(HelpNote::Arrows), {topMid(back), topMid(forward)});
    page.labelAbove(returns, TierA, 180, HelpNoteText(HelpNote::WantedReturns));
    page.labelAbove(stakes, TierA, 170, HelpNoteText(HelpNote::Stakes));
    page.labelAbove(profits, TierA, 180, HelpNoteText(HelpNote::GreenRed));
    page.label(QPointF(odds.center().x() - 40, TierB), 118, HelpNoteText(HelpNote::Odds), {topMid(odds)});
    page.labelAbove(commission, TierB, 140, HelpNoteText(HelpNote::Commission));

    page.label(QPointF(16, Bottom), 400, HelpNoteText(HelpNote::SmallLoss));
    page.label(QPointF(560, Bottom), 244, HelpNoteText(HelpNote::CapitalNeeded), {bottomMid(required)});
    page.finish(path);
}

void pageTwoCopiesAndPin(const QString &path)
{
    // Two copies side by side, each with its own figures; the front one is
    // kept on top by its pin.
    Scene first;
    fillScores(first, QStringLiteral("25"), QStringLiteral("0"));
    first.press(first.window->alternativeButton);
    first.rest();
    Scene second;
    const char *const odds3[3] = {"1,70", "4,70", "6,00"};
    for (int i = 0; i < 3; ++i)
        second.typeRow(i, 34 + i, QLatin1String(odds3[i]), QStringLiteral("25"), QStringLiteral("0"));
    second.press(second.window->alternativeButton);
    second.press(second.window->pin);
    second.rest();
    first.report(QStringLiteral("page 5, the copy behind"));
    second.report(QStringLiteral("page 5, the copy in front"));

    constexpr double small = 0.9;
    Page page(PageSize, HelpNoteText(HelpNote::TwoWindowsTitle));
    const Placed back = page.window(*first.window, QPointF(330, 52), small);
    const Placed front = page.window(*second.window, QPointF(190, 232), small);

    // Each window's corner with its pin, magnified beside the window.
    const QRectF corner(0, 0, 80, 52);
    const QSizeF insetSize = corner.size() * 1.8;
    const QRectF backInset
        = page.inset(framedWindow(*first.window, RenderScale).image, corner, QRectF(QPointF(16, 56), insetSize));
    const QRectF frontInset
        = page.inset(framedWindow(*second.window, RenderScale).image, corner, QRectF(QPointF(16, 262), insetSize));
    page.arrow(backInset, back.rectOf(QRect(0, 0, 15, 15)).center());
    page.arrow(frontInset, front.rectOf(QRect(0, 0, 15, 15)).center());
    page.label(QPointF(16, backInset.bottom() + 8), insetSize.width(), HelpNoteText(HelpNote::PinLeft));
    page.label(QPointF(16, frontInset.bottom() + 8), insetSize.width(), HelpNoteText(HelpNote::PinDown));

    // Straight up to the lower edge of each window, clear of the other one.
    const QRectF copies = page.label(QPointF(16, 566), 788, HelpNoteText(HelpNote::TwoCopies));
    const QRectF frontClient = front.rectOf(second.window->rect());
    const QRectF backClient = back.rectOf(first.window->rect());
    const double frontX = frontClient.center().x();
    const double backX = (frontClient.right() + backClient.right()) / 2;
    page.route(QPolygonF({QPointF(frontX, copies.top()), QPointF(frontX, frontClient.bottom() + 4)}));
    page.route(QPolygonF({QPointF(backX, copies.top()), QPointF(backX, backClient.bottom() + 4)}));
    page.label(QPointF(16, 650), 788, HelpNoteText(HelpNote::PinPress));
    page.finish(path);
}

void pageFixedRows(const QString &path)
{
    Scene scene;
    MainWindow &w = *scene.window;
    // Rows 0, 1 and 4 keep their wanted returns; the others share the rest.
    const char *const wanted[6] = {"25", "30", "0", "0", "15", "0"};
    const bool fixed[6] = {true, true, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        scene.typeRow(i, ScoreSteps[i], QLatin1String(ScoreOdds[i]), QLatin1String(wanted[i]), QStringLiteral("5"));
        if (fixed[i])
            scene.press(w.fixedReturnBoxes[i]);
        if (w.fixedReturnBoxes[i]->isChecked() != fixed[i])
            fail(QStringLiteral("the tick of row %1 did not take").arg(i));
    }
    scene.type(w.capitalCell, QStringLiteral("38"));
    scene.press(w.fixedReturnsButton);
    scene.rest();
    scene.report(QStringLiteral("page 6"));

    Page page(LastPageSize, HelpNoteText(HelpNote::TolvanTitle));
    const Placed at = placeWindow(page, w, WindowTop);
    const QRectF returns = page.column(at, w.wantedReturnHeading, w.wantedReturnCells[0], w.wantedReturnCells[5]);
    const QRectF ticks = page.ring(at.rectOf(w.fixedReturnBoxes[0], w.fixedReturnBoxes[5]));
    const QRectF commission = page.column(at, w.commissionHeading, w.commissionCells[0], w.commissionCells[5]);
    const QRectF tolvan = page.ring(at.rectOf(w.fixedReturnsButton));
    const QRectF capital = page.ring(at.rectOf(w.capitalCell));

    page.label(QPointF(12, TierA), 250, HelpNoteText(HelpNote::TolvanReturns), {topMid(returns)}, 2);
    page.labelAbove(commission, TierA, 190, HelpNoteText(HelpNote::TypeCommission), 4);
    page.labelAbove(tolvan, TierA, 170, HelpNoteText(HelpNote::PressTolvan), 5);
    page.label(QPointF(ticks.center().x() - 50, TierB), 150, HelpNoteText(HelpNote::TickRows), {topMid(ticks)}, 3);

    const Lanes lanes = lanesOf(at, w);
    const QRectF step1 = page.label(QPointF(16, Bottom), lanes.x + 14 - 16, HelpNoteText(HelpNote::TypeCapital), {}, 1);
    routeUp(page, step1, lanes.x - 6, lanes.gapY, capital, capital.center().x());
    page.label(QPointF(lanes.x + 26, Bottom), VisibleArea.right() - 8 - (lanes.x + 26),
               HelpNoteText(HelpNote::TicksCleared));
    page.finish(path);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", RenderScaleText);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyApplicationLook(app);
    setMessageBoxHandler([](QWidget *, const MessageBoxRequest &request) -> MessageAnswer {
        fail(QStringLiteral("unexpected message: %1 %2").arg(request.title, request.prompt.trimmed()));
    });

    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) {
        QTextStream(stderr) << "usage: help-pages <output folder> [language code]\n";
        return 2;
    }
    const QString folder = args[1];
    const QString code = args.size() == 3 ? args[2] : QStringLiteral("el");
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        fail(QStringLiteral("no language %1").arg(code));
    if (language != QLocale::Greek && !QFile::exists(QStringLiteral(":/translations/quorvane_%1.qm").arg(code)))
        fail(QStringLiteral("the program carries no texts in %1").arg(code));
    const auto texts = installTexts(language);
    // The regional settings of the language's own country: the Greek pages
    // show the comma, the English ones the point.
    QLocale::setDefault(QLocale(language));
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("cannot make %1").arg(folder));
    auto pagePath = [&folder](int page) { return QStringLiteral("%1/page%2.png").arg(folder).arg(page); };

    pageDutch(pagePath(1));
    pageSameReturn(pagePath(2));
    pageThreeWay(pagePath(3));
    pageDifferentReturns(pagePath(4));
    pageTwoCopiesAndPin(pagePath(5));
    pageFixedRows(pagePath(6));
    return Warned ? 1 : 0;
}
