// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomCanvasSlider.h"

#include "Assets.h"
#include "ControlAccessible.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Formatting.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavlor {

namespace {

const QColor kRulerGrey(0x98, 0x98, 0x98);

// Whole part of a drawing coordinate. Values far outside any picture (a hyperfocal distance
// of kilometres, a range of zero) are pinned well off the picture instead of overflowing.
int whole(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double kFar = 1e6;
    return static_cast<int>(std::trunc(std::clamp(x, -kFar, kFar)));
}

// The track fixes the scale's length and the marks' baseline. Without its picture the scale
// spans the control and the marks stand where the track's foot would be.
struct Track {
    double width;
    double height;
};

Track trackOf(const QWidget& control)
{
    if (const QImage* track = forScreen(Slider_background_07(), control.devicePixelRatioF()); track && !track->isNull())
        return {logicalWidth(*track), logicalHeight(*track)};
    return {double(control.width()), double(control.height() - 15)};
}

} // namespace

CustomCanvasSlider::CustomCanvasSlider(QWidget* parent) : Canvas(parent)
{
    longueur = whole(trackOf(*this).width) - 2 * margeH;
    installControlAccessibility();
    setFocusPolicy(Qt::StrongFocus); // a click focuses it, so the keys can take over from the mouse
}

QImage CustomCanvasSlider::newPicture() const
{
    if (width() <= 0 || height() <= 0)
        return {};
    const qreal dpr = devicePixelRatioF();
    QImage picture(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    return picture;
}

// The control's opening: it happens as soon as the control has a size (Qt delivers the resize
// of a hidden widget only when it is shown, so composing opens it too). Opening composes the
// picture but does not raise valueChanged; the owner synchronises with refreshNow().
void CustomCanvasSlider::open()
{
    tempPict = newPicture();
    init();
}

bool CustomCanvasSlider::isOpen() const
{
    return !tempPict.isNull() && tempPict.deviceIndependentSize().toSize() == size();
}

void CustomCanvasSlider::resizeEvent(QResizeEvent* event)
{
    Canvas::resizeEvent(event);
    open();
    compose();
    update();
}

void CustomCanvasSlider::init()
{
    const Track track = trackOf(*this);
    longueur = whole(track.width) - 2 * margeH;
    RegleBase = newPicture();
    if (RegleBase.isNull())
        return;
    QPainter p(&RegleBase);
    if (const QImage* picture = forScreen(Slider_background_07(), devicePixelRatioF()))
        p.drawImage(QPoint(0, 0), *picture);

    p.setPen(kRulerGrey);
    QFont font = QGuiApplication::font();
    font.setPixelSize(kFigureTextSize);
    p.setFont(font);
    const QFontMetricsF metrics = p.fontMetrics();
    const int markFoot = whole(track.height);
    const int baseline = height();

    const int endX = whole(longueur + margeH);
    p.drawLine(endX, markFoot, endX, markFoot - 6);

    const double metres = maximum / 1000.0;
    const double endFigureX = track.width - 35;
    p.drawText(QPointF(endFigureX, baseline), formatByMask(toShownUnit(metres), QStringLiteral("#")));

    if (metres <= 0)
        return;
    const double span = track.width - 2 * margeH;
    if (distancesInFeet()) {
        drawFeetMarks(p, span, metres, endFigureX, markFoot, baseline);
        return;
    }
    for (int metre = 0; metre <= metres; ++metre) {
        const double x = metre * span / metres + margeH;
        if (x >= endFigureX) // the end figure's place
            break;
        const int markX = whole(x);
        p.drawLine(markX, markFoot, markX, markFoot - 6);
        const QString figure = plainText(metre);
        p.drawText(QPointF(whole(x - metrics.horizontalAdvance(figure) / 2), baseline), figure);
    }
}

// The same scale in feet: a mark every 5 feet, a figure every 10. A foot is about a third of a
// metre's width, too narrow for a figure per foot. A figure that would end less than 8 points
// before the end figure is left out, so that the two never read as one.
void CustomCanvasSlider::drawFeetMarks(QPainter& p, double span, double metres, double endFigureX, int markFoot,
                                       int baseline)
{
    const QFontMetricsF metrics = p.fontMetrics();
    const double feet = metres / kMetresPerFoot;
    for (int foot = 0; foot <= feet; foot += 5) {
        const double x = foot * kMetresPerFoot * span / metres + margeH;
        if (x >= endFigureX)
            break;
        const int markX = whole(x);
        p.drawLine(markX, markFoot, markX, markFoot - 6);
        if (foot % 10 != 0)
            continue;
        const QString figure = plainText(foot);
        const double left = whole(x - metrics.horizontalAdvance(figure) / 2);
        if (left + metrics.horizontalAdvance(figure) + 8 > endFigureX)
            continue;
        p.drawText(QPointF(left, baseline), figure);
    }
}

void CustomCanvasSlider::setRange(int newMaximum, double newMinimum, double limitMinimum)
{
    LimitMinimum = limitMinimum;
    if (newMaximum == maximum && newMinimum == minimum)
        return;
    maximum = newMaximum;
    minimum = newMinimum;
    init();
}

void CustomCanvasSlider::refreshNow()
{
    display();
    update();
}

void CustomCanvasSlider::display()
{
    // An owner that asks for a repaint from inside valueChanged gets the picture composed,
    // not a second notification: that would only recurse.
    if (!m_displaying) {
        m_displaying = true;
        if (valueChanged)
            valueChanged();
        m_displaying = false;
    }
    if (!isOpen())
        open();
    compose();
}

void CustomCanvasSlider::compose()
{
    if (tempPict.isNull())
        return;
    if (value <= minimum)
        value = minimum;
    if (value >= maximum)
        value = maximum;
    if (value != m_announced) {
        m_announced = value;
        announceValue(this, toShownUnit(value / unitsPerShown));
    }

    tempPict.fill(Qt::transparent);
    QPainter p(&tempPict);
    p.drawImage(QPoint(0, 0), RegleBase);

    const Track track = trackOf(*this);
    const double atHyperfocal = Module_engines.gHyperfocale * (track.width - 2 * margeH) / (maximum / 1000.0) + margeH;
    const int b = whole(atHyperfocal);
    const qreal dpr = devicePixelRatioF();
    if (const QImage* below = forScreen(pointeurBas(), dpr))
        p.drawImage(QPoint(whole(b - logicalWidth(*below) / 2), whole(track.height) - 15), *below);
    if (const QImage* above = forScreen(pointeurHaut(), dpr))
        p.drawImage(QPoint(whole(b - logicalWidth(*above) / 2), 8), *above);

    if (const QImage* cursor = forScreen(slider_cursor_08(), dpr)) {
        const double x = value * longueur / (maximum - minimum) + margeH;
        p.drawImage(QPoint(whole(x - logicalWidth(*cursor) / 2), 0), *cursor);
    }
}

double CustomCanvasSlider::valueFromPointer(int x) const
{
    // The rule measures from the control's left edge in its parent; with the cursor's half
    // width this puts the cursor's centre under the pointer.
    const int left = isWindow() ? 0 : this->x();
    const QImage* cursor = slider_cursor_08();
    const double halfCursor = cursor ? logicalWidth(*cursor) / 2 : 0;
    double v = longueur > 0 ? std::trunc((x + halfCursor - left) * (maximum - minimum) / longueur) : LimitMinimum;
    if (!(v > LimitMinimum))
        v = std::trunc(LimitMinimum);
    return std::min(double(maximum), v);
}

bool CustomCanvasSlider::handleMouseDown(QPoint pos)
{
    const bool taken = Canvas::handleMouseDown(pos);
    value = valueFromPointer(pos.x());
    refreshNow();
    return taken;
}

void CustomCanvasSlider::handleMouseDrag(QPoint pos)
{
    value = valueFromPointer(pos.x());
    refreshNow();
}

void CustomCanvasSlider::moveTo(double target)
{
    double v = target;
    if (!(v > LimitMinimum))
        v = LimitMinimum;
    v = std::min(double(maximum), v);
    const QPoint at(whole(margeH + (maximum > minimum ? (v - minimum) * longueur / (maximum - minimum) : 0)),
                    height() / 2);
    const bool taken = Canvas::handleMouseDown(at);
    value = v;
    refreshNow();
    if (taken)
        Canvas::handleMouseUp(at);
}

void CustomCanvasSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        moveTo(value - singleStep);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        moveTo(value + singleStep);
        break;
    case Qt::Key_PageDown:
        moveTo(value - pageStep);
        break;
    case Qt::Key_PageUp:
        moveTo(value + pageStep);
        break;
    case Qt::Key_Home:
        moveTo(LimitMinimum);
        break;
    case Qt::Key_End:
        moveTo(maximum);
        break;
    default:
        Canvas::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CustomCanvasSlider::paintOver(QPainter& painter)
{
    if (!tempPict.isNull())
        painter.drawImage(QPoint(0, 0), tempPict);
}

} // namespace tavlor
