#pragma once

// What the window benchmarks measure of a running window, the game's and
// the floors' alike, printed as `name=value` lines when the run ends:
//
//   first_present   when the first frame reached the screen (seconds since
//                   the epoch, so the caller can take its own launch time off)
//   cpu             user and system time of the whole process, every thread,
//                   in % of one core, over the measured stretch
//   peak_mib        the process's peak resident memory
//   gap_ms          the longest wait between two frames, from the first frame
//                   on (not only in the measured stretch). A stretch of steps
//                   with nothing new to show counts as if its last step had
//                   been shown: then the wait runs from the start of the
//                   step that changed the picture, plus one step.
//   entry_gap_ms    the same, for the first frame of each room entered, and
//   entry_gap_room  the room whose first frame that was
//   presents        how many frames were presented in the measured stretch

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace watch {

inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double epochNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}

inline double peakMib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kib;
            break;
        }
        status.ignore(1 << 10, '\n');
    }
    return static_cast<double>(kib) / 1024;
}

// Frame gaps, as the header says. `stepStarted` before every step,
// `presented` after every present, `woke` when the loop wakes to look for
// due steps (a wake that runs steps but presents nothing is a still stretch).
class Frames {
public:
    explicit Frames(double stepSeconds) : period_(stepSeconds) {}

    void stepStarted() {
        if (!ranSteps_) wakeStart_ = now();  // the first step of this wake
        ++stepsSincePresent_;
        ranSteps_ = true;
    }
    void woke() {
        if (ranSteps_ && stepsSincePresent_) still_ = true;  // that wake showed nothing new
        ranSteps_ = false;
    }
    // `entered`: this frame is the first of the room named so.
    void presented(const std::string& entered = {}) {
        const double t = now();
        if (last_ >= 0 && stepsSincePresent_ > 0) {
            const double gap = still_ ? t - wakeStart_ + period_ : t - last_;
            longest_ = std::max(longest_, gap);
            if (!entered.empty() && gap > longestEntry_) {
                longestEntry_ = gap;
                entryRoom_ = entered;
            }
        }
        if (measuring_) ++presents_;
        last_ = t;
        stepsSincePresent_ = 0;
        still_ = false;
        ranSteps_ = false;
    }
    void startMeasuring() {
        measuring_ = true;
        cpuFrom_ = cpuSeconds();
        wallFrom_ = now();
    }
    bool measuring() const { return measuring_; }
    double measuredFor() const { return measuring_ ? now() - wallFrom_ : 0; }

    void report(std::FILE* out, double firstPresentEpoch) const {
        const double wall = now() - wallFrom_;
        std::fprintf(out, "first_present=%.6f\n", firstPresentEpoch);
        std::fprintf(out, "cpu=%.2f\n", wall > 0 ? (cpuSeconds() - cpuFrom_) / wall * 100 : 0);
        std::fprintf(out, "peak_mib=%.1f\n", peakMib());
        std::fprintf(out, "gap_ms=%.1f\n", longest_ * 1000);
        std::fprintf(out, "entry_gap_ms=%.1f\n", longestEntry_ * 1000);
        std::fprintf(out, "entry_gap_room=%s\n", entryRoom_.empty() ? "-" : entryRoom_.c_str());
        std::fprintf(out, "presents=%ld\n", presents_);
        std::fflush(out);
    }

private:
    double period_;
    double last_ = -1;
    double wakeStart_ = 0;
    int stepsSincePresent_ = 0;
    bool ranSteps_ = false;
    bool still_ = false;
    bool measuring_ = false;
    double cpuFrom_ = 0;
    double wallFrom_ = 0;
    double longest_ = 0;
    double longestEntry_ = 0;
    std::string entryRoom_;
    long presents_ = 0;
};

}  // namespace watch
