// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message boxes show a message as it is written: names and texts from files are
// never read as markup.
#include "QtFeedback.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace tavlor;

// Checks that both the message and the yes-or-no question put their text into the box as plain
// text.
class TestFeedback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messagesAreShownAsWritten_data();
    void messagesAreShownAsWritten();
};

void TestFeedback::messagesAreShownAsWritten_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Tags and an escaped entity must come back unchanged, not rendered.
    const QString markup =
        QStringLiteral("The camera \u201C<b>Nikon</b> <img src=\"a.png\"> &lt;Z&gt;\u201D is unknown.");
    QTest::newRow("message with markup") << false << markup << markup;
    QTest::newRow("question with markup") << true << markup << markup;
    // The NUL and the bell each become U+FFFD; the line break stays.
    QTest::newRow("a NUL and a bell inside a name")
        << false << QStringLiteral("Nikon") + QChar(0) + QStringLiteral("Z") + QChar(7) + QStringLiteral("\nnext line")
        << QStringLiteral("Nikon\uFFFDZ\uFFFD\nnext line");
}

void TestFeedback::messagesAreShownAsWritten()
{
    QFETCH(bool, question);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QtFeedback desktop;
    QString seen;
    Qt::TextFormat format = Qt::AutoText;
    QString labelText;
    // The box is modal, so the call below blocks; this zero timer fires inside the box's event
    // loop, copies what the box shows, then closes it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = box->text();
        format = box->textFormat();
        // What the box's label draws.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->text())
                labelText = label->text() + QString::number(label->textFormat());
        // Closing with No ends the modal loop and lets the call below return.
        box->done(QMessageBox::No);
    });
    if (question)
        desktop.askYesNo(text);
    else
        desktop.message(text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(seen, shown);
    // The format number appended to the label's text makes one comparison check both what the
    // label shows and that it shows it as plain text.
    QCOMPARE(labelText, shown + QString::number(Qt::PlainText));
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
