// Writes one of the program's own sounds as a WAV file (PCM, 16 bits, mono): a few sine tones
// under a soft attack and an exponential fall, kept quiet and short.
//
//   make_sound ping <file>   the capture sound: a small bell
//   make_sound pop <file>    the paste sound: a short falling blip

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct Tone {
    double startHz;
    double endHz;  // the pitch glides linearly to this by the end
    double level;  // of full scale
};

struct Sound {
    double seconds;
    double attackSeconds;
    double fallPerSecond;  // the exponential fall's rate
    std::vector<Tone> tones;
};

std::vector<std::int16_t> render(const Sound& sound) {
    const int count = int(sound.seconds * kRate);
    std::vector<std::int16_t> samples(std::size_t(count), 0);
    std::vector<double> phases(sound.tones.size(), 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double progress = double(i) / count;
        const double attack = std::min(1.0, t / sound.attackSeconds);
        // The last few milliseconds fade to silence, so the end does not click.
        const double tail = std::min(1.0, (count - i) / (0.004 * kRate));
        const double envelope = attack * tail * std::exp(-sound.fallPerSecond * t);
        double value = 0;
        for (std::size_t k = 0; k < sound.tones.size(); ++k) {
            const Tone& tone = sound.tones[k];
            const double hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
            phases[k] += 2 * std::numbers::pi * hz / kRate;
            value += tone.level * std::sin(phases[k]);
        }
        samples[std::size_t(i)] = std::int16_t(std::lround(value * envelope * 32767.0));
    }
    return samples;
}

void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xFF));
}

void putTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

std::vector<char> wavFile(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::vector<char> out;
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (const std::int16_t s : samples) put16(out, std::uint16_t(s));
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sound ping|pop <file>\n");
        return 2;
    }
    Sound sound;
    if (std::strcmp(argv[1], "ping") == 0) {
        sound = {0.35, 0.002, 11.0, {{1568, 1568, 0.16}, {3136, 3136, 0.06}, {4704, 4704, 0.02}}};
    } else if (std::strcmp(argv[1], "pop") == 0) {
        sound = {0.07, 0.001, 40.0, {{880, 330, 0.22}, {1760, 660, 0.05}}};
    } else {
        std::fprintf(stderr, "make_sound: no sound named %s\n", argv[1]);
        return 2;
    }
    const std::vector<char> bytes = wavFile(render(sound));
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_sound: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
