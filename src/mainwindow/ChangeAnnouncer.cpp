/*
 * Gives assistive technology a spoken summary of changed results without drawing anything. A
 * factory gives the hidden 1×1 ChangeNotice widget a Notification role. resultsChanged restarts a
 * single-shot timer, so a burst of changes leads to one call of announce. announce asks the
 * summary callback for text about the focused widget and sets it as the notice's accessible name.
 */
#include "ChangeAnnouncer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace tavlor {
namespace {

// The summary's carrier: an empty widget that assistive technology knows as a notification,
// shown for each summary. Screen readers speak a notification as it appears.
class ChangeNotice final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object)
{
    // Only ChangeNotice gets this interface. Any other class returns nullptr, which leaves it to
    // other factories or Qt's default.
    if (className == QLatin1String(ChangeNotice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ChangeAnnouncer::ChangeAnnouncer(QWidget* window, std::function<QString(QWidget*)> summary)
    : QObject(window), window_(window), summary_(std::move(summary))
{
    // The static runs once per process, so the factory is installed once however many announcers
    // are built.
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed)
    notice_ = new ChangeNotice(window);
    notice_->setObjectName(QStringLiteral("ChangeNotice"));
    notice_->setGeometry(0, 0, 1, 1);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->hide();

    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &ChangeAnnouncer::announce);
}

void ChangeAnnouncer::resultsChanged()
{
    // Restarting a running single-shot timer pushes its timeout back. Changes 100 ms apart
    // announce once, 350 ms after the last one.
    if (window_->isActiveWindow())
        settle_.start();
}

QString ChangeAnnouncer::lastSaid() const { return notice_->accessibleName(); }

void ChangeAnnouncer::announce()
{
    QWidget* focus = QApplication::focusWidget();
    // This is checked again because the focus or activation may have moved during the wait.
    if (!focus || focus->window() != window_ || !window_->isActiveWindow())
        return;
    const QString text = summary_(focus);
    if (text.isEmpty())
        return;
    // Hiding before showing makes each summary a new appearance, even while the notice is already
    // shown.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
}

} // namespace tavlor

#include "ChangeAnnouncer.moc"
