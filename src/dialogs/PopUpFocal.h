// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClassBubbleWindow.h"

#include <QString>

class QEventLoop;
class QLineEdit;

namespace tavlor {

class DialogHost;

// The distance entry bubble: one field, pre-filled with the focus distance, that takes only
// digits, the point and the locale's decimal separator, backspace and delete. Return or Enter accepts a distance within
// the distance slider's limits (else beeps and shows the nearer limit); Escape, or the popup ceasing to be the active
// window, closes it with nothing changed. While distances are shown in feet, the field shows and takes decimal feet.
class PopUpFocal final : public ClassBubbleWindow {
    Q_OBJECT
public:
    explicit PopUpFocal(DialogHost& host, QWidget* parent = nullptr);

    // The shared popup of the host, created on first use.
    static PopUpFocal& instance(DialogHost& host);

    // Fills the field with gDistance and points the bubble down at the focus-distance label.
    void prepare();
    // prepare(), then shows the popup; returns when it closes.
    void openModal();

    QLineEdit* TextField1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The accepted range: the distance slider's limits in metres, the same in the unit shown
    // (what typed values are compared with), and the texts that replace a value beyond them.
    struct Limits {
        double low;
        double high;
        double shownLow;
        double shownHigh;
        QString lowText;
        QString highText;
    };
    Limits limits() const;

    // Return or Enter: true when the distance was accepted.
    bool acceptEntry();

    DialogHost& host_;
    bool wasActive_ = false;
    // The loop openModal() waits in while the popup shows.
    QEventLoop* loop_ = nullptr;
};

} // namespace tavlor
