// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

class QWidget;

namespace tavlor {

// Says what a person's action changed. A screen reader speaks the control that has the focus
// and what happens to it, not labels elsewhere in the window; so once the results settle, a
// short summary of them ("focus 8.1 metres, near 5.62 metres, ...") is shown to assistive
// technology as a notification, which screen readers speak whatever has the focus. Nothing
// of it is drawn. Changes that follow one another quickly (a key held down) are said once,
// after the last.
class ChangeAnnouncer final : public QObject {
    Q_OBJECT
public:
    // summary: what to say for the control that has the focus; empty says nothing.
    ChangeAnnouncer(QWidget* window, std::function<QString(QWidget* focus)> summary);

    // A result changed. Said only while the window is the active one, so that the changes of
    // the window's own start and of programs acting in the background stay silent.
    void resultsChanged();

    // How long the results must stay unchanged before they are said.
    static constexpr int kSettleMs = 350;

    // The last summary said (empty before the first), for tests.
    QString lastSaid() const;

private:
    // The timer ran out: announces, or waits again for the rest of the quiet time when a change
    // came meanwhile.
    void settled();
    void announce();

    QWidget* window_;
    std::function<QString(QWidget*)> summary_;
    QTimer settle_;
    QElapsedTimer lastChange_;
    QWidget* notice_;
};

// The answers of a tool window (the planner's sections, a chart's readout), said through a
// ChangeAnnouncer of its own: the window hands each answer in words whenever it recomputes,
// and those that changed are said together, in the order of their parts, once the person
// stops typing. What changes while the window is in the background (it follows the main
// window) is no news to say later.
class SpokenAnswers final {
public:
    explicit SpokenAnswers(QWidget* window);
    SpokenAnswers(const SpokenAnswers&) = delete;
    SpokenAnswers& operator=(const SpokenAnswers&) = delete;

    // The answer of one part of the window as it stands now; `part` orders the parts when
    // several are said at once. An empty answer is never said.
    void set(int part, const QString& spoken);

private:
    QString news();

    struct Answer {
        QString now;
        QString heard; // what the person knows: said, or current while the window was behind
    };
    QWidget* window_;
    std::map<int, Answer> answers_;
    ChangeAnnouncer* announcer_;
};

} // namespace tavlor
