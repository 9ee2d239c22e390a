#pragma once

#include <QLabel>

namespace tavlor {

// A label that shows a result. A screen reader reads its name as what the value is
// ("Hyperfocal distance") and its value as the label's current text ("18.52m").
class ResultValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultValueLabel(QWidget* parent = nullptr);
};

void setResultName(ResultValueLabel* label, const char* accessibleName);

} // namespace tavlor
