// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBar1.h"

#include "CocModes.h"
#include "DistanceUnits.h"
#include "EngineState.h"
#include "MenuKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace tavlor {

namespace {

// A guarded pointer, so shared() returns nullptr once the bar is destroyed; each constructor
// overwrites it, so the bar built last wins.
QPointer<MenuBar1> g_shared;

// Every mode item carries this same name, so a lookup by it finds only the first of them.
const QString kCocItemName = QStringLiteral("CoCModeSubMenu");

// The text field the edit commands act on: the focused line edit, or the edit field of a
// focused editable combo box.
QLineEdit* focusedTextField()
{
    // With nothing focused this is null, and both casts then yield null, so the result is nullptr.
    QWidget* w = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    // A non-editable combo box has no line edit, so edit commands on it report unhandled.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}

} // namespace

// The tag lives in the action's data, so tag() reads it back when the item is triggered.
CoCMode_DynamicSubMenu::CoCMode_DynamicSubMenu(const QString& text, int tag, CocModeChooser chooser, QObject* parent)
    : QAction(text, parent), chooser_(std::move(chooser))
{
    setObjectName(kCocItemName);
    setData(tag);
    // Checkable, so that EnableMenuItems can put the check mark on the mode in force.
    setCheckable(true);
    // Stops the platform from moving the item out of the menu by its text.
    setMenuRole(QAction::NoRole);
    connect(this, &QAction::triggered, this, [this] {
        // With an empty chooser the item does nothing when chosen.
        if (chooser_)
            chooser_(this->tag());
    });
}

// The menus must all exist before the steps below: PreferencesMenu() looks its item up by name,
// and installMenuKeys walks the bar's top menus as they stand now. Build order is also bar order,
// so F10 opens Fichier.
MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    buildFileMenu();
    buildEditMenu();
    buildToolsMenu();
    buildHelpMenu();
    // Preferences never shows enabled, even where the platform lists it outside our menus.
    PreferencesMenu()->setEnabled(false);
    installMenuKeys(this);
    g_shared = this;
}

MenuBar1::~MenuBar1() = default;

MenuBar1* MenuBar1::shared() { return g_shared.data(); }

// The menu's own action gets the same name, so item(name) finds it as well as menu(name) finding
// the menu.
QMenu* MenuBar1::addTopMenu(const QString& name, const QString& text)
{
    QMenu* m = addMenu(text);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    // The enabling step runs each time this menu is about to show, so states are fresh when it
    // opens.
    connect(m, &QMenu::aboutToShow, this, &MenuBar1::EnableMenuItems);
    return m;
}

QAction* MenuBar1::addItem(const QString& menuName, const QString& name, const QString& text,
                           const QKeySequence& shortcut, QAction::MenuRole role)
{
    // The menu must already have been added with addTopMenu under menuName.
    QMenu* m = menu(menuName);
    auto* action = new QAction(text, m);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Without an explicit role, some platforms move items by their text alone.
    action->setMenuRole(role);
    m->addAction(action);
    // The name is captured by value and the handler is looked up only when the item is triggered.
    // Handlers registered after the bar is built therefore still apply.
    connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
    return action;
}

void MenuBar1::addSeparator(const QString& menuName, const QString& name)
{
    // Named like the items, so item() can find separators too.
    QAction* separator = menu(menuName)->addSeparator();
    separator->setObjectName(name);
}

void MenuBar1::buildFileMenu()
{
    const QString file = QStringLiteral("FileMenu");
    addTopMenu(file, tr("&Fichier"));
    // The roles let the platform move About, Preferences and Quit into its own application menu.
    addItem(file, QStringLiteral("AboutMenu"), aboutMenuText(), {}, QAction::AboutRole);
    addItem(file, QStringLiteral("donateMenu"), tr("Donate..."), {}, QAction::ApplicationSpecificRole);
    addItem(file, QStringLiteral("PreferencesMenu"), tr("Preferences"), {}, QAction::PreferencesRole);
    // The keys every desktop program gives its open, save and print commands.
    addItem(file, QStringLiteral("OpenConfigurationMenu"), tr("Open configuration..."),
            QKeySequence(QStringLiteral("Ctrl+O")));
    addItem(file, QStringLiteral("OpenPhotoMenu"), tr("Open photo..."), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    addItem(file, QStringLiteral("saveConfigurationMenu"), tr("Save configuration..."),
            QKeySequence(QStringLiteral("Ctrl+S")));
    addItem(file, QStringLiteral("print"), tr("Print configuration..."), QKeySequence(QStringLiteral("Ctrl+P")));
    addSeparator(file, QStringLiteral("UntitledSeparator"));
    addItem(file, QStringLiteral("FileQuit"), tr("Quitter"), QKeySequence(QStringLiteral("Ctrl+Q")), QAction::QuitRole);
}

void MenuBar1::buildEditMenu()
{
    const QString edit = QStringLiteral("EditMenu");
    //: The Edit menu
    addTopMenu(edit, tr("Edition"));
    //: Edit menu: undo the last change of the text field
    addItem(edit, QStringLiteral("EditUndo"), tr("Annuler"), QKeySequence(QStringLiteral("Ctrl+Z")));
    addSeparator(edit, QStringLiteral("UntitledMenu1"));
    addItem(edit, QStringLiteral("EditCut"), tr("Couper"), QKeySequence(QStringLiteral("Ctrl+X")));
    addItem(edit, QStringLiteral("EditCopy"), tr("&Copier"), QKeySequence(QStringLiteral("Ctrl+C")));
    addItem(edit, QStringLiteral("EditPaste"), tr("Coller"), QKeySequence(QStringLiteral("Ctrl+V")));
    //: Edit menu: delete the selected text
    addItem(edit, QStringLiteral("EditClear"), tr("Effacer"));
    addSeparator(edit, QStringLiteral("UntitledMenu0"));
    addItem(edit, QStringLiteral("EditSelectAll"), tr("Tout Sélectionner"), QKeySequence(QStringLiteral("Ctrl+A")));
}

void MenuBar1::buildToolsMenu()
{
    const QString tools = QStringLiteral("ToolsMenu");
    //: The Tools menu
    QMenu* m = addTopMenu(tools, tr("Tools"));
    addItem(tools, QStringLiteral("gotohyperfocalMenu"), tr("Go to hyperfocal"));
    addItem(tools, QStringLiteral("ToolsEnternewdistance"), tr("Set distance..."));
    addSeparator(tools, QStringLiteral("Tools"));
    // The submenu starts empty; the main window fills it when it opens.
    QMenu* coc = m->addMenu(tr("CoC Mode"));
    coc->setObjectName(QStringLiteral("ToolsCocMode"));
    coc->menuAction()->setObjectName(QStringLiteral("ToolsCocMode"));
    coc->menuAction()->setMenuRole(QAction::NoRole);
    // Connected separately because opening the submenu does not pass through addTopMenu.
    connect(coc, &QMenu::aboutToShow, this, &MenuBar1::EnableMenuItems);
    addItem(tools, QStringLiteral("ToolsCalculateCoC"), tr("CoC calculator..."));
    addSeparator(tools, QStringLiteral("ToolsUnitsSeparator"));
    // Its check mark is set from distancesInFeet() in the enabling step, not kept by the click.
    addItem(tools, QStringLiteral("ToolsDistancesInFeet"), tr("Distances in feet"))->setCheckable(true);
    addItem(tools, QStringLiteral("ToolsPlanner"), tr("Planner..."), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    addItem(tools, QStringLiteral("ToolsCloseUp"), tr("Close-up..."), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    addItem(tools, QStringLiteral("ToolsCompare"), tr("Compare..."), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    addSeparator(tools, QStringLiteral("ToolsDocumentsSeparator"));
    addItem(tools, QStringLiteral("ToolsDofChart"), tr("Depth-of-field chart..."));
    addItem(tools, QStringLiteral("ToolsHyperfocalTable"), tr("Hyperfocal table..."));
}

void MenuBar1::buildHelpMenu() { addTopMenu(QStringLiteral("HelpMenu"), tr("Aide")); }

// findChild searches recursively and returns the first object of that type with the name.
QAction* MenuBar1::item(const QString& name) const { return findChild<QAction*>(name); }

QMenu* MenuBar1::menu(const QString& name) const { return findChild<QMenu*>(name); }

void MenuBar1::AddMenuHandler(const QString& name, MenuHandler handler) { handlers_[name] = std::move(handler); }

bool MenuBar1::hasHandler(const QString& name) const { return handlers_.count(name) != 0; }

bool MenuBar1::dispatch(const QString& name)
{
    // A name registered with an empty handler falls through to the built-ins, as if none were
    // registered. A handler's own result is returned as is.
    if (const auto it = handlers_.find(name); it != handlers_.end() && it->second)
        return it->second();
    return builtInCommand(name);
}

bool MenuBar1::builtInCommand(const QString& name)
{
    if (name == QLatin1String("FileQuit")) {
        // The platform's quit: close every window; the main window may refuse, which stops it.
        QApplication::closeAllWindows();
        return true;
    }
    QLineEdit* field = focusedTextField();
    // Any other name, or an edit command with no focused text field, reports unhandled.
    if (!name.startsWith(QLatin1String("Edit")) || !field)
        return false;
    if (name == QLatin1String("EditUndo"))
        field->undo();
    else if (name == QLatin1String("EditCut"))
        field->cut();
    else if (name == QLatin1String("EditCopy"))
        field->copy();
    else if (name == QLatin1String("EditPaste"))
        field->paste();
    else if (name == QLatin1String("EditClear"))
        field->del();
    else if (name == QLatin1String("EditSelectAll"))
        field->selectAll();
    else
        return false;
    return true;
}

void MenuBar1::EnableMenuItems()
{
    PreferencesMenu()->setEnabled(false);
    ToolsCocMode()->setEnabled(true);

    // One entry per mode the state knows of, in tag order.
    const std::vector<CocMenuItem> state = cocSubmenuState();
    QMenu* submenu = cocModeSubmenu();
    // The calculated CoC gets its item once the calculator has given one, after the three modes
    // the window put there when it opened.
    if (cocChooser_ && submenu->actions().size() == kCocCalculated && state.size() > kCocCalculated)
        submenu->addAction(new CoCMode_DynamicSubMenu(QString(), kCocCalculated, cocChooser_, submenu));
    const QList<QAction*> modes = submenu->actions();
    // Items past the end of the state are hidden and unchecked.
    for (qsizetype i = 0; i < modes.size(); ++i) {
        const bool known = i < static_cast<qsizetype>(state.size());
        modes[i]->setVisible(known);
        modes[i]->setChecked(known && state[static_cast<std::size_t>(i)].checked);
        // Enabled state and text are updated only for known modes; hidden items keep their old
        // ones.
        if (known) {
            modes[i]->setEnabled(state[static_cast<std::size_t>(i)].enabled);
            modes[i]->setText(state[static_cast<std::size_t>(i)].text);
        }
    }

    DistancesInFeet()->setChecked(distancesInFeet());
}

void MenuBar1::MenuBarCoCtype_init(CocModeChooser chooser)
{
    cocChooser_ = chooser;
    QMenu* coc = cocModeSubmenu();
    for (const QString& text : cocModeMenuTexts()) {
        // Each tag is the item count before adding. On an empty submenu the tags are 0, 1, 2,
        // matching each item's position and the indices the enabling step uses.
        const auto tag = static_cast<int>(coc->actions().size());
        coc->addAction(new CoCMode_DynamicSubMenu(text, tag, chooser, coc));
    }
}

std::unique_ptr<QMenu> cocContextMenu(CocModeChooser chooser, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    // The actions are parented to the menu, so they are destroyed with it.
    for (const CocMenuItem& entry : MenuCoCtype_init(0)) {
        auto* action = new CoCMode_DynamicSubMenu(entry.text, entry.tag, chooser, menu.get());
        action->setEnabled(entry.enabled);
        action->setChecked(entry.checked);
        menu->addAction(action);
    }
    return menu;
}

void attachCocContextMenu(QLabel* label, CocModeChooser chooser)
{
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label, chooser](const QPoint& pos) {
        // Ownership leaves the unique_ptr here, because popup() returns at once and the menu must
        // outlive this lambda. The label is its Qt parent, and WA_DeleteOnClose frees it when it
        // closes.
        QMenu* menu = cocContextMenu(chooser, label).release();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The request position is in label coordinates, while popup() takes global ones.
        menu->popup(label->mapToGlobal(pos));
    });
}

} // namespace tavlor
