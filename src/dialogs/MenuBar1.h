// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QLabel;
class QMenu;

namespace tavlor {

// A command handler: takes nothing, reports whether it handled the command.
using MenuHandler = std::function<bool()>;
// Receives the tag (the mode index) of the circle-of-confusion mode the user chose.
using CocModeChooser = std::function<void(int)>;

// An item of a circle-of-confusion mode menu: its data is its tag, and choosing it hands the
// tag to the chooser instead of going through the command handlers.
class CoCMode_DynamicSubMenu final : public QAction {
    Q_OBJECT
public:
    CoCMode_DynamicSubMenu(const QString& text, int tag, CocModeChooser chooser, QObject* parent);
    int tag() const { return data().toInt(); }

private:
    CocModeChooser chooser_;
};

// The application's one menu bar. Every item and menu carries its name as objectName (a menu's
// own action too), so items are found and commands routed by name. Choosing an item runs the
// handler registered under its name; items without one do nothing, except the edit commands,
// which act on the focused text field, and the quit item, which closes every window (the main
// window's close asks for confirmation).
class MenuBar1 final : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar1(QWidget* parent = nullptr);
    ~MenuBar1() override;

    // The menu bar built last and still alive, or nullptr.
    static MenuBar1* shared();

    // The item or menu action named `name`, or nullptr.
    QAction* item(const QString& name) const;
    // The menu (top-level or submenu) named `name`, or nullptr.
    QMenu* menu(const QString& name) const;
    QAction* PreferencesMenu() const { return item(QStringLiteral("PreferencesMenu")); }
    QAction* ToolsCocMode() const { return item(QStringLiteral("ToolsCocMode")); }
    QMenu* cocModeSubmenu() const { return menu(QStringLiteral("ToolsCocMode")); }
    QAction* DistancesInFeet() const { return item(QStringLiteral("ToolsDistancesInFeet")); }

    // Registers the handler of the item `name`; a later registration replaces it.
    void AddMenuHandler(const QString& name, MenuHandler handler);
    bool hasHandler(const QString& name) const;
    // Runs the command of the item `name`; true when something handled it.
    bool dispatch(const QString& name);

    // The enabling step, run before any menu of the bar shows: Preferences disabled, the CoC
    // mode item enabled, the two pixel modes enabled only with pixel data (without it a pixel
    // mode in force goes back to 0), once the calculator has given a CoC an item naming it,
    // the check mark on the mode in force, and the check mark of "Distances in feet" on the
    // unit in force.
    void EnableMenuItems();

    // Fills the CoC Mode submenu with the three mode items (tags 0, 1, 2); choosing one calls
    // `chooser` with its tag, as does the calculated CoC's item (tag 3) the enabling step adds
    // later. Meant to run once, when the main window opens.
    void MenuBarCoCtype_init(CocModeChooser chooser);

private:
    QMenu* addTopMenu(const QString& name, const QString& text);
    QAction* addItem(const QString& menuName, const QString& name, const QString& text,
                     const QKeySequence& shortcut = {}, QAction::MenuRole role = QAction::NoRole);
    void addSeparator(const QString& menuName, const QString& name);
    void buildFileMenu();
    void buildEditMenu();
    void buildToolsMenu();
    void buildHelpMenu();
    bool builtInCommand(const QString& name);

    std::map<QString, MenuHandler> handlers_;
    CocModeChooser cocChooser_;
};

// A contextual circle-of-confusion menu, built afresh from the current state: the three modes
// with tags 0, 1 and 2, the pixel modes disabled without pixel data, the mode in force checked.
// Choosing an item calls `chooser` with its tag.
std::unique_ptr<QMenu> cocContextMenu(CocModeChooser chooser, QWidget* parent = nullptr);

// Gives `label` that contextual menu on a secondary click (or the platform's other context
// gesture); the menu is built anew at every request and deleted when it closes.
void attachCocContextMenu(QLabel* label, CocModeChooser chooser);

} // namespace tavlor
