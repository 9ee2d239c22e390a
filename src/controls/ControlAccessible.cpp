// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlAccessible.h"

#include "ApertureDialControl.h"
#include "CanvasButton.h"
#include "CustomCanvasSlider.h"
#include "CustomCheckBox.h"
#include "DistanceUnits.h"
#include "Formatting.h"
#include "SpokenSlider.h"
#include "SpokenText.h"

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

// A slider with a value: the base of the distance slider, the aperture dial and the zoom
// slider, which take the same keys. Its value is also given as the text the window shows, its
// unit in words ("f/4.5", "8.0 metres"): Orca reads a value from the "valuetext" object
// attribute where there is one; without it, Orca 48 (Debian 13's) asks the Value interface for
// a text that Qt's AT-SPI bridge does not give, and then says the number cut to a whole one.
// Qt 6.8 and later pass custom attributes on to AT-SPI; earlier ones pass none, and Orca 43
// (Debian 12's) writes the number with the decimals of the step instead.
class ValueAccessible : public ControlAccessible,
                        public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                        public QAccessibleAttributesInterface
#endif
{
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (t == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
#endif
        return ControlAccessible::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) // read out as the screen shows figures
            return withLocaleSeparator(QString::number(currentValue().toDouble()));
        return ControlAccessible::text(t);
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), valueText()}});
    }
#endif

    // The value as the window shows it, in words.
    virtual QString valueText() const = 0;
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
    QString valueText() const override { return spokenDistances(distanceText(s()->value / s()->unitsPerShown)); }

protected:
    void perform(const QString& action) override
    {
        s()->moveTo(s()->value + (action == increaseAction() ? s()->singleStep : -s()->singleStep));
    }

private:
    CustomCanvasSlider* s() const { return static_cast<CustomCanvasSlider*>(widget()); }
    double shown(double units) const { return toShownUnit(units / s()->unitsPerShown); }
};

// A step of a standard slider, as its arrow keys take one.
void stepSlider(QAbstractSlider* slider, bool increase)
{
    slider->triggerAction(increase ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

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
    QString valueText() const override { return QStringLiteral("f/") + plainText(d()->fNumber()); }

protected:
    void perform(const QString& action) override { stepSlider(d(), action == increaseAction()); }

private:
    ApertureDialControl* d() const { return static_cast<ApertureDialControl*>(widget()); }
};

class SpokenSliderAccessible final : public ValueAccessible {
public:
    explicit SpokenSliderAccessible(SpokenSlider* w) : ValueAccessible(w) {}

    QVariant currentValue() const override { return s()->value(); }
    void setCurrentValue(const QVariant& v) override { s()->setValue(v.toInt()); }
    QVariant maximumValue() const override { return s()->maximum(); }
    QVariant minimumValue() const override { return s()->minimum(); }
    QVariant minimumStepSize() const override { return s()->singleStep(); }
    QString valueText() const override { return s()->valueText(); }

protected:
    void perform(const QString& action) override { stepSlider(s(), action == increaseAction()); }

private:
    SpokenSlider* s() const { return static_cast<SpokenSlider*>(widget()); }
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
    if (is(SpokenSlider::staticMetaObject))
        return new SpokenSliderAccessible(static_cast<SpokenSlider*>(object));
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
