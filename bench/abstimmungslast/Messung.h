#pragma once

// What both processes of the load bench measure with: one clock they share, the
// process's own CPU time and peak memory, and percentiles.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quivora::bench {

// Nanoseconds on the system's monotonic clock. It is one clock for every process of the
// machine, so a time taken in the pupils' process and one taken in the game's compare.
inline std::int64_t Jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// CPU time (user and system, all threads) of this process so far, and its peak
// resident memory.
struct Verbrauch {
    double cpuSekunden = 0;
    long spitzeKilobyte = 0;
};

inline Verbrauch VerbrauchBisher()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto sekunden = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {sekunden(r.ru_utime) + sekunden(r.ru_stime), r.ru_maxrss};
}

// One socket per pupil: a class of 1000 needs more file descriptors than the usual
// soft limit of 1024. Raised up to the hard limit, never beyond.
inline void DateienFreigeben(rlim_t gebraucht)
{
    rlimit grenze{};
    if (getrlimit(RLIMIT_NOFILE, &grenze) != 0 || grenze.rlim_cur >= gebraucht)
        return;
    grenze.rlim_cur = std::min(gebraucht, grenze.rlim_max);
    setrlimit(RLIMIT_NOFILE, &grenze);
}

// The p-quantile (0..1) by the nearest rank; 0 for no values.
inline double Perzentil(std::vector<double> werte, double p)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const auto rang = static_cast<size_t>(p * static_cast<double>(werte.size() - 1) + 0.5);
    return werte[std::min(werte.size() - 1, rang)];
}

inline double Hoechstwert(const std::vector<double>& werte)
{
    return werte.empty() ? 0.0 : *std::max_element(werte.begin(), werte.end());
}

}  // namespace quivora::bench
