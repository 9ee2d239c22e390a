// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlor {

class DialogHost;

// What the calculator makes of a frame typed as height and width (millimetres, the point or
// the locale's decimal separator): its diagonal divided by 1442, or why it gives no CoC.
struct CalculatorResult {
    double coc = 0;  // mm, positive and finite when accepted
    QString refusal; // empty when accepted; otherwise the reason, as shown to the user
    // The field the refusal is about: 1 height, 2 width, 0 both.
    int field = 0;
};
CalculatorResult calculatorCoC(const QString& height, const QString& width);

// The CoC calculator, a sheet on the main window. "Calculate" (also Return) puts the result
// in force through the host, which recalculates everything with it; a frame that gives no
// positive, finite CoC is refused with a beep and its reason under the fields, and the main
// window is left as it was. "Close" (also Escape) closes the sheet. Closing discards the
// sheet: the next showing starts again from "24" and "36".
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

    QLineEdit* TextField1 = nullptr;    // height
    QLineEdit* TextField2 = nullptr;    // width
    QLineEdit* TextField3 = nullptr;    // after "=": the result
    QLabel* LabelReason = nullptr;      // under the fields: why a frame was refused
    QPushButton* PushButton1 = nullptr; // "Calculate"
    QPushButton* PushButton2 = nullptr; // "Close"

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DialogHost& host_;
};

} // namespace tavlor
