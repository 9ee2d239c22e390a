// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlAccessible.h"

#include "ApertureDialControl.h"
#include "CanvasButton.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "DistanceUnits.h"
#include "Formatting.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace tavlor {

namespace {

// The base class offers "set focus" for a focusable widget; each control adds its own.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role role, QStringList actions, QStringList keys)
        : QAccessibleWidget(w, role), actions_(std::move(actions)), keys_(std::move(keys))
    {
    }

    QStringList actionNames() const override { return actions_ + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (actions_.contains(action))
            perform(action);
        else if (action == setFocusAction())
            focusControl(widget());
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return actions_.contains(action) ? keys_ : QAccessibleWidget::keyBindingsForAction(action);
    }

protected:
    virtual void perform(const QString& action) = 0;

private:
    QStringList actions_;
    QStringList keys_;
};

// The drawn buttons, read as Qt reads its own: a toggle a check box with its state, a paging
// button a push button. Their action is a whole click, with its sound and its consequences, and
// "set focus" brings a window in the background forward, which Qt's buttons leave undone. Space
// and Return are how every button is pressed: a screen reader would read them out as the
// button's shortcut, so only the toggle names its key.
class ButtonAccessible final : public ControlAccessible {
public:
    explicit ButtonAccessible(QAbstractButton* w)
        : ControlAccessible(w, w->isCheckable() ? QAccessible::CheckBox : QAccessible::Button,
                            {w->isCheckable() ? toggleAction() : pressAction()},
                            w->isCheckable() ? QStringList{QStringLiteral("Space")} : QStringList{})
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return ControlAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = ControlAccessible::state();
        s.checkable = button()->isCheckable();
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

protected:
    void perform(const QString&) override { button()->click(); }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A slider with a value: the base of the distance slider and the aperture dial, which take
// the same keys.
class ValueAccessible : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit ValueAccessible(QWidget* w)
        : ControlAccessible(w, QAccessible::Slider, {increaseAction(), decreaseAction()},
                            {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Page Up"),
                             QStringLiteral("Page Down"), QStringLiteral("Home"), QStringLiteral("End")})
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ControlAccessible::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) // read out as the screen shows figures
            return withLocaleSeparator(QString::number(currentValue().toDouble()));
        return ControlAccessible::text(t);
    }
};

class DistanceSliderAccessible final : public ValueAccessible {
public:
    explicit DistanceSliderAccessible(CustomCanvasSlider* w) : ValueAccessible(w) {}

    // In the unit the window shows, metres or feet, as the control's name says.
    QVariant currentValue() const override { return shown(s()->value); }
    void setCurrentValue(const QVariant& v) override { s()->moveTo(fromShownUnit(v.toDouble()) * s()->unitsPerShown); }
    QVariant maximumValue() const override { return shown(s()->maximum); }
    QVariant minimumValue() const override { return shown(s()->LimitMinimum); }
    QVariant minimumStepSize() const override { return shown(s()->singleStep); }

protected:
    void perform(const QString& action) override
    {
        s()->moveTo(s()->value + (action == increaseAction() ? s()->singleStep : -s()->singleStep));
    }

private:
    CustomCanvasSlider* s() const { return static_cast<CustomCanvasSlider*>(widget()); }
    double shown(double units) const { return toShownUnit(units / s()->unitsPerShown); }
};

// The dial's value is the f-number, where the slider counts tenths of it: increasing it closes
// the diaphragm.
class ApertureDialAccessible final : public ValueAccessible {
public:
    explicit ApertureDialAccessible(ApertureDialControl* w) : ValueAccessible(w) {}

    QVariant currentValue() const override { return d()->fNumber(); }
    void setCurrentValue(const QVariant& v) override { d()->setValue(qRound(v.toDouble() * 10)); }
    QVariant maximumValue() const override
    {
        // A preset beyond the dial's end (f/32) is still the value shown.
        return std::max(d()->maximum() / 10.0, d()->fNumber());
    }
    QVariant minimumValue() const override { return d()->minimum() / 10.0; }
    QVariant minimumStepSize() const override { return d()->singleStep() / 10.0; }

protected:
    void perform(const QString& action) override
    {
        d()->triggerAction(action == increaseAction() ? QAbstractSlider::SliderSingleStepAdd
                                                      : QAbstractSlider::SliderSingleStepSub);
    }

private:
    ApertureDialControl* d() const { return static_cast<ApertureDialControl*>(widget()); }
};

// Asked with the most derived class name first, so these answer before Qt's generic widget.
QAccessibleInterface* controlFactory(const QString& className, QObject* object)
{
    auto is = [&](const QMetaObject& m) { return className == QLatin1String(m.className()); };
    if (is(CustomCanvasSlider::staticMetaObject))
        return new DistanceSliderAccessible(static_cast<CustomCanvasSlider*>(object));
    if (is(CustomCheckBox::staticMetaObject) || is(CanvasButton::staticMetaObject))
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    if (is(ApertureDialControl::staticMetaObject))
        return new ApertureDialAccessible(static_cast<ApertureDialControl*>(object));
    return nullptr;
}

} // namespace

void focusControl(QWidget* control)
{
    if (!control->isEnabled())
        return;
    // A screen reader moving to a control of a window in the background brings the window
    // forward, so that the keys it sends next reach the control.
    control->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

void installControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void announceValue(QWidget* control, double value)
{
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

} // namespace tavlor
