/*
 * Maps between earned trophies and picture states with two switches that hold no state. The
 * mapping is not one to one: both plain pictures stand for no trophy, so the selection is lost on
 * the way to a trophy type and has to be given again on the way back.
 */
#include "meta/dailychallenges/screens/KVTTrophyImages.h"

#include <stdexcept>

namespace KVT::DailyChallenges::TrophyImagesMethods {

using Common::KVTDailyChallengeTrophyType;

KVTDailyChallengeTrophyType ToDailyChallengeTrophyType(TrophyImages trophyImage) {
    switch (trophyImage) {
        case TrophyImages::None:
        case TrophyImages::SelectedNone:
            return KVTDailyChallengeTrophyType::None;
        case TrophyImages::Bronze:
            return KVTDailyChallengeTrophyType::Bronze;
        case TrophyImages::Silver:
            return KVTDailyChallengeTrophyType::Silver;
        case TrophyImages::Gold:
            return KVTDailyChallengeTrophyType::Gold;
        // Reached by a value without a case above, such as an integer cast to the enum; it throws
        // so that a wrong value is not taken for "no trophy".
        default:
            throw std::out_of_range("trophyImage");
    }
}

TrophyImages GetTrophyImageType(KVTDailyChallengeTrophyType trophyType, bool selected) {
    switch (trophyType) {
        case KVTDailyChallengeTrophyType::None:
            // Selection matters only here. A bronze, silver or gold trophy gives the same picture
            // whether selected or not, so SelectedNone turned into None and back survives only if
            // selected is true.
            return selected ? TrophyImages::SelectedNone : TrophyImages::None;
        case KVTDailyChallengeTrophyType::Bronze:
            return TrophyImages::Bronze;
        case KVTDailyChallengeTrophyType::Silver:
            return TrophyImages::Silver;
        case KVTDailyChallengeTrophyType::Gold:
            return TrophyImages::Gold;
        default:
            throw std::out_of_range("trophyType");
    }
}

}  // namespace KVT::DailyChallenges::TrophyImagesMethods
