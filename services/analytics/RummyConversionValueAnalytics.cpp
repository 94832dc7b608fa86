/*
 * Building the object fills the framework's conversion table in two steps: first the milestone
 * values of five event kinds, then the Dx number pairs of two of those kinds.
 */
#include "services/analytics/RummyConversionValueAnalytics.h"

namespace Rummy::Analytics {

using Type = KVT::Common::KVTConversionEventType;

RummyConversionValueAnalytics::RummyConversionValueAnalytics() {
    // The impression kinds share one set: these count for both.
    AddValuesToEvent(Type::PaidInterstitialAndRVImpression, {30, 51, 67, 81, 93, 104, 114, 124});
    // The steps widen as the level rises: each level from 2 to 10 is listed, then 15, 20, 25, 35
    // and so on up to 300.
    AddValuesToEvent(Type::LevelUp,
                     {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 35, 50, 75, 100, 150, 200, 250, 300});
    AddValuesToEvent(Type::LeaguesTierReached,
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    AddValuesToEvent(Type::GamesWon, {15, 22, 28, 33, 47, 53, 79, 134});
    AddValuesToEvent(Type::Sessions, {13, 18, 25, 26, 38, 39, 58, 93});
    AddDxValuesToEvent(Type::PaidInterstitialAndRVImpression, 19, 1);
    AddDxValuesToEvent(Type::PaidInterstitialAndRVImpression, 16, 3);
    AddDxValuesToEvent(Type::LevelUp, 9, 7);
    AddDxValuesToEvent(Type::LevelUp, 9, 3);
    AddDxValuesToEvent(Type::LevelUp, 6, 3);
}

}  // namespace Rummy::Analytics
