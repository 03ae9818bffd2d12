// How many CPUs this process may use: the search's threads by default.
#pragma once

#include <optional>
#include <string_view>

namespace vexmere {

// The CPUs of this process's affinity mask, fewer where its control group's CPU quota allows fewer; at least
// 1. Worked out once, on first use.
unsigned CpusToRunOn();
// The same, worked out afresh.
unsigned CountCpusToRunOn();

// The CPUs a quota allows, rounded up: from a control group's cpu.max ("150000 100000"; "max 100000" sets
// none), or from the quota and period of the older cpu.cfs_quota_us and cpu.cfs_period_us (a quota of -1 sets
// none). Nothing where no quota is set or the text is not one.
std::optional<unsigned> CpusOfQuota(std::string_view quota, std::string_view period);
std::optional<unsigned> CpusOfCpuMax(std::string_view cpuMax);

}  // namespace vexmere
