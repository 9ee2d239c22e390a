/*
 * Test double for tavlor::Feedback. The constructor installs it through setFeedback and keeps the
 * one that was there before. The destructor puts that one back, so instances must be destroyed in
 * reverse order of creation.
 */
#pragma once

#include "Feedback.h"

#include <QStringList>

// Records every beep, message and quit as "beep", "message:<text>", "quit", in order, and
// installs itself for its lifetime.
class RecordingFeedback final : public tavlor::Feedback {
public:
    RecordingFeedback() : m_previous(tavlor::setFeedback(this)) {}
    ~RecordingFeedback() override { tavlor::setFeedback(m_previous); }
    RecordingFeedback(const RecordingFeedback&) = delete;
    RecordingFeedback& operator=(const RecordingFeedback&) = delete;

    void beep() override { events << QStringLiteral("beep"); }
    void message(const QString& text) override { events << QStringLiteral("message:") + text; }
    // Records as "ask:<text>" and answers no every time, so the code under test sees each
    // confirmation declined.
    bool askYesNo(const QString& text) override
    {
        events << QStringLiteral("ask:") + text;
        return false;
    }
    void quit() override { events << QStringLiteral("quit"); }
    void openUrl(const QUrl& url) override { events << QStringLiteral("url:") + url.toString(); }

    QStringList events;

private:
    tavlor::Feedback* m_previous;
};
