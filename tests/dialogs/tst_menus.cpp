// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: its items, the enabling step, command routing by name, the three ways to a
// circle-of-confusion mode, the calculated CoC's item, and the handlers that open the dialogs.
#include "CocModes.h"
#include "DataFolder.h"
#include "Dialogs.h"
#include "EngineState.h"
#include "MenuBar1.h"
#include "PopUpCOC.h"
#include "RecordingFeedback.h"
#include "TestHost.h"
#include "WindowPaypal.h"
#include "WindowPrefs.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace tavlor;

namespace {

// Names of a menu's items, separators included, in order.
QStringList itemNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* a : menu->actions())
        names << a->objectName();
    return names;
}

// Shows a menu as the user would open it (its aboutToShow runs), then closes it.
void openAndClose(QMenu* menu)
{
    // Opening it with popup() makes Qt emit aboutToShow before the menu appears, so whatever the
    // bar connects there, such as the enabling step, runs just as it would for a user.
    menu->popup(QPoint(10, 10));
    // Showing can complete only after events are processed, so QTRY_VERIFY keeps the event loop
    // running until the menu is visible or the default timeout passes.
    QTRY_VERIFY(menu->isVisible());
    // Closing it here keeps the popup from catching the keys and clicks of later steps.
    menu->hide();
}

// The menu that popped up last, when it is one of ours.
QMenu* popupMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Closes whatever modal window is active once control returns to an event loop. Called just before
// a dispatch that blocks in a modal dialog, the zero-delay timer fires inside that dialog's own
// loop and closes it, so the dispatch can return. The timer fires once, so each blocking dispatch
// needs its own call; if no modal window is up when it fires, nothing happens.
void closeModalSoon()
{
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

} // namespace

// Most test functions share one menu bar and window made in initTestCase, so state left by one
// function can reach the next. QtTest runs the slots in their declared order, which
// calculatedCocItem relies on by being last.
class TestMenus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void menusAsBuilt_data();
    void menusAsBuilt();
    void shortcutsAndRoles();
    void enablingStep_data();
    void enablingStep();
    void commandsRouteByName();
    void editCommandsActOnFocusedField();
    void cocModeFromEveryMenu_data();
    void cocModeFromEveryMenu();
    void contextMenuFollowsPixelData();
    void handlersOpenDialogs();
    void calculatedCocItem(); // last: it adds the calculated CoC's item to the shared menu bar

private:
    // Built once and reused by every function except those that make their own MenuBar1.
    MenuBar1* bar = nullptr;
    QWidget* window = nullptr;
    // Tags handed to the callback that initTestCase gives the bar's CoC submenu, in the order
    // chosen; emptied by init.
    QList<int> chosen;
};

void TestMenus::initTestCase()
{
    // Points resource lookups at the test data folder before any menu or dialog is built.
    setResourcesFolderOverride(QStringLiteral(TAVLOR_TEST_DATA_DIR));
    window = new QWidget;
    bar = new MenuBar1(window);
    window->show();
    // Each choice in the bar's CoC submenu passes its int tag to this callback, which the "menu
    // bar" rows of cocModeFromEveryMenu and calculatedCocItem read back through chosen.
    bar->MenuBarCoCtype_init([this](int tag) { chosen << tag; });
}

void TestMenus::init()
{
    // init runs before every test function and before each data row, so every row starts from the
    // same engine and window state.
    resetEngineState();
    // A default-constructed MainWindowState puts gCoC_type and calculatedCoC back to their
    // defaults, so the context menu starts with mode 0 in force.
    mainWindowState = MainWindowState{};
    chosen.clear();
}

void TestMenus::menusAsBuilt_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    // names and texts line up by position: an empty text marks the item that must be a separator.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("file") << "FileMenu"
                          << "&Fichier" << QStringList{"AboutMenu",       "donateMenu",
                                                       "PreferencesMenu", "OpenConfigurationMenu",
                                                       "OpenPhotoMenu",   "saveConfigurationMenu",
                                                       "print",           "UntitledSeparator",
                                                       "FileQuit"}
                          << QStringList{"A propos de Tavlor...",
                                         "Donate...",
                                         "Preferences",
                                         "Open configuration...",
                                         "Open photo...",
                                         "Save configuration...",
                                         "Print configuration...",
                                         "",
                                         "Quitter"};
    // The two empty texts, at positions 1 and 6, are the Edit menu's separators.
    QTest::newRow("edit") << "EditMenu"
                          << "Edition" << QStringList{"EditUndo",  "UntitledMenu1", "EditCut",       "EditCopy",
                                                      "EditPaste", "EditClear",     "UntitledMenu0", "EditSelectAll"}
                          << QStringList{"Annuler", "",        "Couper", "&Copier",
                                         "Coller",  "Effacer", "",       QStringLiteral("Tout Sélectionner")};
    // "Tools", "ToolsUnitsSeparator" and "ToolsDocumentsSeparator" are the three separators, at
    // positions 2, 5 and 10.
    QTest::newRow("tools") << "ToolsMenu"
                           << "Tools"
                           << QStringList{"gotohyperfocalMenu",
                                          "ToolsEnternewdistance",
                                          "Tools",
                                          "ToolsCocMode",
                                          "ToolsCalculateCoC",
                                          "ToolsUnitsSeparator",
                                          "ToolsDistancesInFeet",
                                          "ToolsPlanner",
                                          "ToolsCloseUp",
                                          "ToolsCompare",
                                          "ToolsDocumentsSeparator",
                                          "ToolsDofChart",
                                          "ToolsHyperfocalTable"}
                           << QStringList{"Go to hyperfocal",
                                          "Set distance...",
                                          "",
                                          "CoC Mode",
                                          "CoC calculator...",
                                          "",
                                          "Distances in feet",
                                          "Planner...",
                                          "Close-up...",
                                          "Compare...",
                                          "",
                                          "Depth-of-field chart...",
                                          "Hyperfocal table..."};
    // Empty lists mean the Help menu has no items, so only its title and the bar's order are
    // checked.
    QTest::newRow("help") << "HelpMenu"
                          << "Aide" << QStringList{} << QStringList{};
}

void TestMenus::menusAsBuilt()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);

    // Menus are found by object name; a missing one fails the row before anything else is read.
    QMenu* m = bar->menu(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), title);
    QCOMPARE(itemNames(m), names);
    QStringList shown;
    for (const QAction* a : m->actions()) {
        // shown grows by one per action, so its size is the index of the current action. Each
        // action must be a separator exactly when its expected text is empty, e.g. EditMenu's
        // position 1.
        QCOMPARE(a->isSeparator(), texts[shown.size()].isEmpty());
        shown << a->text();
    }
    // Comparing the whole list also catches a menu that has fewer items than expected.
    QCOMPARE(shown, texts);

    // Menus in their order from left to right.
    const QList<QAction*> top = bar->actions();
    // Only the first and last titles are checked by name here; the full order is covered by the
    // titles in the translation tests.
    QCOMPARE(top.size(), 4);
    QCOMPARE(top[0]->objectName(), QStringLiteral("FileMenu"));
    QCOMPARE(top[3]->objectName(), QStringLiteral("HelpMenu"));
}

void TestMenus::shortcutsAndRoles()
{
    // Object name to expected shortcut; an empty QKeySequence means the item must have none.
    const QList<std::pair<const char*, QKeySequence>> shortcuts = {
        {"FileQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"EditUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"EditCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"EditCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"EditPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"EditSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"EditClear", QKeySequence()},
        {"AboutMenu", QKeySequence()},
        {"gotohyperfocalMenu", QKeySequence()},
        {"ToolsPlanner", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {"ToolsCloseUp", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
        {"ToolsCompare", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"OpenConfigurationMenu", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"OpenPhotoMenu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {"saveConfigurationMenu", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"print", QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (const auto& [name, keys] : shortcuts) {
        QAction* item = bar->item(QString::fromLatin1(name));
        QCOMPARE(item->shortcut(), keys);
        // What a screen reader says after the item's name.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(item);
        QVERIFY2(read, name);
        // For an item with no shortcut, both sides are the empty string.
        QCOMPARE(read->text(QAccessible::Accelerator), keys.toString(QKeySequence::NativeText));
    }
    // No two items answer the same keys.
    QMap<QKeySequence, QString> taken;
    // findChildren searches recursively, so submenu items are included. The first holder of each
    // sequence is kept so that a clash names both items.
    for (const QAction* a : bar->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty())
            continue;
        QVERIFY2(!taken.contains(a->shortcut()),
                 qPrintable(a->objectName() + QStringLiteral(" and ") + taken.value(a->shortcut())));
        taken.insert(a->shortcut(), a->objectName());
    }

    // On macOS Qt moves About, Preferences, Quit and ApplicationSpecificRole items into the
    // application menu according to these roles.
    QCOMPARE(bar->item(QStringLiteral("AboutMenu"))->menuRole(), QAction::AboutRole);
    QCOMPARE(bar->item(QStringLiteral("donateMenu"))->menuRole(), QAction::ApplicationSpecificRole);
    QCOMPARE(bar->item(QStringLiteral("PreferencesMenu"))->menuRole(), QAction::PreferencesRole);
    QCOMPARE(bar->item(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
    // Ordinary items must not be moved by their text ("Preferences", "Quit"...).
    QCOMPARE(bar->item(QStringLiteral("OpenConfigurationMenu"))->menuRole(), QAction::NoRole);
    QCOMPARE(bar->item(QStringLiteral("ToolsCalculateCoC"))->menuRole(), QAction::NoRole);
}

void TestMenus::enablingStep_data()
{
    // A resoWidth of 0 stands for a format without pixel data; the height is set from it in
    // enablingStep.
    QTest::addColumn<double>("resoWidth");
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<bool>("pixelModesEnabled");
    QTest::addColumn<int>("modeAfter");

    // Without pixel data the two pixel modes are disabled, so a pixel mode in force falls back to
    // mode 0.
    QTest::newRow("no pixel data, mode 2 goes back to 0") << 0.0 << 2 << false << 0;
    QTest::newRow("no pixel data, mode 0") << 0.0 << 0 << false << 0;
    QTest::newRow("pixel data, mode 1") << 6000.0 << 1 << true << 1;
    QTest::newRow("pixel data, mode 2") << 6000.0 << 2 << true << 2;
    // Mode 7 matches none of the three items: it is kept as it is, and no item ends up checked.
    QTest::newRow("pixel data, no such mode: no check mark") << 6000.0 << 7 << true << 7;
}

void TestMenus::enablingStep()
{
    QFETCH(double, resoWidth);
    QFETCH(int, modeBefore);
    QFETCH(bool, pixelModesEnabled);
    QFETCH(int, modeAfter);

    Module_engines.resoWidth = resoWidth;
    // The height is two thirds of the width: 6000 gives 4000, and 0 gives 0.
    Module_engines.resoHeight = resoWidth * 2 / 3;
    mainWindowState.gCoC_type = modeBefore;
    // cocBefore holds 0.0421 and is later compared exactly, which works only if nothing writes
    // gCoC in between.
    const double cocBefore = Module_engines.gCoC = 0.0421;
    // Whatever state earlier code left, showing a menu brings it back in line.
    bar->PreferencesMenu()->setEnabled(true);
    bar->ToolsCocMode()->setEnabled(false);
    // Every mode is checked beforehand, so the step has to clear all but one.
    for (QAction* a : bar->cocModeSubmenu()->actions())
        a->setChecked(true);

    // Opening the Tools menu is what runs the enabling step; nothing calls it directly.
    openAndClose(bar->menu(QStringLiteral("ToolsMenu")));

    QCOMPARE(mainWindowState.gCoC_type, modeAfter);
    QCOMPARE(Module_engines.gCoC, cocBefore); // nothing is recalculated here
    QVERIFY(!bar->PreferencesMenu()->isEnabled());
    QVERIFY(bar->ToolsCocMode()->isEnabled());
    const QList<QAction*> modes = bar->cocModeSubmenu()->actions();
    // Three items only while calculatedCocItem has not yet run, since it adds a fourth to this
    // shared submenu.
    QCOMPARE(modes.size(), 3);
    QVERIFY(modes[0]->isEnabled());
    QCOMPARE(modes[1]->isEnabled(), pixelModesEnabled);
    QCOMPARE(modes[2]->isEnabled(), pixelModesEnabled);
    // Only the item at position modeAfter is checked; for mode 7 the loop expects none.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(modes[i]->isChecked(), i == modeAfter);

    // The items without a handler stay enabled, whichever menu is shown.
    openAndClose(bar->menu(QStringLiteral("FileMenu")));
    QVERIFY(!bar->PreferencesMenu()->isEnabled());
    for (const char* name :
         {"OpenConfigurationMenu", "OpenPhotoMenu", "saveConfigurationMenu", "print", "ToolsCalculateCoC"})
        QVERIFY2(bar->item(QString::fromLatin1(name))->isEnabled(), name);
}

void TestMenus::commandsRouteByName()
{
    // A separate bar with no parent, so handlers registered here do not reach the shared bar.
    MenuBar1 own;
    QStringList ran;
    for (const char* name : {"AboutMenu", "gotohyperfocalMenu", "donateMenu", "ToolsEnternewdistance"}) {
        const QString n = QString::fromLatin1(name);
        // n is captured by value, so each handler records its own name, while ran is shared by
        // reference. Returning true reports the command as handled.
        own.AddMenuHandler(n, [&ran, n] {
            ran << n;
            return true;
        });
    }
    // The items are triggered in a different order from their registration, so ran only matches if
    // each item reaches the handler registered under its own name.
    for (const char* name : {"gotohyperfocalMenu", "AboutMenu", "ToolsEnternewdistance", "donateMenu"})
        own.item(QString::fromLatin1(name))->trigger();
    QCOMPARE(ran, (QStringList{"gotohyperfocalMenu", "AboutMenu", "ToolsEnternewdistance", "donateMenu"}));

    // Items with no handler anywhere do nothing and report nothing handled.
    ran.clear();
    for (const char* name :
         {"OpenConfigurationMenu", "OpenPhotoMenu", "saveConfigurationMenu", "print", "ToolsCalculateCoC"}) {
        own.item(QString::fromLatin1(name))->trigger();
        // dispatch returns false when no handler is registered for the name.
        QVERIFY(!own.dispatch(QString::fromLatin1(name)));
    }
    QVERIFY(ran.isEmpty());

    // A later registration replaces the earlier one.
    own.AddMenuHandler(QStringLiteral("AboutMenu"), [&ran] {
        ran << QStringLiteral("second");
        return true;
    });
    // The replacing handler's true comes back through dispatch, and ran holds only "second", so
    // the first handler did not run as well.
    QVERIFY(own.dispatch(QStringLiteral("AboutMenu")));
    QCOMPARE(ran, QStringList{QStringLiteral("second")});
}

void TestMenus::editCommandsActOnFocusedField()
{
    // Parented to the shared window and given focus, so the Edit commands have a field to act on.
    auto* field = new QLineEdit(QStringLiteral("12.5"), window);
    field->show();
    window->activateWindow();
    field->setFocus();
    // Window activation and focus can arrive asynchronously, so the check waits for them.
    QTRY_COMPARE(QApplication::focusWidget(), field);

    QVERIFY(bar->dispatch(QStringLiteral("EditSelectAll")));
    QCOMPARE(field->selectedText(), QStringLiteral("12.5"));
    // Cut empties the field and leaves "12.5" on the system clipboard; Paste puts it back; Undo
    // removes the paste, leaving the field empty again.
    bar->item(QStringLiteral("EditCut"))->trigger();
    QCOMPARE(field->text(), QString());
    bar->item(QStringLiteral("EditPaste"))->trigger();
    QCOMPARE(field->text(), QStringLiteral("12.5"));
    bar->item(QStringLiteral("EditUndo"))->trigger();
    QCOMPARE(field->text(), QString());
    delete field;
    QVERIFY(!bar->dispatch(QStringLiteral("EditCopy"))); // no text field has the focus
}

void TestMenus::cocModeFromEveryMenu_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("position");

    // Three sources times three positions give nine rows, named like "Label3, item 1".
    for (const char* where : {"menu bar", "Label3", "Label12"})
        for (int position = 0; position < 3; ++position)
            QTest::newRow(QByteArray(where).append(", item ").append(QByteArray::number(position)).constData())
                << QString::fromLatin1(where) << position;
}

void TestMenus::cocModeFromEveryMenu()
{
    QFETCH(QString, where);
    QFETCH(int, position);
    Module_engines.resoWidth = 6000;
    Module_engines.resoHeight = 4000;

    if (where == QLatin1String("menu bar")) {
        // The bar's submenu item is triggered directly; its tag reaches chosen through the
        // callback from initTestCase.
        bar->cocModeSubmenu()->actions().at(position)->trigger();
    } else {
        // The label lives only for this row, named after the row's source; it is positioned so
        // that the click at (5, 5) falls inside it.
        QLabel label(QStringLiteral("0.03mm"), window);
        label.setObjectName(where);
        label.setGeometry(10, 10, 60, 20);
        label.show();
        QList<int> fromLabel;
        // This label's menu reports to its own list, kept apart from the bar's chosen until the
        // end.
        attachCocContextMenu(&label, [&fromLabel](int tag) { fromLabel << tag; });

        // Through the window, as the platform delivers it, so the context request follows.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, label.mapTo(window, QPoint(5, 5)));
        // The context menu appears only after the click's events are processed.
        QTRY_VERIFY(popupMenu());
        QPointer<QMenu> menu = popupMenu();
        QCOMPARE(menu->actions().size(), 3);
        // Mode 0 is in force because init reset mainWindowState.
        QVERIFY(menu->actions().at(0)->isChecked()); // mode 0 in force
        // No item is active when the menu opens, so the first Down lands on item 0: position 2
        // takes three presses.
        for (int i = 0; i <= position; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu); // built for this use only
        // Copying the label's tags into chosen lets one comparison cover both paths.
        chosen = fromLabel;
    }
    QCOMPARE(chosen, QList<int>{position});
}

void TestMenus::contextMenuFollowsPixelData()
{
    // Each request builds the menu from the state of that moment.
    Module_engines.resoWidth = 0;
    mainWindowState.gCoC_type = 0;
    // Each call returns a new menu owned by the caller. film is built while no pixel data and mode
    // 0 are in force; the state is changed before digital is built.
    std::unique_ptr<QMenu> film = cocContextMenu([](int) {});
    Module_engines.resoWidth = 6000;
    Module_engines.resoHeight = 4000;
    mainWindowState.gCoC_type = 2;
    std::unique_ptr<QMenu> digital = cocContextMenu([](int) {});

    // film still shows the state at its building, though the engine state has since changed.
    QCOMPARE(film->actions().size(), 3);
    QVERIFY(film->actions()[0]->isEnabled() && film->actions()[0]->isChecked());
    QVERIFY(!film->actions()[1]->isEnabled() && !film->actions()[2]->isEnabled());
    QVERIFY(digital->actions()[1]->isEnabled() && digital->actions()[2]->isEnabled());
    QVERIFY(digital->actions()[2]->isChecked() && !digital->actions()[0]->isChecked());
}

void TestMenus::handlersOpenDialogs()
{
    // Records feedback events; the empty list at the end shows that none of these handlers
    // produced one.
    RecordingFeedback recorder;
    TestHost host;
    host.window.show();
    MenuBar1 own(&host.window);
    // Registers the application's handlers on this bar, acting on host, which logs calls such as
    // "hyperfocal".
    AddMenuHandlers(own, host);

    QVERIFY(own.dispatch(QStringLiteral("gotohyperfocalMenu")));
    QCOMPARE(host.calls, QStringList{QStringLiteral("hyperfocal")});
    QVERIFY(own.dispatch(QStringLiteral("CoCModeSubMenu")));

    // "CoC calculator..." reaches the calculator, as a sheet on the host window.
    own.item(QStringLiteral("ToolsCalculateCoC"))->trigger();
    // The calculator is reached through its instance accessor; the QPointer turns null once the
    // sheet is deleted.
    QPointer<PopUpCOC> sheet = PopUpCOC::instance();
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->parentWidget(), &host.window);
    // Window-modal blocks only the host window, which on macOS shows as a sheet.
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QTest::mouseClick(sheet->PushButton2, Qt::LeftButton);
    // Clicking PushButton2 leads to the sheet's deletion, which the QTRY waits for.
    QTRY_VERIFY(!sheet);
    QVERIFY(own.dispatch(QStringLiteral("ToolsCocMode")));
    // Dispatching ToolsCocMode also brings up the calculator, which may appear only after events
    // are processed.
    QTRY_VERIFY(PopUpCOC::instance() && PopUpCOC::instance()->isVisible());
    PopUpCOC::instance()->close();

    own.item(QStringLiteral("donateMenu"))->trigger();
    QPointer<WindowPaypal> donation = WindowPaypal::instance();
    QVERIFY(donation && donation->isVisible());
    QCOMPARE(donation->windowModality(), Qt::WindowModal);
    donation->close();

    // The modal ones: the handler returns once the window is closed.
    closeModalSoon();
    // Returns only after the modal Preferences window is closed by the timer set just before.
    QVERIFY(own.dispatch(QStringLiteral("PreferencesMenu")));
    closeModalSoon();
    QVERIFY(own.dispatch(QStringLiteral("AboutMenu")));
    QCOMPARE(recorder.events, QStringList{});
}

void TestMenus::calculatedCocItem()
{
    // A calculated CoC in force on a format without pixel data.
    Module_engines.resoWidth = 0;
    // 0.015 is what the fourth item's text shows, as "Calculated CoC (0.015mm)".
    mainWindowState.calculatedCoC = 0.015;
    // Even with no pixel data, the calculated mode is not sent back to mode 0, unlike a pixel mode
    // in enablingStep.
    mainWindowState.gCoC_type = kCocCalculated;
    QMenu* submenu = bar->cocModeSubmenu();
    openAndClose(submenu);

    // It stays in force, and the submenu says so by name; the modes are offered unchecked.
    QCOMPARE(mainWindowState.gCoC_type, int(kCocCalculated));
    QList<QAction*> items = submenu->actions();
    // The calculated item is now the fourth; it stays in the shared submenu, which is why this
    // function runs last.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[3]->text(), QStringLiteral("Calculated CoC (0.015mm)"));
    QVERIFY(items[3]->isVisible() && items[3]->isEnabled() && items[3]->isChecked());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!items[i]->isChecked());
    QVERIFY(!items[1]->isEnabled() && !items[2]->isEnabled());
    // Triggering the calculated item sends kCocCalculated through the callback given in
    // initTestCase.
    items[3]->trigger();
    QCOMPARE(chosen, QList<int>{kCocCalculated});

    // A mode chosen since: its item is checked, the calculated one stays on offer.
    mainWindowState.gCoC_type = kCocZeiss;
    openAndClose(submenu);
    items = submenu->actions();
    QCOMPARE(items.size(), 4);
    QVERIFY(items[0]->isChecked() && !items[3]->isChecked() && items[3]->isVisible());

    // The contextual menu offers the same four.
    mainWindowState.gCoC_type = kCocCalculated;
    // A menu built at this moment shows the calculated item as checked, just as the submenu does.
    std::unique_ptr<QMenu> context = cocContextMenu([](int) {});
    QCOMPARE(context->actions().size(), 4);
    QCOMPARE(context->actions()[3]->text(), QStringLiteral("Calculated CoC (0.015mm)"));
    QVERIFY(context->actions()[3]->isChecked() && !context->actions()[0]->isChecked());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
