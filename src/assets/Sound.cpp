// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QThread>

#include <mpg123.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace tavlor {
namespace {

// A click, not a song: files and decoded audio past these sizes are refused rather than read.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
constexpr qsizetype kMaxPcmBytes = 16 * 1024 * 1024;

struct HandleDeleter {
    void operator()(mpg123_handle* h) const
    {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

// Whether the sound server answers a connection within `limit`. It is found as Qt Multimedia
// finds it (PULSE_SERVER, the client configuration, the user's default socket), but here the
// wait has an end, and `stop` ends it at once: Qt Multimedia's first connection waits for the
// server's answer without a limit of its own, and holds a lock that leaving the program takes.
bool soundServerAnswers(std::chrono::milliseconds limit, const std::atomic<bool>& stop)
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Tavlor");
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!stop && std::chrono::steady_clock::now() < deadline) {
            const pa_context_state_t state = pa_context_get_state(context);
            ready = state == PA_CONTEXT_READY;
            if (ready || !PA_CONTEXT_IS_GOOD(state))
                break;
            // A short wait, so that the deadline and `stop` are looked at again soon.
            constexpr int kSliceMicroseconds = 50 * 1000;
            if (pa_mainloop_prepare(loop, kSliceMicroseconds) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                break;
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return ready;
}

} // namespace

bool decodeMp3(const QByteArray& mp3, QByteArray& pcm, QAudioFormat& format)
{
    pcm.clear();
    format = QAudioFormat();
    if (mp3.isEmpty())
        return false;

    // Needed by libmpg123 before 1.27, a no-op after; it may be called any number of times.
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised)
        return false;

    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return false;
    mpg123_handle* mh = handle.get();
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);

    // Every rate the decoder knows, always as signed 16-bit: the one sample format every
    // audio output takes.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    if (mpg123_open_feed(mh) != MPG123_OK)
        return false;
    if (mpg123_feed(mh, reinterpret_cast<const unsigned char*>(mp3.constData()), static_cast<size_t>(mp3.size())) !=
        MPG123_OK)
        return false;

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    unsigned char chunk[16384];
    for (;;) {
        size_t done = 0;
        const int rc = mpg123_read(mh, chunk, sizeof chunk, &done);
        if (done > 0 && rate > 0) {
            if (pcm.size() + static_cast<qsizetype>(done) > kMaxPcmBytes)
                break;
            pcm.append(reinterpret_cast<const char*>(chunk), static_cast<qsizetype>(done));
        }
        if (rc == MPG123_NEW_FORMAT) {
            mpg123_getformat(mh, &rate, &channels, &encoding);
            continue;
        }
        if (rc == MPG123_OK)
            continue;
        break; // MPG123_NEED_MORE (all bytes fed are used), MPG123_DONE or an error
    }

    const int frameBytes = channels * 2;
    if (rate <= 0 || channels <= 0 || encoding != MPG123_ENC_SIGNED_16 || pcm.isEmpty()) {
        pcm.clear();
        return false;
    }
    pcm.truncate(pcm.size() - pcm.size() % frameBytes);
    format.setSampleRate(static_cast<int>(rate));
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return !pcm.isEmpty();
}

// The audio objects and every call that waits for the sound server, on the sound's thread.
class Sound::Player : public QObject {
public:
    Player(const QByteArray& pcm, const QAudioFormat& format) : m_pcm(pcm), m_format(format) {}

    // Set by play() when it hands a click over, cleared here once the click has started or
    // come to nothing: clicks asked for meanwhile are dropped rather than queued.
    std::atomic<bool> busy{false};
    // When the last click was asked for, on the steady clock: the click on its way plays only
    // if one was asked for a moment ago, the one dropped meanwhile included.
    std::atomic<qint64> askedAtMs{0};
    // Set when the thread is told to end: a call that comes back from the server does no more.
    std::atomic<bool> stopping{false};
    // Set when the thread could not be waited for: the objects are kept and left alone.
    std::atomic<bool> abandoned{false};

    static qint64 nowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void play()
    {
        const auto done = qScopeGuard([this] { busy = false; });
        if (stopping)
            return;
        // Until Qt Multimedia has met the server once, it meets only a server that has just
        // answered: a silent one makes this click silent, and the next click asks again.
        if (!m_serverMet && !soundServerAnswers(kAnswerWait, stopping))
            return;
        // Without an output device there is nothing to hear and nothing to report.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        m_serverMet = true; // Qt Multimedia keeps the connection it has made, good or bad
        if (stopping || device.isNull())
            return;

        // The sink is made for one device: follow the desktop when its default output changes.
        if (m_sink && m_deviceId != device.id()) {
            m_sink->stop();
            delete m_sink;
            m_sink = nullptr;
        }
        if (!m_sink) {
            m_sink = new QAudioSink(device, m_format, this);
            m_deviceId = device.id();
        }
        if (!m_source) {
            m_source = new QBuffer(&m_pcm, this);
            m_source->open(QIODevice::ReadOnly);
        }
        if (stopping || nowMs() - askedAtMs > kLateMs)
            return;

        // Restart from the first sample, also while the last click still plays.
        m_sink->stop();
        m_source->seek(0);
        m_sink->start(m_source);
    }

    // The last step on the thread: the sink goes before its thread does.
    void release()
    {
        if (abandoned)
            return;
        if (m_sink)
            m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        delete m_source;
        m_source = nullptr;
    }

private:
    // A click that has not started this long after it was asked for is dropped.
    static constexpr qint64 kLateMs = 500;
    // A server on this machine answers in milliseconds; one that has not answered by then
    // leaves the click silent.
    static constexpr std::chrono::milliseconds kAnswerWait{1000};

    QByteArray m_pcm;
    QAudioFormat m_format;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_source = nullptr;
    QByteArray m_deviceId; // the output m_sink was made for
    bool m_serverMet = false;
};

namespace {

// Audio threads that did not end in time, with their players, for the rest of the run: a
// thread object must outlive its thread, and the player is still in use there.
std::vector<std::pair<QThread*, QObject*>>& leftBehind()
{
    static auto* threads = new std::vector<std::pair<QThread*, QObject*>>;
    return *threads;
}

} // namespace

Sound::Sound(const QString& filePath, QObject* parent) : QObject(parent)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return;
    decodeMp3(file.read(kMaxFileBytes), m_pcm, m_format);
}

Sound::~Sound() { stopPlayer(); }

void Sound::play()
{
    if (m_pcm.isEmpty())
        return;
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("Tavlor sound"));
        m_player = new Player(m_pcm, m_format);
        m_player->moveToThread(m_thread);
        // Released on the thread itself once its event loop has ended.
        Player* player = m_player;
        connect(
            m_thread, &QThread::finished, m_thread, [player] { player->release(); }, Qt::DirectConnection);
        m_thread->start();
    }
    m_player->askedAtMs = Player::nowMs();
    if (m_player->busy.exchange(true))
        return; // the last click is still on its way to the device
    Player* player = m_player;
    QMetaObject::invokeMethod(
        player, [player] { player->play(); }, Qt::QueuedConnection);
}

void Sound::stopPlayer()
{
    if (!m_thread)
        return;
    // No event is sent: the sound goes with the application object, whose events are no longer
    // delivered by then. quit() ends the thread's event loop without one.
    m_player->stopping = true;
    m_thread->quit();
    if (m_thread->wait(kStopWait)) {
        delete m_player;
        delete m_thread;
    } else {
        m_player->abandoned = true;
        leftBehind().emplace_back(m_thread, m_player);
    }
    m_thread = nullptr;
    m_player = nullptr;
}

} // namespace tavlor
