// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

#include <functional>

namespace tavlor {

// A standard slider whose value assistive technology is given as a text, with its unit in
// words ("25 millimetres"), as the drawn sliders are: a bare number is read cut to a whole
// one, or as a share of the range, by some screen readers.
class SpokenSlider final : public QSlider {
    Q_OBJECT
public:
    SpokenSlider(Qt::Orientation orientation, std::function<QString(int value)> valueText, QWidget* parent = nullptr);

    QString valueText() const { return valueText_(value()); }

private:
    std::function<QString(int)> valueText_;
};

} // namespace tavlor
