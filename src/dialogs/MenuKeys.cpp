// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuKeys.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

namespace tavlor {
namespace {

QString plain(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char('&'));
    return s;
}

bool hasMnemonic(const QString& text) { return !QKeySequence::mnemonic(text).isEmpty(); }

// Tells assistive technology of each change of a checkable item's state.
void announceCheckedChanges(QAction* a)
{
    QObject::connect(a, &QAction::toggled, a, [a] {
        if (!QAccessible::isActive())
            return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(a, changed);
        QAccessible::updateAccessibility(&event);
    });
}

// Watches a menu: first letters choose its items where their texts have no mnemonics, and
// its checkable items, those added later included, tell of their changes.
class MenuWatcher final : public QObject {
public:
    using QObject::QObject;

    void watch(QMenu* menu)
    {
        menu->installEventFilter(this);
        for (QAction* a : menu->actions())
            added(a);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu)
            return false;
        if (event->type() == QEvent::ActionAdded)
            added(static_cast<QActionEvent*>(event)->action());
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::ShiftModifier)
            return false;
        const QString typed = key->text();
        if (typed.size() != 1 || !typed.at(0).isLetterOrNumber())
            return false;
        const QChar letter = typed.at(0).toUpper();
        QList<QAction*> matches;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
                continue;
            if (hasMnemonic(a->text()))
                return false; // the menu's own mnemonics answer
            const QString text = plain(a->text());
            if (!text.isEmpty() && text.at(0).toUpper() == letter)
                matches.append(a);
        }
        if (matches.isEmpty())
            return false;
        const qsizetype current = matches.indexOf(menu->activeAction());
        moveTo(menu, matches.at((current + 1) % matches.size()));
        if (matches.size() == 1) {
            // Chosen as Return chooses it: the command runs, or the submenu opens.
            QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &choose);
        }
        return true;
    }

private:
    // Moves the menu's highlight as the arrow keys move it: choosing the item directly would
    // also open a submenu it holds.
    static void moveTo(QMenu* menu, QAction* target)
    {
        const QList<QAction*> all = menu->actions();
        for (qsizetype steps = 0; steps < all.size() && menu->activeAction() != target; ++steps) {
            const bool down = !menu->activeAction() || all.indexOf(target) > all.indexOf(menu->activeAction());
            QKeyEvent arrow(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &arrow);
        }
    }

    void added(QAction* a)
    {
        if (a->menu())
            watch(a->menu());
        else if (a->isCheckable())
            announceCheckedChanges(a);
    }
};

// The menus of the bar as assistive technology reads them. Qt's own menu items say "checked"
// of a checkable item only when it is, and nothing when it is not; here a checkable item is a
// check box, checked or not. Qt's menu takes its items for its own kind, so the menus that hold
// these items are read through the class below too.
QPointer<QMenuBar> g_bar;

// Whether a menu hangs from the bar, directly or through other menus.
bool inBar(const QObject* o)
{
    for (; o; o = o->parent())
        if (o == g_bar)
            return true;
    return false;
}

QMenu* menuHolding(QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o); menu && inBar(menu) && menu->actions().contains(action))
            return menu;
    return nullptr;
}

class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    // A submenu's item holds the submenu.
    int childCount() const override { return isValid() && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && childCount() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return plain(action_->text());
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid() || !menu_->isVisible())
            return {};
        const QRect r = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::MenuItem;
        if (action_->isSeparator())
            return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.disabled = !action_->isEnabled();
        s.hasPopup = action_->menu() != nullptr;
        if (!menu_->isVisible() || !action_->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.focusable = !action_->isSeparator();
        if (menu_->activeAction() == action_) {
            s.focused = true;
            s.active = true;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid() || action_->isSeparator() || !action_->isEnabled())
            return {};
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!actionNames().contains(name))
            return;
        if (QMenu* submenu = action_->menu()) {
            menu_->setActiveAction(action_);
            submenu->popup(rect().topRight());
            return;
        }
        // Chosen as a click chooses it: the menus close, then the command runs.
        for (QWidget* w = menu_; qobject_cast<QMenu*>(w); w = w->parentWidget())
            w->hide();
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> items = menu()->actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* a = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return a ? QAccessible::queryAccessibleInterface(a) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return plain(menu()->title());
        return QAccessibleWidget::text(t);
    }
    // Inside the item that opens it: a top menu's in the bar, a submenu's in its menu.
    QAccessibleInterface* parent() const override
    {
        QAction* opener = menu()->menuAction();
        if (auto* holder = qobject_cast<QMenu*>(menu()->parentWidget()); holder && holder->actions().contains(opener))
            return QAccessible::queryAccessibleInterface(opener);
        if (g_bar) {
            const qsizetype index = g_bar->actions().indexOf(opener);
            if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(g_bar.data()); bar && index >= 0)
                return bar->child(int(index));
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* menuFactory(const QString&, QObject* object)
{
    if (auto* menu = qobject_cast<QMenu*>(object); menu && inBar(menu))
        return new MenuAccessible(menu);
    if (auto* action = qobject_cast<QAction*>(object))
        if (QMenu* menu = menuHolding(action))
            return new MenuItemAccessible(action, menu);
    return nullptr;
}

// While a screen reader listens, Qt hands every key press to it and delivers the press only
// once the reader answers, but matches shortcuts at once. Alt+F then opens Fichier before the
// Alt press itself arrives, and that late Alt press, which in an open menu means "close", shuts
// the menu again: the first Alt+F after start, when the reader answers slowest, seemed to do
// nothing. A menu that opens while Alt presses are still on their way ignores those presses.
class LateAltPresses final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            stale_ = pressed_ - delivered_;
            return false;
        }
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
            return false;
        // Each press reaches the window first, then the widget it is for.
        const bool atWindow = watched->isWindowType();
        if (type == QEvent::ShortcutOverride && atWindow && event->spontaneous())
            ++pressed_;
        if (type == QEvent::KeyPress && atWindow)
            ++delivered_;
        if (type == QEvent::KeyPress && stale_ > 0 && qobject_cast<QMenu*>(watched)) {
            --stale_;
            return true;
        }
        return false;
    }

private:
    int pressed_ = 0;   // Alt presses as they happened
    int delivered_ = 0; // and as they were delivered
    int stale_ = 0;     // presses made before the open menu showed, not yet delivered
};

} // namespace

// Opens a top menu with its first item chosen, as its mnemonic would.
void openMenu(QMenuBar* bar, QAction* top)
{
    bar->setActiveAction(top);
    if (QMenu* menu = top->menu())
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                menu->setActiveAction(a);
                break;
            }
}

void installMenuKeys(QMenuBar* bar)
{
    g_bar = bar;
    qApp->installEventFilter(new LateAltPresses(bar));
    static const bool installed = [] {
        QAccessible::installFactory(menuFactory);
        return true;
    }();
    Q_UNUSED(installed)

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty())
            openMenu(bar, menus.first());
    });

    auto* watcher = new MenuWatcher(bar);
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        watcher->watch(menu);
        const QString text = plain(top->text());
        if (hasMnemonic(top->text()) || text.isEmpty())
            continue;
        // A title that starts with an accented letter ("Édition") opens with the plain letter too,
        // which every keyboard has.
        QList<QChar> letters{text.at(0).toUpper()};
        if (const QString plainLetter = letters.first().decomposition().left(1);
            !plainLetter.isEmpty() && plainLetter.at(0).isLetter())
            letters << plainLetter.at(0);
        for (const QChar letter : letters) {
            auto* open = new QShortcut(QKeySequence(QStringLiteral("Alt+") + letter), bar);
            QObject::connect(open, &QShortcut::activated, bar, [bar, top] { openMenu(bar, top); });
        }
    }
}

} // namespace tavlor
