#pragma once
// The one action a card action button offers for the cards beside it.

namespace Rummy::Controller {

enum class RummyCardActions { None = 0, Discard = 1, Swap = 2, Meld = 3, Layoff = 4 };

}  // namespace Rummy::Controller
