#include "offscreen_host.h"

#include <utility>

namespace vexmere {

OffscreenHost::OffscreenHost(Canvas& picture, TwipsSize twips, RoomStyle style, double searchBudget,
                             std::function<float()> clock)
    : picture(&picture), twips(twips), style(style), searchBudget(searchBudget), clock(std::move(clock)) {}

}  // namespace vexmere
