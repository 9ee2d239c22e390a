// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace tavlor {

// The donation address, set by the build (TAVLOR_DONATION_URL).
QString donationAddress();
// Hands the donation address to the platform's browser opener; its outcome is not checked.
void goPaypal();

// The donation sheet: "Donate..." (also Return) opens the donation page and closes the sheet;
// "Cancel" (also Escape) only closes it.
class WindowPaypal final : public QDialog {
    Q_OBJECT
public:
    explicit WindowPaypal(QWidget* parent = nullptr);

    // Shows the shared sheet on `window`, creating it first if needed; returns at once.
    static WindowPaypal& showSheet(QWidget* window);
    // The shared sheet if it is open, else nullptr.
    static WindowPaypal* instance();

    QPushButton* PushButton1 = nullptr; // "Donate..."
    QPushButton* PushButton2 = nullptr; // "Cancel"
};

} // namespace tavlor
