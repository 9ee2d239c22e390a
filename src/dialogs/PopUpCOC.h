#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlor {

class DialogHost;

// The CoC of a frame typed as height and width: its diagonal divided by 1442. The result goes
// into the main window's CoC label only; the engine's circle of confusion and everything
// computed from it stay as they are.
double calculatorCoC(double height, double width);

// The CoC calculator, a sheet on the main window. "Calculate" (also Return) writes the result
// into the CoC label through the host; "Close" (also Escape) closes the sheet. Closing
// discards the sheet: the next showing starts again from "24" and "36".
class PopUpCOC final : public QDialog {
    Q_OBJECT
public:
    explicit PopUpCOC(DialogHost& host, QWidget* parent = nullptr);

    // Shows the shared sheet on the host window, creating it first if needed; returns at once.
    static PopUpCOC& showSheet(DialogHost& host);
    // The shared sheet if it is open, else nullptr.
    static PopUpCOC* instance();

    // "Calculate".
    void calculate();

    QLineEdit* TextField1 = nullptr; // height
    QLineEdit* TextField2 = nullptr; // width
    QLineEdit* TextField3 = nullptr; // after "=": nothing writes it
    QPushButton* PushButton1 = nullptr; // "Calculate"
    QPushButton* PushButton2 = nullptr; // "Close"

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DialogHost& host_;
};

} // namespace tavlor
