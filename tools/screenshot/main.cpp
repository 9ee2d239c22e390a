// SPDX-License-Identifier: GPL-3.0-or-later
// Renders Tavlor's main window offscreen and saves its content as a PNG, for the README.
// It starts the program as the application does (engine state, profiles, the main window and
// its open step), sets a plain, typical state and grabs the window's content area.
//
// Usage: tavlor-screenshot <output.png>

#include "Calculation.h"
#include "EngineState.h"
#include "Feedback.h"
#include "MainWindow.h"
#include "ProfileLoader.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QPixmap>

#include <cstdio>

using namespace tavlor;

namespace {

// No one is there to answer a message box: every message goes to stderr and counts as a failure.
class ConsoleFeedback final : public Feedback {
public:
    void beep() override {}
    void message(const QString& text) override
    {
        std::fprintf(stderr, "tavlor-screenshot: %s\n", qPrintable(text));
        failed = true;
    }
    bool askYesNo(const QString& text) override
    {
        message(text);
        return false;
    }
    void quit() override { failed = true; }
    void openUrl(const QUrl&) override {}

    bool failed = false;
};

} // namespace

int main(int argc, char* argv[])
{
    // A picture for the README, not a window for the user: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    resetEngineState();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavlor-screenshot <output.png>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QApplication::setApplicationName(QStringLiteral("Tavlor"));
    MainWindow::useLayoutFont();
    ConsoleFeedback console;
    setFeedback(&console);

    loadDataProfile();
    if (console.failed)
        return 1;

    MainWindow& window = MainWindow::instance();
    window.show();
    window.open();

    // A normal lens focused on a subject a few metres away shows every part of the scene: the
    // zone in front of and behind the subject and a far limit short of infinity.
    window.ComboBox2->setEditText(QStringLiteral("50"));
    window.FocusDistance_ControlCenter(QStringLiteral("3"));
    calculation(window);
    window.refreshDistanceSlider();
    QApplication::processEvents();
    // No text cursor in the picture: its blink would make every run differ. Cleared after the
    // pending events, as the window's activation hands the focus to its first box.
    if (QWidget* focused = window.focusWidget())
        focused->clearFocus();

    QWidget* content = window.centralWidget();
    const QImage picture = (content ? content->grab() : window.grab()).toImage();
    const bool saved = !console.failed && picture.save(output, "PNG");
    if (!saved)
        std::fprintf(stderr, "tavlor-screenshot: cannot write %s\n", qPrintable(output));

    delete &window;
    setFeedback(nullptr);
    releaseEngineState();
    return saved ? 0 : 1;
}
