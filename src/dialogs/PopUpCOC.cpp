// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopUpCOC.h"

#include "WindowPlacement.h"
#include "LayoutText.h"

#include "Assets.h"
#include "DialogHost.h"
#include "Feedback.h"
#include "Formatting.h"
#include "TextFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace tavlor {

namespace {

QPointer<PopUpCOC> g_sheet;

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, Qt::Alignment align,
                   int size = 0)
{
    return layoutLabel(parent, name, geometry, text, size, false, Qt::white, align | Qt::AlignVCenter);
}

QLineEdit* field(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, QRect geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

} // namespace

CalculatorResult calculatorCoC(const QString& height, const QString& width)
{
    const struct {
        const QString& text;
        const char* name;
    } sides[] = {{height, QT_TRANSLATE_NOOP("tavlor::PopUpCOC", "height")},
                 {width, QT_TRANSLATE_NOOP("tavlor::PopUpCOC", "width")}};
    double size[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        //: A side of the frame, named in the messages "Enter the frame's %1." and "The %1 must be ..."
        const QString name = PopUpCOC::tr(sides[i].name);
        size[i] = leadingValue(sides[i].text);
        if (sides[i].text.trimmed().isEmpty())
            return {0, PopUpCOC::tr("Enter the frame's %1.").arg(name), i + 1};
        if (!(size[i] > 0)) // also a text that is no number, which reads as 0
            return {0, PopUpCOC::tr("The %1 must be a size above 0 mm.").arg(name), i + 1};
        if (!std::isfinite(size[i]))
            return {0, PopUpCOC::tr("The %1 is too large.").arg(name), i + 1};
    }
    // hypot: the squares of sizes far from a frame's would overflow or vanish on their own.
    const double coc = std::hypot(size[0], size[1]) * (1.0 / 1442.0);
    if (!std::isfinite(coc))
        return {0, PopUpCOC::tr("This frame is too large to give a CoC."), 0};
    if (!(coc > 0))
        return {0, PopUpCOC::tr("This frame is too small to give a CoC."), 0};
    return {coc, QString(), 0};
}

PopUpCOC::PopUpCOC(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("PopUpCOC"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(600, 156);

    whiteLabel(this, QStringLiteral("Label1"), QStringLiteral("="), QRect(323, 69, 31, 20), Qt::AlignHCenter);
    PushButton1 = button(this, QStringLiteral("PushButton1"), QString(), QRect(454, 68, 93, 20));
    setFittedText(PushButton1, tr("Calculate"));
    PushButton1->setDefault(true);
    TextField1 = field(this, QStringLiteral("TextField1"), QStringLiteral("24"), QRect(80, 68, 80, 22));
    TextField2 = field(this, QStringLiteral("TextField2"), QStringLiteral("36"), QRect(215, 68, 80, 22));
    TextField3 = field(this, QStringLiteral("TextField3"), QString(), QRect(362, 68, 80, 22));
    TextField3->setAttribute(Qt::WA_MacShowFocusRect, false);
    PushButton2 = button(this, QStringLiteral("PushButton2"), QString(), QRect(260, 119, 80, 20));
    setFittedText(PushButton2, tr("Close"));
    // Between the fields and "Close": the reason a frame gives no CoC, in a warm tone.
    LabelReason = layoutLabel(this, QStringLiteral("LabelReason"), QRect(20, 94, 560, 20), QString(), 10, true,
                              QColor(0xff, 0xd0, 0x80), Qt::AlignHCenter | Qt::AlignVCenter);

    QLabel* title = whiteLabel(this, QStringLiteral("Label2"),
                               tr("Enter sensor or area film size to get a Circle Of Confusion (CoC) value :"),
                               QRect(20, 9, 560, 42), Qt::AlignHCenter);
    setLayoutText(title, 14, true, Qt::white);
    title->setWordWrap(true);
    //: The caption above the frame's height, in a narrow box
    setFittedText(whiteLabel(this, QStringLiteral("Label3"), QString(), QRect(87, 50, 68, 20), Qt::AlignHCenter, 10),
                  tr("Height"));
    //: The caption above the frame's width, in a narrow box
    setFittedText(whiteLabel(this, QStringLiteral("Label4"), QString(), QRect(220, 50, 68, 20), Qt::AlignHCenter, 10),
                  tr("Width"));
    // The result has the unit of the entries, and it is given in millimetres.
    whiteLabel(this, QStringLiteral("Label5"), QStringLiteral("mm"), QRect(166, 70, 34, 20), Qt::AlignLeft, 10);
    // 22 points wide: "mm" does not fit the 15 points "cm" had.
    whiteLabel(this, QStringLiteral("Label6"), QStringLiteral("mm"), QRect(300, 70, 22, 20), Qt::AlignLeft, 10);
    whiteLabel(this, QStringLiteral("Label7"), QStringLiteral("x"), QRect(178, 68, 31, 20), Qt::AlignHCenter);

    // The captions above the fields name them for assistive technology.
    setAccessibleName(tr("CoC calculator"));
    TextField1->setAccessibleName(tr("Height in millimetres"));
    TextField2->setAccessibleName(tr("Width in millimetres"));
    TextField3->setAccessibleName(tr("Circle of confusion in millimetres"));
    // The keyboard goes as the sheet reads: the two sizes, "Calculate", the result, "Close".
    setTabOrder(TextField1, TextField2);
    setTabOrder(TextField2, PushButton1);
    setTabOrder(PushButton1, TextField3);
    setTabOrder(TextField3, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, &PopUpCOC::calculate);
    // A sheet keeps the main window waiting: "Close" is its way out.
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::close);
}

PopUpCOC& PopUpCOC::showSheet(DialogHost& host)
{
    if (!g_sheet) {
        g_sheet = new PopUpCOC(host, host.hostWindow());
        activateOwnerWhenClosed(*g_sheet);
    }
    g_sheet->open();
    // Typing starts with the first size.
    g_sheet->TextField1->setFocus(Qt::OtherFocusReason);
    g_sheet->TextField1->selectAll();
    return *g_sheet;
}

PopUpCOC* PopUpCOC::instance() { return g_sheet.data(); }

void PopUpCOC::calculate()
{
    const CalculatorResult r = calculatorCoC(TextField1->text(), TextField2->text());
    if (!r.refusal.isEmpty()) {
        feedback().beep();
        LabelReason->setText(r.refusal);
        TextField3->clear();
        QLineEdit* faulty = r.field == 2 ? TextField2 : TextField1;
        faulty->setFocus(Qt::OtherFocusReason);
        faulty->selectAll();
        return;
    }
    LabelReason->clear();
    const QString result = plainText(r.coc) + QStringLiteral("mm");
    // Shown after "=" as well: the main window's label alone is small and out of sight.
    // The field is 80 points wide: the face shrinks until the whole result shows, from its start.
    const int room = TextField3->contentsRect().width() - 8; // the field's own text margins
    TextField3->setFont(
        shrunkToFit(font(), 7, [&](const QFontMetrics& m) { return m.horizontalAdvance(result) <= room; }));
    TextField3->setText(result);
    TextField3->setCursorPosition(0);
    host_.useCalculatedCoC(r.coc);
}

void PopUpCOC::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (const QImage* backdrop = background_grey()) {
        painter.drawImage(0, 0, *backdrop);
        // Beyond the picture only where a desktop made the window larger (maximized).
        const QRegion beyond =
            QRegion(rect()).subtracted(QRect(QPoint(0, 0), backdrop->deviceIndependentSize().toSize()));
        for (const QRect& r : beyond)
            painter.fillRect(r, QColor(0x3d, 0x3d, 0x3d));
    } else
        painter.fillRect(rect(), QColor(0x4a, 0x4a, 0x4a));
}

} // namespace tavlor
