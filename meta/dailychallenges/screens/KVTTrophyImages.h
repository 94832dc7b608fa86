#pragma once
// Conversions between the trophy a month earned and the picture state of a
// trophy: a tile without a trophy shows its plain picture, selected or not.
#include "content/assets/KVTHotSwapBank.h"
#include "game/base/services/KVTDailyChallengeTrophyType.h"

namespace KVT::DailyChallenges {

using Assets::TrophyImages;

namespace TrophyImagesMethods {
// None and SelectedNone give None. Any other value throws
// std::out_of_range naming "trophyImage".
Common::KVTDailyChallengeTrophyType ToDailyChallengeTrophyType(TrophyImages trophyImage);
// None gives SelectedNone when selected, else None. Any other value throws
// std::out_of_range naming "trophyType".
TrophyImages GetTrophyImageType(Common::KVTDailyChallengeTrophyType trophyType, bool selected);
}  // namespace TrophyImagesMethods

}  // namespace KVT::DailyChallenges
