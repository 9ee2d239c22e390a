// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutText.h"

#include <QLabel>

namespace tavlor {

// The size is set in pixels only when it is above 0, so 0 keeps the font's own size. Bold is set
// either way, so passing false clears a bold the widget already had.
void setLayoutText(QWidget* widget, int size, bool bold, const QColor& colour)
{
    QFont font = widget->font();
    if (size > 0)
        font.setPixelSize(size);
    font.setBold(bold);
    widget->setFont(font);
    // Both WindowText, which labels use, and Text, which editable widgets use, take the colour, so
    // one call serves either kind.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel* layoutLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text, int size, bool bold,
                    const QColor& colour, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    setLayoutText(label, size, bold, colour);
    return label;
}

} // namespace tavlor
