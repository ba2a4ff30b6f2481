#pragma once

#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>

// What the picture benches share: a photo-like picture whose every row differs, so that encoders
// and decoders have real work, and the timing of a piece of work beside its floor.

inline QImage benchPhoto(int w, int h, int seed = 0) {
    QImage made(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(made.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb((x * 7 + seed) & 255, (y * 3) & 255, ((x + y) / 5 + seed) & 255);
    }
    return made;
}

inline qint64 timedNs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// Both run once before the clock starts (first use pays for no fixture), then side by side in
// every iteration; the counter "ratio_to_floor" is own time over floor time. Answers the own
// time in all, in nanoseconds.
inline qint64 timeBesideFloor(benchmark::State& state, const std::function<void()>& own,
                              const std::function<void()>& floor) {
    own();
    floor();
    qint64 ownNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        ownNs += timedNs(own);
        floorNs += timedNs(floor);
    }
    state.counters["ratio_to_floor"] = double(ownNs) / double(floorNs);
    return ownNs;
}
