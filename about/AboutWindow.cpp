// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutWindow.h"

#include "about/CreditsScroller.h"
#include "about/PicturePanel.h"
#include "calculator/placement/CompanionWindow.h"
#include "calculator/placement/HeldOuterSize.h"
#include "calculator/placement/WindowFrame.h"
#include "calculator/placement/WindowPlacement.h"
#include "resources/Pictures.h"
#include "ui/Twips.h"
#include "ui/UiTexts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace quorvane {

namespace {

// The window's and the panel's sizes follow the dots per inch of the screen,
// as the credits' font does.
constexpr TwipSize OuterSize{4755, 2475};
constexpr TwipSize PanelSize{4695, 2055};
constexpr TwipSize OpeningOffset{600, 600};

QSize onScreenOf(const QWidget *widget, TwipSize size)
{
    return twipsToPixels(size, TwipsPerPixelX(widget), TwipsPerPixelY(widget));
}

// Steps come more than this many milliseconds apart.
constexpr qint64 StepIntervalMs = 60;

// Line 0 keeps as many leading characters of the main window's caption as
// this text has, which cuts it after the surname.
const QString CaptionUpToSurname = QStringLiteral("Quorvane  {Tolvan Ferlin");

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent, CompanionWindow::Flags)
    , creditsPanel(new PicturePanel(this))
    , scrollTimer(new QTimer(this))
{
    setWindowTitle(AboutTitle());

    creditsPanel->setObjectName(QStringLiteral("creditsPanel"));
    creditsPanel->setGeometry(QRect(QPoint(0, 0), onScreenOf(this, PanelSize)));
    QFont font;
    // Arial where it is installed, else its metric twin.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(9.75);
    font.setBold(true);
    creditsPanel->setFont(font);
    creditsPanel->setBackgroundColour(QColor(0, 0, 0));
    creditsPanel->setTextColour(QColor(128, 0, 0));
    creditsPanel->setPicture(readPicture(QStringLiteral(":/about/clouds.png")));
    // Where a window manager's frame is thinner than a classic one, the
    // client area reaches past the panel: the panel grows with it
    // (resizeEvent), so that the credits enter at the client area's bottom
    // edge; the clouds go on wherever it does not reach (paintEvent).
    setAttribute(Qt::WA_OpaquePaintEvent);

    resize(outerSizeFor(this));
    m_outerSize = new HeldOuterSize(this, HeldOuterSize::Border::Fixed, outerSizeFor(this));

    m_monotonic.start();
    m_clock = [this] { return m_monotonic.elapsed(); };
    scrollTimer->setObjectName(QStringLiteral("scrollTimer"));
    // Each tick sets the timer for the moment the next step falls due, so the
    // program wakes about 16 times a second while the window is shown, and
    // not at all while it is hidden.
    scrollTimer->setSingleShot(true);
    scrollTimer->setTimerType(Qt::PreciseTimer);
    connect(scrollTimer, &QTimer::timeout, this, &AboutWindow::scrollTick);
    scrollTimer->start(0);

    // Closed, the window and its timer stay alive; only the text goes.
    m_companion = new CompanionWindow(this, [] { SetScrollText(QString()); });
}

QSize AboutWindow::outerSizeFor(const QWidget *widget)
{
    return onScreenOf(widget, OuterSize);
}

void AboutWindow::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void AboutWindow::openFrom(QWidget *mainWindow)
{
    // A window's pos() is the corner of its frame, as the offset means. Near
    // the screen's edge the window moves just enough to lie wholly on it.
    const QSize offset = onScreenOf(mainWindow, OpeningOffset);
    const QRect wanted(mainWindow->pos() + QPoint(offset.width(), offset.height()), outerSizeFor(this));
    const QPoint corner = cornerWithin(wanted, mainWindow->screen()->availableGeometry());
    // Shown before, the window is placed with the frame the window manager
    // drew then, as Qt may not know it again yet.
    placeFrame(this, QRect(corner, outerSizeFor(this)), m_outerSize->frameBeforeShowing());
    m_companion->openFrom(mainWindow);
    advanceScroll();
    // The panel still holds the frame it showed when it was closed; replace it
    // at once by the credits where the scroller stands now.
    if (m_scrollerSetUp && ScrollPosSet)
        DrawFrame(creditsPanel, ScrollRect, RoundToInt(ScrollPos / TwipsPerPixelY(creditsPanel)), AlignCentreCode);
}

QString AboutWindow::creditsText()
{
    const QStringList lines = QStringList{MainCaption().left(CaptionUpToSurname.size()) + u'}'} + AboutCredits();
    const QString crlf = QStringLiteral("\r\n");
    return lines.join(crlf) + crlf;
}

void AboutWindow::advanceScroll()
{
    SetScrollText(creditsText());
}

void AboutWindow::scrollTick()
{
    if (!m_scrollerSetUp) {
        // The background is taken from the panel once per run, so wait until
        // the panel is on screen (showing the window ticks again): a capture
        // skipped now would never come back.
        if (!creditsPanel->isVisible())
            return;
        creditsPanel->clearDrawing();
        ScrollRect = innerRect();
        CaptureBackground(creditsPanel, ScrollRect);
        LastTick = m_clock();
        m_scrollerSetUp = true;
    }
    // A 64-bit millisecond count does not wrap within any run.
    if (m_clock() - LastTick > StepIntervalMs) {
        ScrollStep(creditsPanel, ScrollRect, stepTwips(), AlignCentreCode);
        LastTick = m_clock();
    }
    if (isVisible())
        startTimerForNextStep();
}

qint16 AboutWindow::stepTwips() const
{
    // One pixel.
    return qint16(RoundToInt(TwipsPerPixelY(creditsPanel)));
}

void AboutWindow::startTimerForNextStep()
{
    const qint64 due = LastTick + StepIntervalMs + 1 - m_clock();
    scrollTimer->start(int(qBound<qint64>(1, due, StepIntervalMs + 1)));
}

void AboutWindow::catchUpSteps()
{
    // A timer that ran on would have stepped at every 61st millisecond after
    // the last step, drawing frames that nobody saw.
    const qint64 due = (m_clock() - LastTick) / (StepIntervalMs + 1);
    if (due <= 0)
        return;
    ScrollAdvance(creditsPanel, due, stepTwips());
    LastTick += due * (StepIntervalMs + 1);
}

void AboutWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_scrollerSetUp) {
        scrollTimer->start(0);
        return;
    }
    // Before the opening sets the credits: the steps due were taken with the
    // text that the hidden window held.
    catchUpSteps();
    startTimerForNextStep();
}

void AboutWindow::paintEvent(QPaintEvent *event)
{
    // Only what the panel leaves uncovered: the picture as the panel would
    // show it there, as the panel stands at the window's corner.
    const QRect area = event->rect();
    QPainter painter(this);
    painter.drawImage(area.topLeft(), creditsPanel->renderPicture(area, creditsPanel->density()));
}

void AboutWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize panel = onScreenOf(this, PanelSize).expandedTo(size());
    if (creditsPanel->size() == panel)
        return;
    creditsPanel->resize(panel);
    // The scroller works on the panel's inner area: a panel grown after the
    // set-up gets an area and a background of its new size.
    if (m_scrollerSetUp) {
        ScrollRect = innerRect();
        CaptureBackground(creditsPanel, ScrollRect);
    }
}

PixelRect AboutWindow::innerRect() const
{
    return PixelRect{0, 0, RoundToInt(InnerWidthTwips(creditsPanel) / TwipsPerPixelX(creditsPanel)),
                     RoundToInt(InnerHeightTwips(creditsPanel) / TwipsPerPixelY(creditsPanel))};
}

void AboutWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    scrollTimer->stop();
}

} // namespace quorvane
