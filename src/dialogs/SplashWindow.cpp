#include "SplashWindow.h"

#include "LayoutText.h"

#include "Assets.h"
#include "EngineState.h"
#include "Feedback.h"
#include "Shaping.h"

#include <Version.h>

#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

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
    return versionText(version::kMajor, version::kMinor, version::kBug,
                       stageCode(QString::fromLatin1(version::kStage)),
                       QString::fromLatin1(version::kBuild).toInt());
}

QString shortVersionString()
{
    return QStringLiteral("\u00A9The Tavlor developers and contributors");
}

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowTitle(QStringLiteral("splash"));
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
    splash.show();
}

void SplashWindow::showAbout()
{
    shared().exec();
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
    author->setText(shortVersionString().mid(1));
    shapeWindow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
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
        feedback().message(kShapingUnavailable);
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
