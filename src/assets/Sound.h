// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

class QThread;

namespace tavlor {

// A short sound decoded once into memory and played straight to the audio device.
//
// The click is 40 ms long and is asked for on every toggle release, so it skips any media
// player: a player needs a decoding backend (GStreamer or FFmpeg) whose absence or faults
// would take the whole program down, and it adds latency. The MP3 is decoded with libmpg123
// into 16-bit PCM when the sound is made, and play() hands that buffer to a QAudioSink.
//
// Everything that talks to the sound server runs on a thread of the sound's own: finding the
// output, making the sink and starting it each wait for the server's answer, and a server that
// takes the connection and never answers holds them for many seconds. The window must not wait
// with them, so play() only hands the click over and returns.
class Sound : public QObject {
    Q_OBJECT
public:
    // Reads and decodes the file; isValid() says whether there is anything to play.
    explicit Sound(const QString& filePath, QObject* parent = nullptr);
    // Ends the audio thread; see stopPlayer().
    ~Sound() override;

    bool isValid() const { return !m_pcm.isEmpty(); }
    // The decoded samples and their format, as the audio device receives them.
    const QByteArray& pcm() const { return m_pcm; }
    QAudioFormat format() const { return m_format; }

    // Plays the sound from its beginning, from the audio thread; returns at once. A click while
    // the last one still plays restarts it; a click while the last one is still on its way to
    // the device is dropped, and a click that reaches the device late is not played: a click
    // heard seconds after the switch moved says nothing. Without an audio output device it does
    // nothing and reports nothing.
    void play();

private:
    class Player;

    // Stops the audio thread and waits for it, for kStopWait at most. The wait for the server's
    // first answer ends at once; a thread still caught in a call into Qt Multimedia that waits
    // on a server gone silent is left to finish that call alone and end, with its objects kept,
    // so that leaving the program does not wait on the server either.
    void stopPlayer();
    static constexpr int kStopWait = 500; // milliseconds

    QByteArray m_pcm;
    QAudioFormat m_format;
    QThread* m_thread = nullptr;
    Player* m_player = nullptr; // lives on m_thread
};

// Decodes an MP3 held in memory into interleaved signed 16-bit samples. Returns false, and
// leaves both outputs empty, when the bytes hold no decodable audio.
bool decodeMp3(const QByteArray& mp3, QByteArray& pcm, QAudioFormat& format);

} // namespace tavlor
