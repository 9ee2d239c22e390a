#include "CustomCheckBox.h"

#include "Assets.h"

#include "ControlAccessible.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

namespace tavlor {

namespace {
const QColor kCaptionGrey(0x71, 0x71, 0x71);
}

CustomCheckBox::CustomCheckBox(QWidget* parent)
    : Canvas(parent)
{
    installControlAccessibility();
    setFocusPolicy(Qt::TabFocus); // a click acts at once: it leaves the focus where it was
    if (const QImage* track = background_checkBox_03())
        setBackdrop(*track);
}

void CustomCheckBox::showEvent(QShowEvent* event)
{
    Canvas::showEvent(event);
    if (const QImage* track = forScreen(background_checkBox_03(), devicePixelRatioF()))
        setBackdrop(*track);
}

void CustomCheckBox::currentaction()
{
    if (action)
        action();
}

void CustomCheckBox::click()
{
    if (handleMouseDown({}))
        handleMouseUp({});
}

void CustomCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (!keyAsClick(event, event->key() == Qt::Key_Space, {}))
        Canvas::keyPressEvent(event);
}

void CustomCheckBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!keyAsClick(event, event->key() == Qt::Key_Space, {}))
        Canvas::keyReleaseEvent(event);
}

bool CustomCheckBox::handleMouseDown(QPoint)
{
    clickDown = true;
    update();
    return true; // so that the release comes to us
}

void CustomCheckBox::handleMouseUp(QPoint)
{
    if (Sound* click = ButtonClick3())
        click->play();
    // A press and its release can arrive before any paint; the half-way knob is stale by now
    // and must not stay on screen as the last frame.
    clickDown = false;
    value = !value;
    update();
    announceChecked(this);
    currentaction();
}

void CustomCheckBox::paintOver(QPainter& p)
{
    const QImage* track = forScreen(background_checkBox_03(), devicePixelRatioF());
    const int trackWidth = track ? int(logicalWidth(*track)) : 0;
    const int trackHeight = track ? int(logicalHeight(*track)) : height();

    if (const QImage* knob = forScreen(background_checkBox_Button_03(), devicePixelRatioF())) {
        int knobX = value ? 0 : 18;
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
    const QString caption = p.fontMetrics().elidedText(label, Qt::ElideRight, kLabelWidth);
    p.drawText(QPoint(trackWidth + 10, middle + 4), caption);
}

} // namespace tavlor
