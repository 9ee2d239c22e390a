// SPDX-License-Identifier: GPL-3.0-or-later
// The toggle click: a short mechanical tick, synthesised. A sharp noise transient for the
// contact, a damped high ring for the plastic and a softer low thump for the body, 40 ms in
// all, at 44.1 kHz, 16-bit mono.

#include "AssetGen.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

} // namespace

QByteArray clickWav()
{
    const int rate = 44100;
    const int count = rate * 40 / 1000;
    std::vector<double> s(size_t(count), 0.0);
    Rng rng(3);
    double prevNoise = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // High-passed noise burst, gone after about 2 ms.
        const double white = rng.uniform(-1, 1);
        const double hp = white - prevNoise;
        prevNoise = white;
        const double transient = 0.55 * hp * std::exp(-t / 0.0006);
        const double ring = 0.45 * std::sin(2 * M_PI * 3400 * t) * std::exp(-t / 0.0022);
        const double thump = 0.35 * std::sin(2 * M_PI * 950 * t) * std::exp(-t / 0.005);
        // A 0.2 ms fade-in keeps the start from popping.
        const double attack = std::min(1.0, t / 0.0002);
        s[size_t(i)] = attack * (transient + ring + thump);
    }
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    const double gain = 0.7 / peak;

    QByteArray data;
    for (double v : s)
        put16(data, quint16(qint16(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767))));

    QByteArray wav("RIFF");
    put32(wav, quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.append("data");
    put32(wav, quint32(data.size()));
    wav.append(data);
    return wav;
}

} // namespace assetgen
