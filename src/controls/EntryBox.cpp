// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryBox.h"

namespace tavlor {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent)
{
    // textEdited would miss a text set through the accessibility interface, which ends in
    // setText; every change of text raises textChanged, so the proposals are told apart.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!following_)
            Q_EMIT changedByPerson();
    });
}

void EntryBox::follow(const QString& text)
{
    if (this->text() == text)
        return;
    following_ = true;
    setText(text);
    following_ = false;
}

} // namespace tavlor
