#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

class QAudioSink;
class QBuffer;

namespace tavlor {

// A short sound decoded once into memory and played straight to the audio device.
//
// The click is 40 ms long and is asked for on every toggle release, so it skips any media
// player: a player needs a decoding backend (GStreamer or FFmpeg) whose absence or faults
// would take the whole program down, and it adds latency. The MP3 is decoded with libmpg123
// into 16-bit PCM when the sound is made, and play() hands that buffer to a QAudioSink.
class Sound : public QObject {
    Q_OBJECT
public:
    // Reads and decodes the file; isValid() says whether there is anything to play.
    explicit Sound(const QString& filePath, QObject* parent = nullptr);
    ~Sound() override;

    bool isValid() const { return !m_pcm.isEmpty(); }
    // The decoded samples and their format, as the audio device receives them.
    const QByteArray& pcm() const { return m_pcm; }
    QAudioFormat format() const { return m_format; }

    // Plays the sound from its beginning; a click while the last one still plays restarts it.
    // Without an audio output device it does nothing and reports nothing.
    void play();

private:
    QByteArray m_pcm;
    QAudioFormat m_format;
    QAudioSink* m_sink = nullptr;
    QBuffer* m_source = nullptr;
    QByteArray m_deviceId; // the output m_sink was made for
};

// Decodes an MP3 held in memory into interleaved signed 16-bit samples. Returns false, and
// leaves both outputs empty, when the bytes hold no decodable audio.
bool decodeMp3(const QByteArray& mp3, QByteArray& pcm, QAudioFormat& format);

} // namespace tavlor
