#include "Sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

#include <mpg123.h>

#include <memory>

namespace tavlor {
namespace {

// A click, not a song: files and decoded audio past these sizes are refused rather than read.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
constexpr qsizetype kMaxPcmBytes = 16 * 1024 * 1024;

struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

} // namespace

bool decodeMp3(const QByteArray& mp3, QByteArray& pcm, QAudioFormat& format) {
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
    if (mpg123_feed(mh, reinterpret_cast<const unsigned char*>(mp3.constData()),
                    static_cast<size_t>(mp3.size())) != MPG123_OK)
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

Sound::Sound(const QString& filePath, QObject* parent) : QObject(parent) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return;
    decodeMp3(file.read(kMaxFileBytes), m_pcm, m_format);
}

Sound::~Sound() {
    if (m_sink)
        m_sink->stop();
}

void Sound::play() {
    if (m_pcm.isEmpty())
        return;
    // Without an output device there is nothing to hear and nothing to report.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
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

    // Restart from the first sample, also while the last click still plays.
    m_sink->stop();
    m_source->seek(0);
    m_sink->start(m_source);
}

} // namespace tavlor
