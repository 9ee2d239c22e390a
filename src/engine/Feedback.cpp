// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feedback.h"

namespace tavlor {
namespace {

class SilentFeedback final : public Feedback {
public:
    void beep() override {}
    void message(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    void quit() override {}
    void openUrl(const QUrl&) override {}
};

SilentFeedback silent;
Feedback* current = &silent;

} // namespace

Feedback& feedback() { return *current; }

Feedback* setFeedback(Feedback* f)
{
    Feedback* previous = current;
    current = f ? f : &silent;
    return previous == &silent ? nullptr : previous;
}

} // namespace tavlor
