#include "offscreen_host.h"

#include <utility>

namespace vexmere {

OffscreenHost::OffscreenHost(Canvas& picture, TwipsSize twips, RoomStyle style, SearchLimits limits,
                             std::function<float()> clock)
    : picture(&picture), twips(twips), style(style), limits(limits), clock(std::move(clock)) {}

}  // namespace vexmere
