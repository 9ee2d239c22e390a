// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QToolBar>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace tavlor {

// The toolbar of the preferences window: three page buttons named like the properties that
// hold them. Its pageRequested signal carries the page a button asks for.
class ToolbarPrefs final : public QToolBar {
    Q_OBJECT
public:
    explicit ToolbarPrefs(QWidget* parent = nullptr);

    QAction* ToolItem_general = nullptr;
    QAction* ToolItem_CameraList = nullptr;
    QAction* ToolItem_lens = nullptr;

Q_SIGNALS:
    void pageRequested(int page);

private:
    void itemClicked(QAction* item);
};

// The preferences window: "General" and "Cameras" pages under a toolbar, and "Cancel" and
// "Save", which both just close it. Nothing in it is read or stored anywhere.
class WindowPrefs final : public QDialog {
    Q_OBJECT
public:
    explicit WindowPrefs(QWidget* parent = nullptr);

    // Shows a new preferences window modally; returns when it closes.
    static void showModal(QWidget* parent);

    // Shows page `page`; a page the panel does not have leaves the current one in place.
    void showPage(int page);

    ToolbarPrefs* ToolbarPrefs1 = nullptr;
    QStackedWidget* PagePanel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QListWidget* Listbox1 = nullptr;
    QPushButton* PushButton1 = nullptr; // "OK", on the Cameras page
    QPushButton* PushButton2 = nullptr; // "Save"
    QPushButton* PushButton3 = nullptr; // "Cancel"
};

} // namespace tavlor
