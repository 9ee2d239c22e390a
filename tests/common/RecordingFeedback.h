// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Feedback.h"

#include <QStringList>

// Records every beep, message, question, quit and opened address as "beep", "message:<text>",
// "ask:<text>", "quit", "url:<address>", in order, and installs itself for its lifetime.
class RecordingFeedback final : public tavlor::Feedback {
public:
    RecordingFeedback() : m_previous(tavlor::setFeedback(this)) {}
    ~RecordingFeedback() override { tavlor::setFeedback(m_previous); }
    RecordingFeedback(const RecordingFeedback&) = delete;
    RecordingFeedback& operator=(const RecordingFeedback&) = delete;

    void beep() override { events << QStringLiteral("beep"); }
    void message(const QString& text) override { events << QStringLiteral("message:") + text; }
    bool askYesNo(const QString& text) override
    {
        events << QStringLiteral("ask:") + text;
        return answerYes;
    }
    void quit() override { events << QStringLiteral("quit"); }
    void openUrl(const QUrl& url) override { events << QStringLiteral("url:") + url.toString(); }

    QStringList events;
    bool answerYes = false; // the answer to every yes/no question

private:
    tavlor::Feedback* m_previous;
};
