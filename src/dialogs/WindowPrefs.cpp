// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPrefs.h"
#include "TextFit.h"

#include "Assets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tavlor {

namespace {

// Adds a toolbar action with its caption and object name; a null `icon` gives an action with no
// icon.
QAction* toolItem(QToolBar* bar, const QString& name, const QString& caption, QImage* icon)
{
    QAction* item = bar->addAction(caption);
    item->setObjectName(name);
    if (icon) {
        // With the @2x version beside it, the icon is drawn with a dense screen's own pixels.
        QIcon both(QPixmap::fromImage(*icon));
        // forScreen may hand back the image it was given; only a different, denser image is added
        // as a second pixmap.
        if (const QImage* dense = forScreen(icon, 2.0); dense != icon)
            both.addPixmap(QPixmap::fromImage(*dense));
        item->setIcon(both);
    }
    item->setToolTip(QString());
    return item;
}

} // namespace

ToolbarPrefs::ToolbarPrefs(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("ToolbarPrefs1"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolItem_general = toolItem(this, QStringLiteral("ToolItem_general"), tr("General"), PrefApp_32());
    ToolItem_CameraList = toolItem(this, QStringLiteral("ToolItem_CameraList"), tr("Cameras"), ImageCapture_32());
    ToolItem_lens = toolItem(this, QStringLiteral("ToolItem_lens"), tr("Lens"), apertureicon_32());
    // actionTriggered fires for every action on the bar, so a click on any item reaches
    // itemClicked.
    connect(this, &QToolBar::actionTriggered, this, &ToolbarPrefs::itemClicked);
}

// Matches the action's object name against the three items' names: general gives page 0,
// CameraList 1, lens 2. An action with any other name emits nothing.
void ToolbarPrefs::itemClicked(QAction* item)
{
    const QString name = item->objectName();
    if (name == ToolItem_general->objectName())
        Q_EMIT pageRequested(0);
    else if (name == ToolItem_CameraList->objectName())
        Q_EMIT pageRequested(1);
    else if (name == ToolItem_lens->objectName())
        Q_EMIT pageRequested(2);
}

// Only the title, system menu and close button hints are asked for the title bar.
WindowPrefs::WindowPrefs(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WindowPrefs"));
    setWindowTitle(tr("Preferences"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so the toolbar and the control area meet edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolbarPrefs1 = new ToolbarPrefs(this);
    layout->addWidget(ToolbarPrefs1);
    // Below the toolbar, controls sit at fixed places on a 578 x 322 area.
    auto* content = new QWidget(this);
    content->setFixedSize(578, 322);
    layout->addWidget(content);
    // SetFixedSize makes the window exactly the toolbar's height plus 322, and its width the
    // larger of the two; it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    PagePanel1 = new QStackedWidget(content);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    // The panel is 283 pixels high, which leaves the bottom 39 pixels of the 322-pixel area to the
    // buttons placed on `content`.
    PagePanel1->setGeometry(0, 0, 578, 283);
    // Pages are added in order, so "general" is index 0 and "cameras" index 1, the numbers
    // pageRequested uses.
    auto* general = new QWidget;
    auto* cameras = new QWidget;
    PagePanel1->addWidget(general);
    PagePanel1->addWidget(cameras);

    // Builds a check box on the General page at its fixed place, already checked or not.
    auto checkBox = [general](const QString& name, QRect geometry, bool on) {
        auto* box = new QCheckBox(general);
        box->setObjectName(name);
        box->setGeometry(geometry);
        box->setChecked(on);
        return box;
    };
    CheckBox1 = checkBox(QStringLiteral("CheckBox1"), QRect(66, 78, 271, 20), true);
    setFittedText(CheckBox1, tr("Sound effects"));
    CheckBox2 = checkBox(QStringLiteral("CheckBox2"), QRect(66, 105, 208, 20), true);
    setFittedText(CheckBox2, tr("Reduce Visual effects (faster)"));
    CheckBox3 = checkBox(QStringLiteral("CheckBox3"), QRect(66, 159, 241, 20), false);
    // The smaller 12-pixel font is set before the text, so the fit is measured with it.
    QFont small = CheckBox3->font();
    small.setPixelSize(12);
    CheckBox3->setFont(small);
    setFittedText(CheckBox3, tr("Select new picture"));
    auto* label = new QLabel(general);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(345, 78, 165, 20);
    setFittedText(label, tr("Default CoC Calculation"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    PopupMenu1 = new QComboBox(general);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(345, 104, 150, 20);

    Listbox1 = new QListWidget(cameras);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setGeometry(54, 32, 470, 244);
    // The scroll bar is always shown, so the room left for the rows stays the same however many
    // there are.
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The "OK" button of the Cameras page lies below the panel's area, so it sits on the window
    // and follows the page.
    PushButton1 = new QPushButton(content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(416, 288, 108, 20);
    setFittedText(PushButton1, tr("OK"));
    PushButton1->setDefault(true);

    PushButton3 = new QPushButton(content);
    PushButton3->setObjectName(QStringLiteral("PushButton3"));
    PushButton3->setGeometry(386, 292, 80, 20);
    setFittedText(PushButton3, tr("Cancel"));
    PushButton3->setAutoDefault(false);
    PushButton2 = new QPushButton(content);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(478, 292, 80, 20);
    setFittedText(PushButton2, tr("Save"));
    PushButton2->setAutoDefault(false);

    // Both buttons only close the window; WA_DeleteOnClose then deletes it.
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::close);
    connect(PushButton3, &QPushButton::clicked, this, &QDialog::close);
    connect(ToolbarPrefs1, &ToolbarPrefs::pageRequested, this, &WindowPrefs::showPage);
    // Starts on General, which also hides the Cameras page's "OK" button.
    showPage(0);
}

void WindowPrefs::showModal(QWidget* parent)
{
    // exec() blocks until the window closes. WA_DeleteOnClose then deletes it, so `window` is not
    // used afterwards.
    auto* window = new WindowPrefs(parent);
    window->exec();
}

void WindowPrefs::showPage(int page)
{
    // "Lens" asks for a page the panel does not have: the panel stays as it is.
    if (page < 0 || page >= PagePanel1->count())
        return;
    // Index 1 is Cameras: only that page shows "OK"; page 0 hides it.
    PagePanel1->setCurrentIndex(page);
    PushButton1->setVisible(page == 1);
}

} // namespace tavlor
