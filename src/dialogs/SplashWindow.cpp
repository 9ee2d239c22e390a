// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashWindow.h"
#include "TextFit.h"

#include "LayoutText.h"

#include "Assets.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Shaping.h"
#include "WindowPlacement.h"

#include <Version.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tavlor {

namespace {

QPointer<SplashWindow> g_splash;

QLabel* whiteLabel(QWidget* parent, const QString& name, QRect geometry, Qt::Alignment align, int size)
{
    QLabel* label = layoutLabel(parent, name, geometry, QString(), size, false, Qt::white, align | Qt::AlignVCenter);
    // A click on a text is a click on the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

QString versionText(int major, int minor, int third, int stage, int build)
{
    static const char* const kStages[] = {"dev", "a", "b", "r"};
    const QString stageText = stage >= 0 && stage <= 3 ? QString::fromLatin1(kStages[stage]) : QString();
    return QStringLiteral("v. %1.%2.%3%4%5").arg(major).arg(minor).arg(third).arg(stageText).arg(build);
}

int stageCode(const QString& letter)
{
    const QString l = letter.trimmed().toLower();
    if (l == QLatin1String("d") || l == QLatin1String("dev"))
        return 0;
    if (l == QLatin1String("a"))
        return 1;
    if (l == QLatin1String("b"))
        return 2;
    if (l == QLatin1String("f") || l == QLatin1String("r"))
        return 3;
    return -1;
}

QString applicationVersionText()
{
    return versionText(version::kMajor, version::kMinor, version::kBug, stageCode(QString::fromLatin1(version::kStage)),
                       QString::fromLatin1(version::kBuild).toInt());
}

//: The copyright line of the About window, after the sign ©
QString shortVersionString()
{
    return QStringLiteral("\u00A9") + SplashWindow::tr("The Tavlor developers and contributors");
}

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowTitle(QStringLiteral("splash"));
    // Its title and subtitle are drawn in its picture; assistive technology reads them here.
    setAccessibleName(tr("About Tavlor"));
    setFixedSize(567, 250);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Action);

    version = whiteLabel(this, QStringLiteral("version"), QRect(234, 187, 100, 20), Qt::AlignRight, 10);
    version->setText(QStringLiteral("v. 1.0b"));
    author = whiteLabel(this, QStringLiteral("author"), QRect(204, 209, 334, 20), Qt::AlignLeft, 12);
}

SplashWindow::~SplashWindow() = default;

SplashWindow* SplashWindow::instance() { return g_splash.data(); }

SplashWindow& SplashWindow::shared()
{
    if (!g_splash)
        g_splash = new SplashWindow;
    return *g_splash;
}

void SplashWindow::showAtStartup()
{
    SplashWindow& splash = shared();
    splash.setModal(false);
    if (canPlaceTopLevels())
        splash.show();
    else
        splash.waitsForMainWindow_ = true;
}

void SplashWindow::mainWindowShown(QWidget& mainWindow)
{
    SplashWindow* splash = instance();
    if (!splash)
        return;
    if (splash->waitsForMainWindow_) {
        splash->waitsForMainWindow_ = false;
        // A popup needs its window on screen first.
        QPointer<SplashWindow> guarded(splash);
        QPointer<QWidget> owner(&mainWindow);
        whenOnScreen(mainWindow, [guarded, owner] {
            if (!guarded || !owner || guarded->isVisible())
                return;
            guarded->belongTo(owner, Qt::ToolTip);
            guarded->show();
        });
    } else if (splash->isVisible() && splash->windowHandle() && mainWindow.windowHandle()) {
        // Already shown where it belongs; the desktop learns whose window it is, and it goes
        // back above the window that has just appeared.
        splash->windowHandle()->setTransientParent(mainWindow.windowHandle());
        splash->raise();
    }
}

void SplashWindow::showAbout(QWidget* over)
{
    SplashWindow& splash = shared();
    splash.waitsForMainWindow_ = false;
    splash.belongTo(over, Qt::Popup);
    if (canPlaceTopLevels() || !over) {
        splash.exec();
        if (over && over->isVisible())
            over->activateWindow(); // the keyboard goes on in the window the box was opened over
        return;
    }
    // A popup shown by exec() gets no keys on Wayland: shown, and waited for as a menu is.
    QPointer<SplashWindow> guarded(&splash);
    QEventLoop loop;
    splash.loop_ = &loop;
    splash.show();
    if (splash.isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guarded)
        guarded->loop_ = nullptr;
}

void SplashWindow::belongTo(QWidget* owner, Qt::WindowType waylandKind)
{
    // Where the program cannot place its windows, a popup of the main window is the one kind
    // it places exactly, and it stays above that window. The start-up splash takes the kind
    // that holds no grab (a tool tip's), so the window under it stays usable; the About box a
    // popup that takes the pointer and the keys while it shows, as a modal window does.
    Qt::WindowFlags flags = windowFlags();
    if (!canPlaceTopLevels() && owner)
        flags = waylandKind | Qt::FramelessWindowHint;
    if (parentWidget() == owner && flags == windowFlags())
        return;
    // A new parent hides a shown window; the caller shows it again.
    setParent(owner, flags);
}

void SplashWindow::hideEvent(QHideEvent* event)
{
    if (loop_)
        loop_->quit();
    QDialog::hideEvent(event);
}

void SplashWindow::mainWindowActivated()
{
    SplashWindow* splash = instance();
    if (appState.gSplashscreen_first || !splash || !splash->active)
        return;
    splash->Timer1->stop();
    splash->close();
}

void SplashWindow::openWindow()
{
    if (opened_)
        return;
    opened_ = true;
    if (appState.gSplashscreen_first)
        Timer1->start();
    active = true;
    version->setText(applicationVersionText());
    //: %1 is the version, "v. 1.0.2b3"
    setAccessibleDescription(tr("Tavlor, depth of field calculator, %1").arg(version->text()));
    setFittedText(author, shortVersionString().mid(1));
    shapeWindow();
}

void SplashWindow::place()
{
    // Over the window it belongs to; the start-up splash, shown before the main window
    // exists, in the middle of the main screen.
    if (const QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        centreOver(*this, *owner);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void SplashWindow::shapeWindow()
{
    const QImage* picture = splashScreeen();
    const QImage* mask = splashScreeenpask();
    p = makeWindowTransparent(*this);
    if (p == 0) {
        feedback().message(shapingUnavailableText());
        feedback().quit();
        return;
    }
    // Without the pictures there is nothing to cut out: the window stays a plain box.
    if (picture && mask) {
        cgimage = shapedImage(*picture, *mask, size());
        clipWindowTo(*this, cgimage);
    }
}

void SplashWindow::Timer1_Action()
{
    appState.gSplashscreen_first = false;
    hide();
}

void SplashWindow::showEvent(QShowEvent* event)
{
    openWindow();
    place();
    QDialog::showEvent(event);
}

void SplashWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintShaped(painter, *this, cgimage);
}

void SplashWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    active = false;
    close();
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape dismisses it as a click does: closed, not merely hidden as QDialog would, so that
    // a keyboard user is not held in the modal About box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        active = false;
        close();
    } else {
        QDialog::keyPressEvent(event);
    }
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    active = false;
    Timer1->stop();
    QDialog::closeEvent(event);
    // Closed, not hidden: the next showing builds a new window. (Hiding, as the time-out
    // does, keeps it.)
    if (event->isAccepted())
        deleteLater();
}

} // namespace tavlor
