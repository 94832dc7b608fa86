#pragma once
// The screen rectangles of what stands on the table at a moment: each
// seat's hand and seat (avatar and score), the stock, its counter and the
// discard pile, the meld area and each laid meld, the sort button, the
// card action buttons, the hint banner, the speech bubbles and the header's
// buttons. The whole-app tests read them from the run's output to check
// that nothing covers what the person must see.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace Rummy::App {

class RummyPlayShell;
class RummyPlayTable;

struct RummyTableRect {
    std::string name;
    Engine::Rect rect;  // screen pixels, origin at the bottom left
};

std::vector<RummyTableRect> CollectTableRects(const RummyPlayTable& table,
                                              const RummyPlayShell& shell);

// "name x,y,w,h name x,y,w,h ...", whole pixels.
std::string TableRectsLine(const std::vector<RummyTableRect>& rects);

}  // namespace Rummy::App
