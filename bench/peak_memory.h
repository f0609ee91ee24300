#pragma once

#include <cstdio>
#include <sys/resource.h>

namespace Bench {

// The process's peak resident memory since the start, or since the last
// Restart_Peak_Memory, in MB.
inline double Peak_Memory_MB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Lowers the peak to what the process holds now, so that making the files
// does not count (Linux: "5" written to clear_refs resets the high-water mark).
inline void Restart_Peak_Memory()
{
    if (std::FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// Whether the build carries a sanitizer, whose checks slow every access and
// whose bookkeeping and quarantine of freed memory count in the peak: its
// times and memory figures are reported, never judged.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

} // namespace Bench
