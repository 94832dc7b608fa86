/*
 * Five flags that start false are copied to storage and back, each under its own key; the record
 * decides nothing itself, and its owner reads and sets the public fields.
 */
#pragma once
// The first-time marks of the analytics of table plays: each first event is
// sent once per install. The analytics manager saves them with its own data.
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace Rummy::Controller {

struct RummyAnalyticsFlags : KVT::Common::KVTISaveable {
    static constexpr std::string_view HAS_EVER_PLAYED_A_MELD_KEY = "HasEverPlayedAMeld";
    static constexpr std::string_view HAS_EVER_LAID_OFF_A_CARD_KEY = "HasEverLaidOffACard";
    static constexpr std::string_view HAS_EVER_LAID_OFF_JOKER_KEY = "HasEverLaidOffJoker";
    // The stored spelling differs from the constant's name; changing it would make marks already
    // saved under it read back as false.
    static constexpr std::string_view HAS_EVER_JOKER_SWAPPED_KEY = "HasEverJokerSwaped";
    static constexpr std::string_view HAS_EVER_GONE_RUMMY_KEY = "HasEverGoneRummy";

    void SaveMyData(KVT::Common::KVTIStorageWriter& w) override {
        w.SetBool(HAS_EVER_PLAYED_A_MELD_KEY, hasEverPlayedAMeld);
        w.SetBool(HAS_EVER_LAID_OFF_A_CARD_KEY, hasEverLaidOffACard);
        w.SetBool(HAS_EVER_LAID_OFF_JOKER_KEY, hasEverLaidOffAJokerCard);
        w.SetBool(HAS_EVER_JOKER_SWAPPED_KEY, hasEverJokerSwapped);
        w.SetBool(HAS_EVER_GONE_RUMMY_KEY, hasEverGoneRummy);
    }
    // A key that is not stored sets its flag to false, even if the flag was true in memory. A flag
    // added later therefore starts as not yet happened in older saves, and it needs a line both
    // here and in SaveMyData.
    void LoadMyData(KVT::Common::KVTIStorageReader& r) override {
        hasEverPlayedAMeld = r.GetBool(HAS_EVER_PLAYED_A_MELD_KEY, false);
        hasEverLaidOffACard = r.GetBool(HAS_EVER_LAID_OFF_A_CARD_KEY, false);
        hasEverLaidOffAJokerCard = r.GetBool(HAS_EVER_LAID_OFF_JOKER_KEY, false);
        hasEverJokerSwapped = r.GetBool(HAS_EVER_JOKER_SWAPPED_KEY, false);
        hasEverGoneRummy = r.GetBool(HAS_EVER_GONE_RUMMY_KEY, false);
    }

    bool hasEverPlayedAMeld = false;
    bool hasEverLaidOffACard = false;
    bool hasEverLaidOffAJokerCard = false;
    bool hasEverJokerSwapped = false;
    bool hasEverGoneRummy = false;
};

}  // namespace Rummy::Controller
