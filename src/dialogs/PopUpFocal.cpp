// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopUpFocal.h"

#include "Assets.h"
#include "DialogHost.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Formatting.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace tavlor {
namespace {

// Digits, the point and the locale's decimal separator are what a distance is typed with:
// "1,5" and "1.5" are the same distance in a comma locale.
bool distanceCharacter(QChar c)
{
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
        return true;
    const QString separator = QLocale().decimalPoint();
    return separator.size() == 1 && c == separator.front();
}

// The key filter keeps other keys out; this keeps them out of whatever else enters the field:
// a paste from the context menu or a shortcut, a middle-click selection, a drop. Anything else
// is taken out of what arrives.
class DistanceCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            if (distanceCharacter(c)) {
                kept += c;
                if (i < pos)
                    ++keptBeforeCursor;
            }
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }
};

} // namespace

// A popup of the main window: the one kind of window that Wayland lets a program place, and
// that every desktop keeps over its window. It grabs the pointer and the keys while it shows, so
// nothing else of the program takes input meanwhile, as with a modal window.
PopUpFocal::PopUpFocal(DialogHost& host, QWidget* parent) : ClassBubbleWindow(parent, Qt::Popup), host_(host)
{
    setObjectName(QStringLiteral("PopUpFocal"));
    setFixedSize(184, 100);
    setBackdrop(background_bubble_grey());

    TextField1 = new QLineEdit(this);
    TextField1->setObjectName(QStringLiteral("TextField1"));
    TextField1->setGeometry(52, 39, 80, 22);
    TextField1->setAlignment(Qt::AlignCenter);
    // The rounded field of the platform, black on white, without a focus ring.
    TextField1->setAttribute(Qt::WA_MacShowFocusRect, false);
    TextField1->setStyleSheet(QStringLiteral(
        "QLineEdit { color: black; background: white; border: 1px solid #9a9a9a; border-radius: 10px; }"));
    TextField1->installEventFilter(this);
    TextField1->setValidator(new DistanceCharacters(TextField1));
    setAccessibleName(tr("Set distance"));
}

PopUpFocal& PopUpFocal::instance(DialogHost& host)
{
    static QPointer<PopUpFocal> shared;
    if (!shared)
        shared = new PopUpFocal(host, host.hostWindow());
    return *shared;
}

void PopUpFocal::prepare()
{
    wasActive_ = false;
    TextField1->setText(plainText(toShownUnit(Module_engines.gDistance)));
    // The figure alone says nothing of its unit: the field's name does.
    TextField1->setAccessibleName(distancesInFeet() ? tr("Focus distance in feet") : tr("Focus distance in metres"));
    ShowAt(host_.hostWindow(), host_.focusDistanceLabel(), 3);
}

void PopUpFocal::openModal()
{
    prepare();
    // Shown and waited for as a menu is: a popup shown by exec() gets no keys on Wayland.
    QEventLoop loop;
    QPointer<PopUpFocal> self(this);
    loop_ = &loop;
    show();
    TextField1->setFocus();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (self)
        loop_ = nullptr;
}

void PopUpFocal::hideEvent(QHideEvent* event)
{
    // Accepted, refused, or closed by a click elsewhere: the opener goes on.
    if (loop_)
        loop_->quit();
    ClassBubbleWindow::hideEvent(event);
}

PopUpFocal::Limits PopUpFocal::limits() const
{
    const double scale = Module_engines.gSliderScale;
    const double lo = host_.sliderLimitMinimum() / scale;
    const double hi = host_.sliderMaximum() / scale;
    if (!distancesInFeet())
        return {lo, hi, lo, hi, plainText(lo), plainText(hi)};
    // A limit in feet is written cut inward to hundredths (1.32 and 164.04 for 0.4 m and 50 m),
    // so that the limit shown is itself accepted at the next Return.
    const double low = toShownUnit(lo);
    const double high = toShownUnit(hi);
    return {lo, hi, low, high, plainText(std::ceil(low * 100) / 100), plainText(std::floor(high * 100) / 100)};
}

bool PopUpFocal::acceptEntry()
{
    const double v = localeValue(TextField1->text());
    const Limits l = limits();
    if (!(v < l.shownLow) && !(l.shownHigh < v)) {
        // Feet turned back into metres stay within the slider's range.
        const double metres = distancesInFeet() ? std::clamp(fromShownUnit(v), l.low, l.high) : v;
        Module_engines.gDistance = metres;
        host_.distanceEntered(metres);
        accept();
        return true;
    }
    feedback().beep();
    if (v < l.shownLow)
        TextField1->setText(l.lowText);
    else if (v > l.shownHigh)
        TextField1->setText(l.highText);
    return false;
}

bool PopUpFocal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != TextField1 || event->type() != QEvent::KeyPress)
        return ClassBubbleWindow::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        acceptEntry();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    // Only digits and the decimal separators reach the field; letters, signs, blanks, tab, the
    // arrows (and the comma where it is no decimal separator) are dropped.
    const QString text = key->text();
    return !(text.size() == 1 && distanceCharacter(text[0]));
}

void PopUpFocal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            wasActive_ = true;
        else if (wasActive_ && isVisible()) {
            wasActive_ = false;
            reject();
        }
    }
    ClassBubbleWindow::changeEvent(event);
}

} // namespace tavlor
