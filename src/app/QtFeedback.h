// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Feedback.h"

namespace tavlor {

// The desktop form of the feedback interface: modal message boxes, the system beep, the
// application's quit and the platform's URL opener.
class QtFeedback final : public Feedback {
public:
    void beep() override;
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void quit() override;
    void openUrl(const QUrl& url) override;

    // True once quit() was asked for, so start-up can stop before its event loop.
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

} // namespace tavlor
