// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomCheckBox.h"

#include "Assets.h"
#include "Canvas.h"
#include "ControlAccessible.h"

#include <QGuiApplication>
#include <QPainter>

namespace tavlor {

namespace {
const QColor kCaptionGrey(0x71, 0x71, 0x71);
}

CustomCheckBox::CustomCheckBox(QWidget* parent) : QAbstractButton(parent)
{
    installControlAccessibility();
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus); // a click acts at once: it leaves the focus where it was
    if (const QImage* track = background_checkBox_03())
        m_track = *track;
    connect(this, &QAbstractButton::pressed, this, [this] {
        clickDown = true;
        update();
    });
    connect(this, &QAbstractButton::toggled, this, [this] { switched(); });
}

void CustomCheckBox::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    if (const QImage* track = forScreen(background_checkBox_03(), devicePixelRatioF());
        track && replacePicture(m_track, *track))
        update();
}

void CustomCheckBox::currentaction()
{
    if (action)
        action();
}

bool CustomCheckBox::hitButton(const QPoint&) const { return true; }

void CustomCheckBox::switched()
{
    if (Sound* click = ButtonClick3())
        click->play();
    // A press and its release can arrive before any paint; the half-way knob is stale by now
    // and must not stay on screen as the last frame.
    clickDown = false;
    update();
    currentaction();
}

void CustomCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_track.isNull())
        p.drawImage(QPoint(0, 0), m_track); // at its logical size
    const QImage* track = forScreen(background_checkBox_03(), devicePixelRatioF());
    const int trackWidth = track ? int(logicalWidth(*track)) : 0;
    const int trackHeight = track ? int(logicalHeight(*track)) : height();

    if (const QImage* knob = forScreen(background_checkBox_Button_03(), devicePixelRatioF())) {
        int knobX = isChecked() ? 0 : 18;
        if (clickDown) {
            clickDown = false;
            knobX = 9;
        }
        p.drawImage(QPoint(knobX, 0), *knob);
    } else {
        clickDown = false;
    }

    p.setPen(kCaptionGrey);
    const int middle = trackHeight / 2;
    p.drawLine(trackWidth, middle + 1, trackWidth + 7, middle + 1);

    QFont font = QGuiApplication::font();
    font.setPixelSize(kLabelTextSize);
    p.setFont(font);
    const QString caption = p.fontMetrics().elidedText(text(), Qt::ElideRight, kLabelWidth);
    p.drawText(QPoint(trackWidth + 10, middle + 4), caption);
    if (hasFocus())
        paintFocusIndicator(p, QRectF(rect()));
}

} // namespace tavlor
