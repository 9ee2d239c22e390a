// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tavlor {

// A label that shows a result. A screen reader reads it as its caption and the text shown, in
// the name ("Hyperfocal distance: 18.52m"), so that it is spoken in full wherever it is met;
// the shown text alone through its text interface and as its value, and the exact value, where
// the label has one, as its description. Every change of the text is told to assistive
// technology: the name's change by QLabel itself, the text's change by setText() below.
class ResultValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultValueLabel(QWidget* parent = nullptr);

    // How the shown text is said: its distances with their units in words, or the angles of
    // view each named.
    enum class Speech { Distances, Angles };

    // What the result is ("Hyperfocal distance"), for assistive technology.
    void setCaption(const QString& caption, Speech speech = Speech::Distances)
    {
        caption_ = caption;
        speech_ = speech;
    }
    const QString& caption() const { return caption_; }
    Speech speech() const { return speech_; }

    // The shown text as a screen reader should say it.
    QString spokenText() const;

    // Shows a new text and tells assistive technology what changed. Hides QLabel::setText:
    // call it through this class (or setResultText below), not through a QLabel pointer.
    void setText(const QString& text);
    // Shows a text that may be longer than the label's fixed width: in a translation, one that
    // does not fit ends in "…" and the whole text becomes the help tag. It is still said and
    // printed whole.
    void setFittedText(const QString& text);
    // The text the label stands for: the whole one where the label shows it shortened.
    QString wholeText() const;

private:
    void showText(const QString& text);

    QString caption_;
    QString whole_;     // the text that setFittedText shortened, and
    QString shortened_; // what it showed of it

    Speech speech_ = Speech::Distances;
};

// Sets a label's text, telling assistive technology when the label shows a result.
void setResultText(QLabel* label, const QString& text);

} // namespace tavlor
