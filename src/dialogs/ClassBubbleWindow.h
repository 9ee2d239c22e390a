// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>

namespace tavlor {

// A frameless window shaped like a speech bubble: a rounded body with a small arrow on one
// side, pointing at a control of another window. Outside the shape nothing is shown and no
// click lands. Subclasses set the backdrop picture and add their controls, which are drawn
// over the bubble.
class ClassBubbleWindow : public QDialog {
    Q_OBJECT
public:
    // Sides of the arrow: 0 bubble right of the control (arrow pointing left), 1 left of it
    // (pointing right), 2 below it (pointing up), 3 above it (pointing down).
    // `kind` is the window's type: a dialog, or a popup of `parent` (placed relative to it on
    // every desktop, Wayland included, and closed by a click outside it).
    explicit ClassBubbleWindow(QWidget* parent = nullptr, Qt::WindowType kind = Qt::Dialog);

    // Points the bubble at `control`, a widget of the window `owner`: rebuilds the shape for
    // `orientation` and moves the bubble beside the control. It does not show the window.
    void ShowAt(QWidget* owner, QWidget* control, int orientation);

    int orientationCode() const { return orientation; }
    // The shape (black where the bubble is, white elsewhere) and the image shown.
    const QImage& shapeMask() const { return Pict_mask; }
    const QImage& shownImage() const { return cgimage; }

protected:
    // The shape for the current orientation, then the window made transparent and the image
    // built; a platform that cannot shape windows ends the application after a message.
    void changeWindowMask();
    // Draws the shape for the current orientation and copies the backdrop at the window's size.
    void MaskZone();

    void setBackdrop(const QImage* picture);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QImage cgimage;
    int orientation = 0;
    int p = 0;
    QImage Pict_background;
    QImage Pict_mask;

private:
    void openWindow();

    QImage backdrop_;
    bool opened_ = false;
};

} // namespace tavlor
