// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace tavlor {

// A text box of a tool window, which shows what the window proposes until the person writes in
// it. Whatever way the person changes its text (keys, paste, undo, a drop, or assistive
// technology setting it, as voice control and switch access do) it tells so; a text the window
// proposes through follow() is not the person's and tells nothing.
class EntryBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

    // Shows the window's proposal.
    void follow(const QString& text);

Q_SIGNALS:
    // The text changed, and not through follow().
    void changedByPerson();

private:
    bool following_ = false;
};

} // namespace tavlor
