// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace tavlor {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// What made a window's size fixed, kept while it is maximized or full screen.
struct FixedSize {
    QSize minimum;
    QSize maximum;
    QLayout::SizeConstraint constraint = QLayout::SetDefaultConstraint;
};

bool hasFixedSize(const QWidget& window)
{
    if (window.layout() && window.layout()->sizeConstraint() == QLayout::SetFixedSize)
        return true;
    return window.minimumSize() == window.maximumSize();
}

bool isLarge(Qt::WindowStates state) { return state & (Qt::WindowMaximized | Qt::WindowFullScreen); }

// Watches every window with a title bar as it first shows. One whose size is fixed when a
// maximize or full-screen request leaves is freed at once (the compositor's answer, the new
// size, comes later and must find the window free to take it), and fixed again only once the
// compositor has confirmed the normal state (a window that shrinks before that breaks the
// protocol too).
class FixedWindowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show)
                watch(*widget);
            else if (event->type() == QEvent::WindowStateChange && !isLarge(widget->windowState()))
                fix(*widget);
            // A message box fixes its size again at every layout request: while it is freed,
            // it keeps the layout it has.
            else if (event->type() == QEvent::LayoutRequest && qobject_cast<QMessageBox*>(widget) && isFreed(*widget))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(QWidget& widget)
    {
        if (!widget.isWindow() || watched_.contains(&widget) || !widget.windowHandle())
            return;
        const Qt::WindowType type = widget.windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || widget.windowFlags().testFlag(Qt::FramelessWindowHint))
            return;
        watched_.insert(&widget, std::nullopt);
        QWidget* key = &widget;
        connect(&widget, &QObject::destroyed, this, [this, key] { watched_.remove(key); });
        connect(widget.windowHandle(), &QWindow::windowStateChanged, &widget, [this, key](Qt::WindowState state) {
            if (isLarge(state))
                loosen(*key);
        });
    }

    bool isFreed(QWidget& window) const
    {
        const auto found = watched_.constFind(&window);
        return found != watched_.cend() && found->has_value();
    }

    void loosen(QWidget& window)
    {
        auto found = watched_.find(&window);
        // Whether the size is fixed is asked now: a message box fixes its size as it shows.
        if (found == watched_.end() || found->has_value() || !hasFixedSize(window))
            return;
        QLayout* layout = window.layout();
        *found = FixedSize{window.minimumSize(), window.maximumSize(),
                           layout ? layout->sizeConstraint() : QLayout::SetDefaultConstraint};
        if (layout && (*found)->constraint == QLayout::SetFixedSize)
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void fix(QWidget& window)
    {
        auto found = watched_.find(&window);
        if (found == watched_.end() || !found->has_value())
            return;
        const FixedSize fixed = **found;
        *found = std::nullopt;
        QLayout* layout = window.layout();
        if (layout && fixed.constraint == QLayout::SetFixedSize) {
            layout->setSizeConstraint(QLayout::SetFixedSize);
            layout->activate();
        } else {
            window.setMinimumSize(fixed.minimum);
            window.setMaximumSize(fixed.maximum);
        }
    }

    // The fixed-size windows, each with what fixed its size while it is freed.
    QHash<QWidget*, std::optional<FixedSize>> watched_;
};

} // namespace

bool canPlaceTopLevels() { return !onWayland(); }

void honourMaximizeOfFixedWindows()
{
    static QPointer<FixedWindowWatcher> watcher;
    if (watcher || !onWayland() || !qApp)
        return;
    watcher = new FixedWindowWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void activateOwnerWhenClosed(QDialog& dialog)
{
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
        if (owner && owner->isVisible())
            owner->activateWindow();
    });
}

void centreOver(QWidget& window, const QWidget& over)
{
    const Qt::WindowType type = window.windowType();
    if (!canPlaceTopLevels() && type != Qt::Popup && type != Qt::ToolTip)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(over.frameGeometry().center());
    window.move(frame.topLeft());
}

void whenOnScreen(QWidget& window, std::function<void()> then)
{
    QWindow* handle = window.windowHandle();
    if (!handle || handle->isExposed()) {
        then();
        return;
    }
    // Waits for the first exposure, then goes.
    class Waiter final : public QObject {
    public:
        Waiter(QWindow* watched, std::function<void()> action) : QObject(watched), action_(std::move(action))
        {
            watched->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                auto action = std::move(action_);
                deleteLater();
                // After the exposure is handled: the window has drawn and is mapped.
                QTimer::singleShot(0, std::move(action));
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> action_;
    };
    new Waiter(handle, std::move(then));
}

} // namespace tavlor
