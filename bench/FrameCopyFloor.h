#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zeph_bench {

// The least a drawn frame can cost: one memcpy of a 720x1280 ARGB frame. A frame benchmark
// times its frames and this copy in the same run (the copy before and after the frames) and
// reports the frames as a multiple of it ("x_memcpy"), so that the machine's load weighs on both
// alike.
class FrameCopyFloor {
public:
    static constexpr std::size_t kBytes = std::size_t{720} * 1280 * 4;  // one ARGB frame

    FrameCopyFloor() : _from(kBytes, 0x5a), _to(kBytes, 0) { Sample(); }

    // Times copies of the frame and keeps them with those timed earlier.
    void Sample() {
        constexpr int kCopies = 64;
        for (int i = 0; i < kCopies; ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::memcpy(_to.data(), _from.data(), kBytes);
            benchmark::ClobberMemory();
            _seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }

    // The median copy, in seconds.
    double Seconds() {
        std::nth_element(_seconds.begin(), _seconds.begin() + _seconds.size() / 2, _seconds.end());
        return _seconds[_seconds.size() / 2];
    }

    // Runs `frame` once per iteration of `state`, then samples the copy again and reports the
    // mean frame as a multiple of the median copy.
    template <class TFrame>
    void Time(benchmark::State& state, TFrame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            frame();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Sample();
        state.counters["memcpy_us"] = Seconds() * 1e6;
        state.counters["x_memcpy"] =
            seconds /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
            Seconds();
    }

private:
    std::vector<std::uint8_t> _from;  // the frame copied
    std::vector<std::uint8_t> _to;    // where it is copied to
    std::vector<double> _seconds;     // the copies timed
};

}  // namespace zeph_bench
