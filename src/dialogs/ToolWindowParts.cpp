// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindowParts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "Calculation.h"
#include "WindowPlacement.h"

#include <algorithm>
#include <memory>

namespace tavlor {
namespace {

// The style sheet takes the place of the style's focus frame: the focused box is darker.
const QString kFaultyBox = QStringLiteral("QLineEdit { border: 2px solid #c62828; background: #fdecea; }"
                                          "QLineEdit:focus { border: 3px solid #7f1d1d; }");

} // namespace

QLabel* outputLine(QBoxLayout* layout)
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

QLabel* reasonLine(QBoxLayout* layout)
{
    QLabel* label = outputLine(layout);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0xc6, 0x28, 0x28));
    label->setPalette(p);
    return label;
}

QPushButton* sideButton(const QString& caption, QBoxLayout* layout)
{
    auto* b = new QPushButton(caption);
    b->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b);
    layout->addLayout(row);
    return b;
}

void markBox(QLineEdit* box, bool faulty, const QString& reason, const QString& hint)
{
    if (const QString style = faulty ? kFaultyBox : QString(); box->styleSheet() != style)
        box->setStyleSheet(style);
    if (const QString description = faulty ? reason : hint; box->accessibleDescription() != description)
        box->setAccessibleDescription(description);
}

// At the right edge of the screen, level with the main window's top: beside the window where
// the screen is wide enough, over as little of it as can be otherwise. Where the desktop places
// the windows (Wayland), it does.
void placeBeside(QWidget& tool, const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!canPlaceTopLevels() || !screen)
        return;
    tool.adjustSize();
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int beside = frame.right() + 1;
    const int atEdge = room.right() + 1 - tool.width();
    const int x = std::max(room.left(), std::min(beside, atEdge));
    tool.move(x, std::max(room.top(), frame.top()));
}

void followPasses(QObject* window, std::function<void()> refresh)
{
    auto pending = std::make_shared<bool>(false);
    QObject::connect(&calculationPasses(), &CalculationPasses::passEnded, window,
                     [window, pending, refresh = std::move(refresh)] {
                         if (*pending)
                             return;
                         *pending = true;
                         QMetaObject::invokeMethod(
                             window,
                             [pending, refresh] {
                                 *pending = false;
                                 refresh();
                             },
                             Qt::QueuedConnection);
                     });
}

void showReason(QLabel* line, const QString& reason)
{
    line->setText(reason);
    line->setVisible(!reason.isEmpty());
}

} // namespace tavlor
