// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPaypal.h"

#include "WindowPlacement.h"
#include "Feedback.h"
#include "TextFit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace tavlor {

namespace {

// The one shared sheet. The sheet deletes itself on close, and the QPointer then turns null, so
// showSheet builds a new sheet next time and instance() answers nullptr meanwhile.
QPointer<WindowPaypal> g_sheet;

// A label at a fixed place in `parent`. Its text is drawn black whatever the palette's theme, and
// it takes no clicks or selection.
QLabel* blackLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// Shrinks the label's font, a pixel at a time, until its whole text fits the label's box: the
// seven lines were laid out for one face, and another face's line spacing cut the last one.
void fitTextInBox(QLabel* label)
{
    // The box starts at the origin, so the text is measured against the label's own size. The
    // flags are only the alignment, with no word wrap, so lines break only at the text's newlines.
    const QRect box(QPoint(0, 0), label->size());
    // Six pixels is the floor: at that size the font is kept even if the text still runs past the
    // box.
    label->setFont(shrunkToFit(label->font(), 6, [&](const QFontMetrics& m) {
        return m.boundingRect(box, int(label->alignment()), label->text()).height() <= box.height();
    }));
}

} // namespace

QString donationAddress() { return QStringLiteral(TAVLOR_DONATION_URL); }

// In strict mode a malformed address is not repaired; it gives an invalid QUrl.
void goPaypal() { feedback().openUrl(QUrl(donationAddress(), QUrl::StrictMode)); }

WindowPaypal::WindowPaypal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WindowPaypal"));
    // Deleted on close, and modal only to its parent window, so open() in showSheet returns at
    // once.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // The size is fixed because every control below sits at a set geometry inside it.
    setFixedSize(574, 241);
    setAccessibleName(tr("Donate"));

    PushButton1 = new QPushButton(this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(196, 201, 182, 20);
    // The geometry is set first because setFittedText measures against the button's present width.
    setFittedText(PushButton1, tr("Donate..."));
    PushButton1->setDefault(true);
    PushButton2 = new QPushButton(this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(20, 201, 80, 20);
    setFittedText(PushButton2, tr("Cancel"));
    PushButton2->setAutoDefault(false);

    // The empty entry becomes a blank line before the payment line; seven lines are joined by
    // newlines.
    const QStringList message = {
        tr("If you wish to help me to support that project,"),
        tr("please make a donate. A small one... Just a small one..."),
        tr("And I 'll send you a BIG kiss ! Yes, a BIG one !"),
        tr("(small donate for a big kiss !)"),
        tr("Thanks a lot ;)"),
        QString(),
        tr("--- Paiement by Paypal account / CB / etc... ---"),
    };
    QLabel* text = blackLabel(this, QStringLiteral("Label1"), message.join(QLatin1Char('\n')), QRect(94, 58, 397, 118));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This runs after the alignment is set, since the fit measures with the label's alignment
    // flags.
    fitTextInBox(text);
    QLabel* title = blackLabel(this, QStringLiteral("Label2"), QString(), QRect(96, 37, 284, 20));
    // The bold 16-pixel font is set before setFittedText, so any cut is measured with the face
    // that is drawn.
    QFont font = title->font();
    font.setPixelSize(16);
    font.setBold(true);
    title->setFont(font);
    setFittedText(title, tr("Donate..."));

    // close() rather than accept(); the sheet is then deleted, and g_sheet empties.
    connect(PushButton1, &QPushButton::clicked, this, [this] {
        goPaypal();
        close();
    });
    // Escape rejects the dialog, which is "Cancel": nothing is opened.
    connect(PushButton2, &QPushButton::clicked, this, &QDialog::close);
}

WindowPaypal& WindowPaypal::showSheet(QWidget* window)
{
    if (!g_sheet) {
        g_sheet = new WindowPaypal(window);
        // The owner hook is connected once, when the sheet is built, not at each call.
        activateOwnerWhenClosed(*g_sheet);
    }
    g_sheet->open();
    return *g_sheet;
}

WindowPaypal* WindowPaypal::instance() { return g_sheet.data(); }

} // namespace tavlor
