// The files the program looks for in its program folder lie beside the built program.
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/session/sounds.h"

namespace {

struct Wav {
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    double peak = 0;  // of full scale
};

// A RIFF WAVE file of 16-bit PCM samples, read chunk by chunk; nullopt for anything else.
std::optional<Wav> decodeWav(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != quint32(bytes.size() - 8)) return std::nullopt;
    Wav wav;
    int bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray tag = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (size > quint32(bytes.size() - body)) return std::nullopt;
        if (tag == "fmt ") {
            if (size < 16 || qFromLittleEndian<quint16>(bytes.constData() + body) != 1) return std::nullopt;
            wav.channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
        } else if (tag == "data") {
            if (bits != 16 || wav.channels < 1 || wav.rate < 8000 || size % (2 * wav.channels) != 0)
                return std::nullopt;
            int peak = 0;
            for (quint32 i = 0; i < size; i += 2)
                peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + body + i))));
            wav.seconds = double(size) / (2 * wav.channels) / wav.rate;
            wav.peak = peak / 32768.0;
            return wav;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

TEST(ProgramFolder, EverySoundTheProgramPlaysIsAShortQuietWavBesideTheProgram) {
    for (const char* name : ovanta::core::kProgramSounds) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(OVANTA_PROGRAM_FOLDER "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing beside the program";
        const std::optional<Wav> wav = decodeWav(file.readAll());
        ASSERT_TRUE(wav.has_value()) << "not a PCM WAV file";
        EXPECT_GT(wav->seconds, 0.02);
        EXPECT_LT(wav->seconds, 1.0) << "a sound that plays every half second must end before the next";
        EXPECT_GT(wav->peak, 0.05) << "silent";
        EXPECT_LT(wav->peak, 0.5) << "not quiet";
    }
}

}  // namespace
