#include "ResultAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace tavlor {
namespace {

class ResultAccessible final : public QAccessibleWidget {
public:
    explicit ResultAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        auto* label = static_cast<QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName();
        case QAccessible::Value:
            return label->text();
        case QAccessible::Description:
            return label->toolTip(); // the exact value, where the label has one
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// Asked with the most derived class name first, so this answers before Qt's own label
// interface does.
QAccessibleInterface* resultFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultValueLabel::staticMetaObject.className()))
        return new ResultAccessible(static_cast<QLabel*>(object));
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

void setResultName(ResultValueLabel* label, const char* accessibleName)
{
    label->setAccessibleName(QString::fromUtf8(accessibleName));
}

} // namespace tavlor
