// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace tavlor {

// Everything that reaches the user outside the main window's own controls goes through this
// interface: messages, the yes/no question, beeps, quitting and opening the browser. The
// application installs the desktop implementation; tests install a recorder.
class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;
    virtual void message(const QString& text) = 0;
    // Modal question with a question icon and Yes/No buttons; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    virtual void quit() = 0;
    // Hands the address to the platform's browser; the platform's answer is not ours to judge.
    virtual void openUrl(const QUrl& url) = 0;
};

// The implementation in force. Without an installed one, a silent one that answers No.
Feedback& feedback();
// Installs `f` (not owned) and returns the previous one; nullptr restores the silent one.
Feedback* setFeedback(Feedback* f);

} // namespace tavlor
