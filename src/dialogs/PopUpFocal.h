#pragma once

#include "ClassBubbleWindow.h"

class QLineEdit;

namespace tavlor {

class DialogHost;

// The distance entry bubble: one field, pre-filled with the focus distance, that takes only
// digits, the point, backspace and delete. Return or Enter accepts a distance within the
// distance slider's limits (else beeps and shows the nearer limit); Escape, or the popup
// ceasing to be the active window, closes it with nothing changed.
class PopUpFocal final : public ClassBubbleWindow {
    Q_OBJECT
public:
    explicit PopUpFocal(DialogHost& host, QWidget* parent = nullptr);

    // The shared popup of the host, created on first use.
    static PopUpFocal& instance(DialogHost& host);

    // Fills the field with gDistance and points the bubble down at the focus-distance label.
    void prepare();
    // prepare(), then shows the popup modally; returns when it closes.
    void openModal();

    QLineEdit* TextField1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Return or Enter: true when the distance was accepted.
    bool acceptEntry();

    DialogHost& host_;
    bool wasActive_ = false;
};

} // namespace tavlor
