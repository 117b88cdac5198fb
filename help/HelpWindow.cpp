// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include "calculator/placement/CompanionWindow.h"
#include "calculator/placement/HeldOuterSize.h"
#include "calculator/placement/WindowFrame.h"
#include "resources/Pictures.h"
#include "ui/TextsLanguage.h"
#include "ui/Twips.h"
#include "ui/UiTexts.h"

#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// Every measure of this window is a whole number of pixels.
constexpr TwipSize OuterSize{12330, 11640};
constexpr int OffsetTwips = 600;

// A dynamic property of the "Next" button, so the page state stays on the
// button itself, as a text.
constexpr const char *TagProperty = "Tag";

struct ImageLayout {
    QLabel *HelpWindow::*image;
    const char *name;
    int widthTwips;
};

// Back to front: Image6 lies behind the others, Image5 in front of them.
const ImageLayout ImageLayouts[] = {
    {&HelpWindow::Image6, "Image6", 12330}, {&HelpWindow::Image1, "Image1", 12450},
    {&HelpWindow::Image2, "Image2", 12450}, {&HelpWindow::Image3, "Image3", 12450},
    {&HelpWindow::Image4, "Image4", 12450}, {&HelpWindow::Image5, "Image5", 12450},
};
constexpr int ImageHeightTwips = 11250;
constexpr TwipRect NextRect{11280, 240, 735, 255};
// The client area that the window is laid out for: what it shows of a page.
constexpr TwipSize ClientSize{12240, 11160};

// What one press of "Next" does: the tag it finds, the page it shows and the
// tag it leaves.
struct Step {
    const char *before;
    int page;
    const char *after;
};
const Step Steps[] = {
    {"", 1, "1"}, {"0", 1, "1"}, {"1", 2, "2"}, {"2", 3, "3"}, {"3", 4, "4"}, {"4", 5, "5"}, {"5", 6, "0"},
};

} // namespace

FittedWindow HelpWindow::fitPages(QPoint wantedCorner, QSize contents, QSize page, QMargins frame, const QRect &area)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = area.size() - frameSize;
    // What the full-size window shows of a page: cut by its client area.
    const QSize shown = page.isEmpty() ? contents : contents.boundedTo(page);
    // At full size wherever the room holds what the window is laid out to
    // show of a page; a few rows of the page's margin may be cut off then.
    const QSize needed = shown.boundedTo(twipsToPixels(ClientSize));
    FittedWindow fit;
    if (room.width() >= needed.width() && room.height() >= needed.height()) {
        fit.client = contents.boundedTo(room);
    } else {
        // Scaled so that the whole of what is shown fits, the page's last
        // row at the client area's bottom edge.
        fit.scale = std::min(double(room.width()) / shown.width(), double(room.height()) / shown.height());
        // No smaller than one pixel, whatever the area.
        fit.scale = std::max(fit.scale, 1.0 / std::max(shown.width(), shown.height()));
        fit.client = QSize(std::clamp(int(std::lround(shown.width() * fit.scale)), 1, std::max(1, room.width())),
                           std::clamp(int(std::lround(shown.height() * fit.scale)), 1, std::max(1, room.height())));
    }
    const QSize outer = fit.client + frameSize;
    fit.outer = QRect(cornerWithin(QRect(wantedCorner, outer), area), outer);
    return fit;
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, CompanionWindow::Flags)
    , alternativeButton(new QPushButton(HelpNextCaption()))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(HelpTitle());

    for (const ImageLayout &layout : ImageLayouts) {
        auto *image = new QLabel(this);
        image->setObjectName(QLatin1String(layout.name));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setGeometry(twipsToPixels(TwipRect{0, 0, layout.widthTwips, ImageHeightTwips}));
        this->*layout.image = image;
    }
    m_images = {Image1, Image2, Image3, Image4, Image5, Image6};
    for (int page = 1; page <= 6; ++page)
        m_pictures[page - 1] = QPixmap::fromImage(readPicture(pagePath(page)));

    // In front of the pictures, over their top-right part.
    alternativeButton->setParent(this);
    alternativeButton->setObjectName(QStringLiteral("alternativeButton"));
    QPalette buttonColours = alternativeButton->palette();
    buttonColours.setColor(QPalette::Button, QColor(0, 255, 255));
    alternativeButton->setPalette(buttonColours);
    alternativeButton->setFocusPolicy(Qt::StrongFocus);
    alternativeButton->raise();
    connect(alternativeButton, &QPushButton::clicked, this, &HelpWindow::clickAlternative);
    setTag(QString());

    showOnly(1);
    showAtScale(1);
    // The window manager tells the frame only once the window is on the
    // screen: the fit is worked out again with the frame, from the same
    // wanted corner.
    m_outerSize = new HeldOuterSize(this, HeldOuterSize::Border::Fixed, outerSize());
    m_outerSize->setFrameCheck([this](QMargins frame) {
        if (!isVisible() || frame == m_fittedFrame)
            return;
        const bool opened = m_area.isValid();
        const QRect area = opened ? m_area : screen()->availableGeometry();
        const QPoint corner = opened ? m_wantedCorner : frameGeometry().topLeft();
        fit(fitPages(corner, outerSize().shrunkBy(frame), pageSize(), frame, area), frame);
    });
    m_outerSize->hold();
    // Closed, the window is kept for the next opening, back on page 1; the
    // tag stays as it is until then.
    m_companion = new CompanionWindow(this, [this] { showOnly(1); });
}

QSize HelpWindow::outerSize()
{
    return twipsToPixels(OuterSize);
}

QSize HelpWindow::pageSize()
{
    static const QSize largest = [] {
        QSize size;
        for (int page = 1; page <= 6; ++page)
            size = size.expandedTo(pictureSize(pagePath(page)));
        return size;
    }();
    return largest;
}

QString HelpWindow::pagePath(int page)
{
    const QString own = pagePath(page, textsLanguage());
    return QFile::exists(own) ? own : pagePath(page, QLocale::Greek);
}

QString HelpWindow::pagePath(int page, QLocale::Language language)
{
    return QStringLiteral(":/help/%1/page%2.png").arg(QLocale::languageToCode(language)).arg(page);
}

QString HelpWindow::tag() const
{
    return alternativeButton->property(TagProperty).toString();
}

void HelpWindow::setTag(const QString &tag)
{
    alternativeButton->setProperty(TagProperty, tag);
}

int HelpWindow::shownPage() const
{
    int shown = 0;
    for (int page = 1; page <= 6; ++page) {
        if (!m_images[page - 1]->isHidden()) {
            if (shown != 0)
                return 0;
            shown = page;
        }
    }
    return shown;
}

QPoint HelpWindow::openingCorner(QPoint mainCorner)
{
    // pos() of a window is the corner of its frame.
    const int offset = twipsToPixels(OffsetTwips);
    return QPoint(std::max(0, mainCorner.x() + offset), std::max(0, mainCorner.y() - offset));
}

FittedWindow HelpWindow::placement(QPoint mainCorner, QMargins frame, const QRect &area)
{
    return fitPages(openingCorner(mainCorner), outerSize().shrunkBy(frame), pageSize(), frame, area);
}

void HelpWindow::openFrom(QWidget *mainWindow)
{
    if (mainWindow) {
        m_area = mainWindow->screen()->availableGeometry();
        m_wantedCorner = openingCorner(mainWindow->pos());
        const QMargins frame = m_outerSize->frameBeforeShowing();
        fit(placement(mainWindow->pos(), frame, m_area), frame);
    }
    setTag(QStringLiteral("1"));
    m_companion->openFrom(mainWindow);
}

void HelpWindow::fit(const FittedWindow &fitted, QMargins frame)
{
    m_fittedFrame = frame;
    showAtScale(fitted.scale);
    m_outerSize->setOuterSize(fitted.outer.size());
    placeFrame(this, fitted.outer, frame);
}

void HelpWindow::showAtScale(double scale)
{
    if (scale == m_scale && !m_images[0]->pixmap().isNull())
        return;
    m_scale = scale;
    const auto scaled = [scale](int length) { return int(std::lround(length * scale)); };
    // Drawn for the screen's own pixels, so that a high-density screen gets
    // a sharp picture.
    const qreal density = devicePixelRatioF();
    for (int page = 1; page <= 6; ++page) {
        // From the corner; the window cuts what does not fit.
        QLabel *image = m_images[page - 1];
        const QPixmap &picture = m_pictures[page - 1];
        if (picture.isNull())
            continue;
        const QSize size(scaled(picture.width()), scaled(picture.height()));
        if (scale == 1) {
            image->setPixmap(picture);
        } else {
            QPixmap smaller = picture.scaled(size * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            smaller.setDevicePixelRatio(density);
            image->setPixmap(smaller);
        }
        image->resize(size);
    }
    // "Next" keeps its size, so its caption stays readable, and its top-right
    // corner keeps its place on the page.
    const QRect next = twipsToPixels(NextRect);
    const int right = scaled(next.left() + next.width());
    alternativeButton->setGeometry(right - next.width(), scaled(next.top()), next.width(), next.height());
}

void HelpWindow::clickAlternative()
{
    const QString before = tag();
    const auto step = std::find_if(std::begin(Steps), std::end(Steps),
                                   [&before](const Step &s) { return before == QLatin1String(s.before); });
    if (step == std::end(Steps))
        return;
    showOnly(step->page);
    setTag(QLatin1String(step->after));
}

void HelpWindow::showOnly(int page)
{
    for (int p = 1; p <= 6; ++p)
        m_images[p - 1]->setVisible(p == page);
}

void HelpWindow::paintEvent(QPaintEvent *event)
{
    // Where the client area reaches past the page (a frame thinner than a
    // classic one leaves more room), the page's edge goes on to the window's
    // edge, with no strip of the window's own colour under it.
    const int page = shownPage();
    if (page == 0)
        return;
    const QLabel *image = m_images[page - 1];
    const QPixmap shown = image->pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRect pageArea = image->geometry();
    const int w = shown.width(), h = shown.height();
    if (height() > pageArea.bottom() + 1)
        painter.drawPixmap(QRectF(0, pageArea.bottom() + 1, width(), height() - pageArea.bottom() - 1), shown,
                           QRectF(0, h - 1, w, 1));
    if (width() > pageArea.right() + 1)
        painter.drawPixmap(QRectF(pageArea.right() + 1, 0, width() - pageArea.right() - 1, pageArea.height()), shown,
                           QRectF(w - 1, 0, 1, h));
}

} // namespace quorvane
