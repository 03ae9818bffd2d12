// The CPUs this process may use, from its affinity mask and its control group's CPU quota (both versions of
// control groups, the quota of the group and of every group above it).
#include "cpus.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace vexmere {

namespace {

// Trailing newlines and blanks are dropped first, since the kernel ends these files with a
// newline. The rest must be one whole number to its last character, so "max", "12x", an empty text
// and a number too big for long long all give nothing.
std::optional<long long> ParseWhole(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Nothing means the file could not be opened; a file that opens but is empty gives an empty
// string, which the parsers then turn down.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The fallback also serves when the affinity call fails, as it does where the kernel's mask is
// larger than cpu_set_t. hardware_concurrency may return 0, so the caller has to raise the result
// to 1.
unsigned CpusOfAffinity() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

// The group's path from /proc/self/cgroup: for version 2 the line "0::path", for version 1 the line whose
// controllers include cpu ("4:cpu,cpuacct:path").
std::optional<std::string> GroupPath(const std::string& groups, bool version2) {
    std::istringstream lines(groups);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        // The added commas make the search match a whole name: ",cpu," is found in ",cpu,cpuacct,"
        // but not in ",cpuset,". The version 2 line has no controllers and becomes ",,".
        const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
        if (version2 ? line.compare(0, first, "0") == 0 && controllers == ",,"
                     : controllers.find(",cpu,") != std::string::npos)
            return line.substr(second + 1);
    }
    return std::nullopt;
}

// An empty value means no limit rather than zero CPUs, so the other value wins; the result is
// empty only when both are.
std::optional<unsigned> Fewer(std::optional<unsigned> a, std::optional<unsigned> b) {
    if (!a || !b) return a ? a : b;
    return std::min(*a, *b);
}

// The fewest CPUs any quota on the way from the group up to the root allows.
template <typename QuotaAt>
std::optional<unsigned> FewestOnTheWayUp(std::string path, QuotaAt quotaAt) {
    std::optional<unsigned> fewest;
    for (;;) {
        // Asked before the test for the end, so the root's own quota counts too. "/a/b" is asked
        // as "/a/b", "/a" and then "", while "/" is asked once.
        fewest = Fewer(fewest, quotaAt(path));
        if (path.empty() || path == "/") return fewest;
        const std::size_t slash = path.rfind('/');
        path.erase(slash == std::string::npos ? 0 : slash);
    }
}

// Both versions, since a machine can mount both (the quota under the older one).
std::optional<unsigned> CpusOfGroupQuota() {
    const std::optional<std::string> groups = ReadText("/proc/self/cgroup");
    if (!groups) return std::nullopt;
    std::optional<unsigned> fewest;
    if (const std::optional<std::string> path = GroupPath(*groups, true))
        fewest = Fewer(fewest, FewestOnTheWayUp(*path, [](const std::string& at) -> std::optional<unsigned> {
                           const std::optional<std::string> cpuMax = ReadText("/sys/fs/cgroup" + at + "/cpu.max");
                           return cpuMax ? CpusOfCpuMax(*cpuMax) : std::nullopt;
                       }));
    if (const std::optional<std::string> path = GroupPath(*groups, false))
        fewest = Fewer(fewest, FewestOnTheWayUp(*path, [](const std::string& at) -> std::optional<unsigned> {
                           const std::string folder = "/sys/fs/cgroup/cpu" + at;
                           const std::optional<std::string> quota = ReadText(folder + "/cpu.cfs_quota_us");
                           const std::optional<std::string> period = ReadText(folder + "/cpu.cfs_period_us");
                           return quota && period ? CpusOfQuota(*quota, *period) : std::nullopt;
                       }));
    return fewest;
}

}  // namespace

// Rounds up by adding period - 1 before dividing: 150000 over 100000 gives 249999 / 100000 = 2,
// and 50000 gives 1. The sign test comes first, so -1 counts as no quota and a period of 0 never
// reaches the division.
std::optional<unsigned> CpusOfQuota(std::string_view quota, std::string_view period) {
    const std::optional<long long> q = ParseWhole(quota);
    const std::optional<long long> p = ParseWhole(period);
    if (!q || !p || *q <= 0 || *p <= 0) return std::nullopt;
    return static_cast<unsigned>(std::max<long long>(1, (*q + *p - 1) / *p));
}

// For "max 100000" the part before the blank is no number, so CpusOfQuota returns nothing.
std::optional<unsigned> CpusOfCpuMax(std::string_view cpuMax) {
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    return CpusOfQuota(cpuMax.substr(0, space), cpuMax.substr(space + 1));
}

unsigned CountCpusToRunOn() {
    const unsigned cpus = std::max(1u, CpusOfAffinity());
    const std::optional<unsigned> quota = CpusOfGroupQuota();
    // A quota that is present is at least 1, so the minimum stays at least 1 as well.
    return quota ? std::min(cpus, *quota) : cpus;
}

unsigned CpusToRunOn() {
    // A static local is initialised once even when several threads arrive together; later changes
    // to the mask or quota show only through CountCpusToRunOn.
    static const unsigned cpus = CountCpusToRunOn();
    return cpus;
}

}  // namespace vexmere
