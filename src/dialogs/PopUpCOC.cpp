#include "PopUpCOC.h"

#include "LayoutText.h"

#include "Assets.h"
#include "DialogHost.h"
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

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                   Qt::Alignment align, int size = 0)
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

double calculatorCoC(double height, double width)
{
    return std::sqrt(height * height + width * width) * (1.0 / 1442.0);
}

PopUpCOC::PopUpCOC(DialogHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("PopUpCOC"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(600, 156);

    whiteLabel(this, QStringLiteral("Label1"), QStringLiteral("="), QRect(323, 69, 31, 20), Qt::AlignHCenter);
    PushButton1 = button(this, QStringLiteral("PushButton1"), QStringLiteral("Calculate"), QRect(454, 68, 93, 20));
    PushButton1->setDefault(true);
    TextField1 = field(this, QStringLiteral("TextField1"), QStringLiteral("24"), QRect(80, 68, 80, 22));
    TextField2 = field(this, QStringLiteral("TextField2"), QStringLiteral("36"), QRect(215, 68, 80, 22));
    TextField3 = field(this, QStringLiteral("TextField3"), QString(), QRect(362, 68, 80, 22));
    TextField3->setAttribute(Qt::WA_MacShowFocusRect, false);
    PushButton2 = button(this, QStringLiteral("PushButton2"), QStringLiteral("Close"), QRect(260, 119, 80, 20));

    QLabel* title = whiteLabel(this, QStringLiteral("Label2"),
                               QStringLiteral("Enter sensor or area film size to get a Circle Of Confusion (CoC) value :"),
                               QRect(20, 9, 560, 42), Qt::AlignHCenter);
    setLayoutText(title, 14, true, Qt::white);
    title->setWordWrap(true);
    whiteLabel(this, QStringLiteral("Label3"), QStringLiteral("Height"), QRect(87, 50, 68, 20), Qt::AlignHCenter, 10);
    whiteLabel(this, QStringLiteral("Label4"), QStringLiteral("Width"), QRect(220, 50, 68, 20), Qt::AlignHCenter, 10);
    // The result has the unit of the entries, and it is given in millimetres.
    whiteLabel(this, QStringLiteral("Label5"), QStringLiteral("mm"), QRect(166, 70, 34, 20), Qt::AlignLeft, 10);
    // 22 points wide: "mm" does not fit the 15 points "cm" had.
    whiteLabel(this, QStringLiteral("Label6"), QStringLiteral("mm"), QRect(300, 70, 22, 20), Qt::AlignLeft, 10);
    whiteLabel(this, QStringLiteral("Label7"), QStringLiteral("x"), QRect(178, 68, 31, 20), Qt::AlignHCenter);

    connect(PushButton1, &QPushButton::clicked, this, &PopUpCOC::calculate);
    // A sheet keeps the main window waiting: "Close" is its way out.
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::close);
}

PopUpCOC& PopUpCOC::showSheet(DialogHost& host)
{
    if (!g_sheet)
        g_sheet = new PopUpCOC(host, host.hostWindow());
    g_sheet->open();
    return *g_sheet;
}

PopUpCOC* PopUpCOC::instance() { return g_sheet.data(); }

void PopUpCOC::calculate()
{
    const double c = calculatorCoC(leadingValue(TextField1->text()), leadingValue(TextField2->text()));
    const QString result = plainText(c) + QStringLiteral("mm");
    // Shown after "=" as well: the main window's label alone is small and out of sight.
    // The field is 80 points wide: the face shrinks until the whole result shows, from its start.
    const int room = TextField3->contentsRect().width() - 8; // the field's own text margins
    TextField3->setFont(
        shrunkToFit(font(), 7, [&](const QFontMetrics& m) { return m.horizontalAdvance(result) <= room; }));
    TextField3->setText(result);
    TextField3->setCursorPosition(0);
    host_.setCocLabel(result);
}

void PopUpCOC::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (const QImage* backdrop = background_grey()) {
        painter.drawImage(0, 0, *backdrop);
        // Beyond the picture only where a desktop made the window larger (maximized).
        const QRegion beyond = QRegion(rect()).subtracted(QRect(QPoint(0, 0), backdrop->deviceIndependentSize().toSize()));
        for (const QRect& r : beyond)
            painter.fillRect(r, QColor(0x3d, 0x3d, 0x3d));
    } else
        painter.fillRect(rect(), QColor(0x4a, 0x4a, 0x4a));
}

} // namespace tavlor
