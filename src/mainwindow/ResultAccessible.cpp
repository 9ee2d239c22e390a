// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultAccessible.h"

#include "Languages.h"

#include "ControlAccessible.h"
#include "LinkLabel.h"
#include "SpokenText.h"

#include <QAccessibleWidget>
#include <QStyle>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>

namespace tavlor {
namespace {

class ResultAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ResultAccessible(ResultValueLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return spokenName();
        case QAccessible::Value:
            return label()->text();
        case QAccessible::Description:
            return spokenDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A link does what a click does.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (link())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && link())
            link()->click();
        else if (action == setFocusAction())
            focusControl(widget());
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && link())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // QAccessibleTextInterface: the shown text, read-only, without selection or caret.
    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return int(label()->text().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        Q_UNUSED(offset)
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Where a character stands on screen, for plain text laid out line by line.
    QRect characterRect(int offset) const override
    {
        const QString all = label()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetricsF metrics(label()->font());
        const qsizetype lineStart = all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
        const int line = int(all.left(lineStart).count(QLatin1Char('\n')));
        qsizetype lineEnd = all.indexOf(QLatin1Char('\n'), offset);
        if (lineEnd < 0)
            lineEnd = all.size();
        const QString lineText = all.mid(lineStart, lineEnd - lineStart);
        const QRect area = label()->contentsRect();
        double x = area.left();
        const Qt::Alignment align = QStyle::visualAlignment(label()->layoutDirection(), label()->alignment());
        if (align & Qt::AlignRight)
            x = area.right() - metrics.horizontalAdvance(lineText);
        else if (align & Qt::AlignHCenter)
            x = area.left() + (area.width() - metrics.horizontalAdvance(lineText)) / 2;
        x += metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
        const double y = area.top() + line * metrics.lineSpacing();
        const QRectF r(x, y, metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(label()->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }

private:
    ResultValueLabel* label() const { return static_cast<ResultValueLabel*>(widget()); }
    LinkLabel* link() const { return qobject_cast<LinkLabel*>(widget()); }

    QString spokenName() const
    {
        QString caption = label()->caption();
        if (caption.isEmpty())
            caption = label()->accessibleName();
        const QString shown = label()->spokenText();
        if (caption.isEmpty())
            return shown;
        return shown.isEmpty() ? caption : caption + QStringLiteral(": ") + shown;
    }

    // The exact value, where the label has one; a bare figure is a distance in metres.
    QString spokenDescription() const
    {
        const QString exact = label()->toolTip();
        if (label()->speech() == ResultValueLabel::Speech::Angles)
            return spokenAngles(exact);
        static const QRegularExpression bareFigure(QStringLiteral("^-?\\d+(?:[.,]\\d+)?$"));
        if (bareFigure.match(exact).hasMatch())
            return spokenDistances(exact + QStringLiteral("m"));
        return spokenDistances(exact);
    }
};

// Asked with the most derived class name first, so this answers before Qt's own label
// interface does.
QAccessibleInterface* resultFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultValueLabel::staticMetaObject.className()))
        return new ResultAccessible(static_cast<ResultValueLabel*>(object), QAccessible::StaticText);
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new ResultAccessible(static_cast<ResultValueLabel*>(object), QAccessible::Link);
    return nullptr;
}

} // namespace

ResultValueLabel::ResultValueLabel(QWidget* parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(resultFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

QString ResultValueLabel::spokenText() const
{
    // The camera information runs over several lines: one phrase each.
    QStringList lines = wholeText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    QString shown = lines.join(QStringLiteral(", "));
    // A one-line text that begins with its own short caption ("Crop Factor : x1") would have
    // the caption said twice: the label's caption says it already. Any language's letters: a
    // translated caption ("Facteur de conversion : x1,5", "Crop-Faktor: x1,5") is said once too.
    static const QRegularExpression ownCaption(QStringLiteral("^\\p{L}[\\p{L}.' -]*:\\s*"));
    if (lines.size() == 1 && !caption_.isEmpty())
        shown.remove(ownCaption);
    return speech_ == Speech::Angles ? spokenAngles(shown) : spokenDistances(shown);
}

void ResultValueLabel::setText(const QString& text)
{
    whole_.clear();
    showText(text);
}

void ResultValueLabel::setFittedText(const QString& text)
{
    if (!translationInstalled()) {
        setText(text);
        return;
    }
    const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, contentsRect().width());
    if (shown == text) {
        whole_.clear();
        setToolTip(QString());
    } else {
        whole_ = text;
        shortened_ = shown;
        setToolTip(text);
    }
    showText(shown);
}

QString ResultValueLabel::wholeText() const
{
    // A text set since, through a QLabel pointer, is whole again.
    const QString shown = QLabel::text();
    return !whole_.isEmpty() && shown == shortened_ ? whole_ : shown;
}

void ResultValueLabel::showText(const QString& text)
{
    const QString old = QLabel::text();
    if (old == text)
        return;
    // QLabel tells of the name's change itself while the widget has no accessible name of its
    // own, which is why the caption lives apart from it.
    QLabel::setText(text);
    // Only where assistive technology listens: asking for the label's interface costs
    // allocations at every new text of a drag.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}

void setResultText(QLabel* label, const QString& text)
{
    if (auto* result = qobject_cast<ResultValueLabel*>(label))
        result->setText(text);
    else
        label->setText(text);
}

} // namespace tavlor
