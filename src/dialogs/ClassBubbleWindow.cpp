// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassBubbleWindow.h"

#include "Feedback.h"
#include "Shaping.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace tavlor {

// The frameless hint is added to whatever kind is given, so the shaped mask is the window's only
// outline.
ClassBubbleWindow::ClassBubbleWindow(QWidget* parent, Qt::WindowType kind)
    : QDialog(parent, kind | Qt::FramelessWindowHint)
{
}

void ClassBubbleWindow::setBackdrop(const QImage* picture)
{
    // A null picture leaves an empty backdrop, which MaskZone paints plain white. Before the
    // window has opened, only the picture is kept; once it has opened, the shape and the shown
    // image are rebuilt at once.
    backdrop_ = picture ? *picture : QImage();
    if (opened_)
        changeWindowMask();
}

void ClassBubbleWindow::openWindow()
{
    // This runs once. Whichever comes first, ShowAt or showing the window, allocates the images
    // and shapes the window; later calls return here.
    if (opened_)
        return;
    opened_ = true;
    Pict_background = QImage(size(), QImage::Format_RGB32);
    Pict_mask = QImage(size(), QImage::Format_RGB32);
    changeWindowMask();
}

void ClassBubbleWindow::MaskZone()
{
    const int w = width();
    const int h = height();
    // The window may have been resized since openWindow, so the mask is reallocated at the current
    // size before drawing.
    if (Pict_mask.size() != size())
        Pict_mask = QImage(size(), QImage::Format_RGB32);
    Pict_mask.fill(Qt::white);
    {
        // Hard edges: the shown image and the window's shape must agree pixel for pixel.
        QPainter painter(&Pict_mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // The body is inset 15 pixels on each side, which leaves room for the arrow. For example,
        // a 200x100 window gets a 170x70 body at (15,15) with 20-pixel corners.
        painter.drawRoundedRect(QRect(15, 15, w - 30, h - 30), 20, 20);
        QPolygon arrow;
        // Each arrow is a triangle 20 pixels deep and 20 wide. Its tip touches the middle of one
        // window edge, and its base reaches 5 pixels into the body. Any other code draws no arrow
        // and leaves only the body.
        switch (orientation) {
        case 0:
            arrow << QPoint(0, h / 2) << QPoint(20, h / 2 - 10) << QPoint(20, h / 2 + 10);
            break;
        case 1:
            arrow << QPoint(w, h / 2) << QPoint(w - 20, h / 2 - 10) << QPoint(w - 20, h / 2 + 10);
            break;
        case 2:
            arrow << QPoint(w / 2, 0) << QPoint(w / 2 - 10, 20) << QPoint(w / 2 + 10, 20);
            break;
        case 3:
            arrow << QPoint(w / 2, h) << QPoint(w / 2 - 10, h - 20) << QPoint(w / 2 + 10, h - 20);
            break;
        default:
            break;
        }
        if (!arrow.isEmpty())
            painter.drawPolygon(arrow);
    }

    // The backdrop is drawn unscaled at the top-left on white, so a smaller picture leaves white
    // at the right and bottom.
    Pict_background = QImage(size(), QImage::Format_RGB32);
    Pict_background.fill(Qt::white);
    if (!backdrop_.isNull()) {
        QPainter painter(&Pict_background);
        painter.drawImage(0, 0, backdrop_.convertToFormat(QImage::Format_RGB32));
    }
}

void ClassBubbleWindow::changeWindowMask()
{
    MaskZone();
    // A result of 0 is taken as failure: the message is shown, quit is asked for, and cgimage
    // keeps its previous contents.
    p = makeWindowTransparent(*this);
    if (p == 0) {
        feedback().message(shapingUnavailableText());
        feedback().quit();
        return;
    }
    cgimage = shapedImage(Pict_background, Pict_mask, size());
    clipWindowTo(*this, cgimage);
    update();
}

void ClassBubbleWindow::ShowAt(QWidget* owner, QWidget* control, int orientationCode)
{
    // openWindow may shape the window for the old orientation; the call below shapes it again for
    // the new one.
    openWindow();
    orientation = orientationCode;
    changeWindowMask();
    if (!control)
        return;

    // The control's place on screen is the owner's place plus the control's place in it.
    const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    // When the control lies inside the owner, mapTo gives its offset directly. Otherwise its
    // global position minus the owner's origin gives the same offset. Either way, adding the
    // origin back yields global coordinates.
    const QPoint inOwner = owner && owner->isAncestorOf(control) ? control->mapTo(owner, QPoint(0, 0))
                                                                 : control->mapToGlobal(QPoint(0, 0)) - origin;
    const double left = inOwner.x() + origin.x();
    const double top = inOwner.y() + origin.y();
    const double cw = control->width();
    const double ch = control->height();
    const double bw = width();
    const double bh = height();
    // Positions are truncated toward zero, not floored, so a negative half-pixel rounds up.
    auto whole = [](double x) { return static_cast<int>(std::trunc(x)); };

    // Example for side 0: a 40x20 control at (100,50) and a 200x100 bubble give move(140, 10),
    // which centres the bubble vertically on the control, just right of it.
    switch (orientation) {
    case 0:
        move(whole(left + cw), whole(top + ch / 2 - bh / 2));
        break;
    case 1:
        move(whole(left - bw), whole(top + ch / 2 - bh / 2));
        break;
    case 2:
        move(whole(left - bw / 2 + cw / 2), whole(top + ch));
        break;
    case 3:
        move(whole(left - bw / 2 + cw / 2), whole(top - bh));
        break;
    default:
        break;
    }
}

void ClassBubbleWindow::showEvent(QShowEvent* event)
{
    // The shape is built before the base show, so the first paint already has cgimage.
    openWindow();
    QDialog::showEvent(event);
}

void ClassBubbleWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintShaped(painter, *this, cgimage);
}

void ClassBubbleWindow::closeEvent(QCloseEvent* event)
{
    // The transparency result is cleared on close; the next changeWindowMask sets it again.
    p = 0;
    QDialog::closeEvent(event);
}

} // namespace tavlor
