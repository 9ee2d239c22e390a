// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tavlor {

// The pieces the tool windows beside the main window (the planner, the close-up window) are
// built of, so that they look and behave alike.

// An answer: a wrapping label whose text a person can select; its text is what a screen reader
// reads of it.
QLabel* outputLine(QBoxLayout* layout);
// Why a box's entry was refused, in red, under the section's boxes.
QLabel* reasonLine(QBoxLayout* layout);
// A button at the right of its own row. Return in a box never presses it: the boxes recompute
// as they are typed in.
QPushButton* sideButton(const QString& caption, QBoxLayout* layout);
// Marks a box whose entry was refused, or takes the mark away; a screen reader hears `reason`
// (or, unmarked, `hint`) when it enters the box. Changes nothing that is already so: a drag on
// the main window refreshes the tool windows at every movement, and a new style sheet polishes
// the box again.
void markBox(QLineEdit* box, bool faulty, const QString& reason, const QString& hint);
// At the right edge of the screen, level with the main window's top: beside the window where the
// screen is wide enough, over as little of it as can be otherwise. Where the desktop places the
// windows (Wayland), it does.
void placeBeside(QWidget& tool, const QWidget& window);
// The single tool window of its kind, beside the main window: created on first use (and after the
// last one closed), then shown, raised and activated.
template <typename Window, typename Host> Window& showSingleBeside(QPointer<Window>& single, Host& host)
{
    if (!single) {
        single = new Window(host, host.hostWindow());
        placeBeside(*single, *host.hostWindow());
    }
    single->show();
    single->raise();
    single->activateWindow();
    return *single;
}

// Runs `refresh` after every event in which the main window ran calculation passes, once however
// many it ran (a drag on the scene runs two per movement), until `window` is gone.
void followPasses(QObject* window, std::function<void()> refresh);

// Shows `reason` in its line, hidden while there is none.
void showReason(QLabel* line, const QString& reason);

} // namespace tavlor
