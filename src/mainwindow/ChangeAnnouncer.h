// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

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

} // namespace tavlor
