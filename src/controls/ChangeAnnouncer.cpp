// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeAnnouncer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>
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
    if (className == QLatin1String(ChangeNotice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ChangeAnnouncer::ChangeAnnouncer(QWidget* window, std::function<QString(QWidget*)> summary)
    : QObject(window), window_(window), summary_(std::move(summary))
{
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
    connect(&settle_, &QTimer::timeout, this, &ChangeAnnouncer::settled);
}

void ChangeAnnouncer::resultsChanged()
{
    if (!window_->isActiveWindow())
        return;
    // A drag changes the results at every movement: the timer is started once and the time of
    // the last change noted, rather than the timer taken down and set up again each time.
    lastChange_.start();
    if (!settle_.isActive())
        settle_.start(kSettleMs);
}

void ChangeAnnouncer::settled()
{
    const qint64 left = kSettleMs - lastChange_.elapsed();
    if (left > 0) {
        settle_.start(static_cast<int>(left));
        return;
    }
    announce();
}

QString ChangeAnnouncer::lastSaid() const { return notice_->accessibleName(); }

void ChangeAnnouncer::announce()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window_ || !window_->isActiveWindow())
        return;
    const QString text = summary_(focus);
    if (text.isEmpty())
        return;
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
}

SpokenAnswers::SpokenAnswers(QWidget* window)
    : window_(window), announcer_(new ChangeAnnouncer(window, [this](QWidget*) { return news(); }))
{
}

void SpokenAnswers::set(int part, const QString& spoken)
{
    Answer& a = answers_[part];
    if (!window_->isActiveWindow()) {
        a.now = a.heard = spoken;
        return;
    }
    if (a.now == spoken)
        return;
    a.now = spoken;
    announcer_->resultsChanged();
}

QString SpokenAnswers::news()
{
    QStringList said;
    for (auto& [part, a] : answers_) {
        if (a.now != a.heard && !a.now.isEmpty())
            said << a.now;
        a.heard = a.now;
    }
    return said.join(QStringLiteral(". "));
}

} // namespace tavlor

#include "ChangeAnnouncer.moc"
