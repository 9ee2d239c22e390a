// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace tavlor {

// A drawing surface: paints its backdrop picture at (0, 0) at the picture's own size and
// reports the mouse to its owner through the handlers below.
//
// A press is offered to mouseDown first; only when it answers true does the canvas "take" the
// press, and only then are the drags and the release of that press delivered (the release
// wherever the pointer is by then). A press that is not taken is left to the parent widget.
// Only the left button counts; enter and exit are reported whatever the buttons.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    std::function<bool(QPoint)> mouseDown;
    std::function<void(QPoint)> mouseDrag;
    std::function<void(QPoint)> mouseUp;
    std::function<void()> mouseEnter;
    std::function<void()> mouseExit;

    // A null picture means no backdrop. The picture is implicitly shared, not copied; the
    // picture already shown (same cache key) changes nothing and paints nothing.
    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return m_backdrop; }

    // True between a taken press and its release.
    bool pressTaken() const { return m_pressTaken; }

    // Paints what lies beneath the canvas in its parent into a rectangle of the canvas (canvas
    // coordinates). Given it, the canvas paints every one of its pixels itself: the parent no
    // longer paints underneath at each change, the backdrop's opaque rows are copied and only
    // its other rows are drawn over what lies beneath. For a canvas whose backdrop changes at
    // every movement of a drag; the picture on the screen stays the same.
    void setPaintBeneath(std::function<void(QPainter&, const QRect&)> paint);

protected:
    // The control classes built on the canvas override these; the defaults call the owner's
    // handlers. x and y are relative to the canvas.
    virtual bool handleMouseDown(QPoint pos);
    virtual void handleMouseDrag(QPoint pos);
    virtual void handleMouseUp(QPoint pos);

    // Draws the focus indicator when the canvas has the keyboard focus (only canvases given a
    // focus policy ever have it); by default around the whole canvas.
    virtual void paintFocus(QPainter& painter);

    // Drawn over the backdrop in every paint. Painting happens whenever the platform asks
    // (also from grab()), so nothing here may start work of the owner's.
    virtual void paintOver(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintOverBeneath(QPainter& painter, const QRect& area);

    QImage m_backdrop;
    bool m_pressTaken = false;
    std::function<void(QPainter&, const QRect&)> m_paintBeneath;
    // For the backdrop of this key: whether each of its window-pixel rows is opaque throughout.
    qint64 m_rowsKey = 0;
    std::vector<bool> m_opaqueRows;
};

// Makes `picture` the one `shown`, unless it is that picture already (same cache key): a pass
// that found nothing changed hands out what it handed out before. Says whether it changed.
bool replacePicture(QImage& shown, const QImage& picture);

// The keyboard focus of a control drawn on a canvas or a label: a thin orange outline with
// rounded corners, the orange the window's links take under the pointer.
inline constexpr QRgb kFocusColour = 0xffffa84b;
void paintFocusIndicator(QPainter& painter, const QRectF& area);

// Logical size of a picture, for pictures drawn at a device pixel ratio other than 1.
inline double logicalWidth(const QImage& picture) { return picture.deviceIndependentSize().width(); }
inline double logicalHeight(const QImage& picture) { return picture.deviceIndependentSize().height(); }

} // namespace tavlor
