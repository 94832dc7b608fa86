/*
 * Holds the table of banter triggers, with each one's line count and whose lines they are, and
 * looks triggers up in it. AllTriggers hands out a view of the table and IsKnownTrigger searches
 * that view, so both follow an edit to the table. GetMeldTypeString does not use the table; it
 * fetches its word from the localization at each call.
 */
#include "game/talk/RummyEmoteBanter.h"

#include <array>

#include "content/localization/KVTLocalization.h"

namespace Rummy::Talk {

namespace {
using T = RummyEmoteBanter::TriggerLines;
constexpr std::array<T, 68> kTriggers = {{
    // The player's lines.
    {3100, 22, true},
    {3200, 11, true},
    {3300, 19, true},
    {3400, 22, true},
    {3500, 19, true},
    {3600, 11, true},
    {3700, 20, true},
    {3800, 8, true},
    {3900, 1, true},
    // The bots' lines.
    {10000, 7, false},
    {10100, 6, false},
    {10200, 6, false},
    {10300, 7, false},
    {11000, 7, false},
    {11100, 7, false},
    {11200, 7, false},
    {11300, 7, false},
    {11400, 7, false},
    {11500, 5, false},
    {11600, 7, false},
    {11700, 7, false},
    {11800, 7, false},
    {11900, 7, false},
    {12000, 7, false},
    {12100, 7, false},
    {12200, 7, false},
    {12300, 7, false},
    {12400, 7, false},
    {12500, 7, false},
    // The bots' replies to the player's lines.
    {13100, 13, false},
    {13200, 10, false},
    {13300, 10, false},
    {13400, 9, false},
    {13500, 9, false},
    {13600, 15, false},
    {13700, 19, false},
    {13800, 11, false},
    {14000, 7, false},
    {14100, 7, false},
    {14200, 7, false},
    {15000, 7, false},
    {15100, 7, false},
    {15200, 7, false},
    {15300, 7, false},
    {15400, 7, false},
    {15500, 7, false},
    {15600, 7, false},
    {15700, 7, false},
    {15800, 7, false},
    {15900, 7, false},
    {16000, 7, false},
    {16100, 7, false},
    {16200, 7, false},
    {16300, 7, false},
    {16400, 7, false},
    {16500, 7, false},
    {16600, 7, false},
    {16700, 7, false},
    {16800, 7, false},
    {16900, 7, false},
    {17000, 7, false},
    {17100, 7, false},
    {17200, 7, false},
    {17300, 8, false},
    {17400, 7, false},
    {17500, 7, false},
    {30000, 15, false},
    {99000, 2, false},
}};
}  // namespace

// The span views static storage, so callers may keep it.
std::span<const RummyEmoteBanter::TriggerLines> RummyEmoteBanter::AllTriggers() {
    return kTriggers;
}

bool RummyEmoteBanter::IsKnownTrigger(std::int32_t triggerId) {
    for (const TriggerLines& t : AllTriggers()) {
        if (t.triggerId == triggerId) return true;
    }
    return false;
}

std::string RummyEmoteBanter::GetMeldTypeString(bool isRun) {
    return KVT::Content::KVTLocalization::Get(
        isRun ? KVT::Content::LocKey::Game::RMY_EMOTE_TEXT_MELD_TYPE_RUN
              : KVT::Content::LocKey::Game::RMY_EMOTE_TEXT_MELD_TYPE_SET);
}

}  // namespace Rummy::Talk
