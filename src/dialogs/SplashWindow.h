// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>

class QEventLoop;
class QLabel;
class QTimer;

namespace tavlor {

// "v. " major.minor.third, the stage text and the build number: 1, 0, 2, beta, 3 give
// "v. 1.0.2b3". Stage codes: 0 development "dev", 1 alpha "a", 2 beta "b", 3 final "r";
// any other code adds no stage text.
QString versionText(int major, int minor, int third, int stage, int build);
// The stage code of a stage letter as the build sets it: d, a, b, f (r is taken for f too).
int stageCode(const QString& letter);
// The application's own version text, from the build's version settings.
QString applicationVersionText();
// The application's short version string; the credit line is this text without its first
// character.
QString shortVersionString();

// The splash picture cut out by its mask, with the version and a credit line. At start-up it
// shows without modality and hides itself after 4 seconds (or closes at the first click or
// Escape); as the About box it shows modally and stays until clicked or Escape is pressed,
// unless the start-up splash never timed out, in which case it times out instead.
class SplashWindow final : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
    ~SplashWindow() override;

    // The shared splash window if one exists (it may be hidden), else nullptr.
    static SplashWindow* instance();
    // The shared splash window, created on first use.
    static SplashWindow& shared();

    // The application's open step: shows the splash without modality. Where the program cannot
    // place its windows (Wayland), it waits for the main window instead: shown before it, it
    // would land anywhere and end up under it.
    static void showAtStartup();
    // The main window is on screen: the start-up splash now belongs to it, so the desktop keeps
    // it above the main window; where it waited, it shows now, over the main window.
    static void mainWindowShown(QWidget& mainWindow);
    // The About command: shows the splash modally over `over` (the main window, or nothing);
    // returns when it is closed or hidden.
    static void showAbout(QWidget* over = nullptr);
    // The main window became active: once the start-up splash has timed out, it is closed.
    static void mainWindowActivated();

    // Set when the window opens, cleared when it is clicked or closed.
    bool active = false;
    // Single shot, 4000 ms; started when the window opens while the start-up splash has not
    // timed out yet.
    QTimer* Timer1 = nullptr;
    QLabel* version = nullptr;
    QLabel* author = nullptr;

    // What Timer1's time-out does: the start-up splash is over, the window hides.
    void Timer1_Action();

    const QImage& shownImage() const { return cgimage; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void openWindow();
    void shapeWindow();

    // Makes the window belong to `owner`, whose child window it then is (kept above it, and
    // placed over it by a desktop that places windows itself).
    void belongTo(QWidget* owner, Qt::WindowType waylandKind);
    void place();

    int p = 0;
    QImage cgimage;
    bool opened_ = false;
    bool waitsForMainWindow_ = false;
    // The loop the About box waits in where it shows as a popup.
    QEventLoop* loop_ = nullptr;
};

} // namespace tavlor
