// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/placement/WindowPlacement.h"

#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace quorvane {

class CompanionWindow;
class HeldOuterSize;

// The Help window: six annotated pictures of the main window, one at a time,
// stepped by "Next". It is made once, on the first opening, and afterwards
// only hidden and shown; while it is open the main window is hidden.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Places the window 600 twips right of and above the main window's
    // corner (never off the top or left of the screen, see placement()),
    // takes the main window's icon, starts at page 1, hides the main window
    // and shows this one without making it modal.
    void openFrom(QWidget *mainWindow);

    // Where the window goes when the main window's frame has its corner at
    // `mainCorner`, with `frame` the margins of this window's frame and
    // `area` the available part of the main window's screen. Where the whole
    // frame fits, 600 twips right of and above the main window (but not left
    // of or above 0); else moved just enough to lie within the area; and
    // where the area is too small for the window, smaller (see fitPages()).
    static FittedWindow placement(QPoint mainCorner, QMargins frame, const QRect &area);
    // The window whose client area is `contents` at full size, for pages of
    // `page` pixels, fitted into `area`: at full size (the client area cut
    // to the room) wherever the room holds what the window is laid out to
    // show of a page, 816 x 744 pixels, or the page where that is smaller;
    // else the page scaled as a whole, by its own size, to the room.
    static FittedWindow fitPages(QPoint wantedCorner, QSize contents, QSize page, QMargins frame, const QRect &area);
    // Where the frame's corner goes, by the rule alone: 600 twips right of
    // and above the main window's, but not left of or above 0.
    static QPoint openingCorner(QPoint mainCorner);

    // The scale at which the pages are shown: 1 where the screen has room.
    double pageScale() const { return m_scale; }

    // "Next": the page state lives in the button's tag, a text from "0"
    // to "5" (see tag()).
    QPushButton *const alternativeButton;
    // The pages, as the layout names them; images()[0] is Image1.
    QLabel *Image1 = nullptr; // page 1: Dutch for a given capital
    QLabel *Image2 = nullptr; // page 2: Alternative with the same wanted return
    QLabel *Image3 = nullptr; // page 3: a three-way market
    QLabel *Image4 = nullptr; // page 4: different wanted returns
    QLabel *Image5 = nullptr; // page 5: two copies of the program, and the pin
    QLabel *Image6 = nullptr; // page 6: fixed rows with Tolvan
    const std::array<QLabel *, 6> &images() const { return m_images; }

    // The tag of "Next": "1" to "5" while page 1 to 5 is shown, "0" (or
    // empty) while page 6 is shown. Any other text stops the stepping.
    QString tag() const;
    void setTag(const QString &tag);

    // The page whose picture is visible, 1 to 6; 0 when none or several are.
    int shownPage() const;

    // Shows the next page as the tag says.
    void clickAlternative();

    // The outer size that the window keeps, frame included, in pixels, where
    // the screen has room for it.
    static QSize outerSize();
    // The size of the largest page, in pixels.
    static QSize pageSize();
    // The pictures' resource paths, page 1 to 6: the pages of the language
    // the texts are shown in (textsLanguage()), the Greek ones where that
    // language has none.
    static QString pagePath(int page);
    // The pages drawn for `language`, whether they are there or not.
    static QString pagePath(int page, QLocale::Language language);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showOnly(int page);
    void fit(const FittedWindow &fitted, QMargins frame);
    void showAtScale(double scale);

    std::array<QLabel *, 6> m_images{};
    std::array<QPixmap, 6> m_pictures{};
    CompanionWindow *m_companion = nullptr;
    // The available area of the main window's screen at the last opening,
    // and the fit worked out for it with the frame known then.
    QRect m_area;
    QPoint m_wantedCorner;
    QMargins m_fittedFrame;
    double m_scale = 1;
    HeldOuterSize *m_outerSize = nullptr;
};

} // namespace quorvane
