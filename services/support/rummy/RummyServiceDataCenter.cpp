/*
 * Adds the player's settings, league standing and table rules to the framework's support
 * catalogue. Construction stores the sources and then registers the entries; most values are read
 * through those sources when the data is retrieved, so they show the state at that time. A source
 * that was not set yields a fallback instead of failing.
 */
#include "services/support/rummy/RummyServiceDataCenter.h"

#include "foundations/extensions/StringExtensions.h"
#include "foundations/util/KVTCulture.h"

namespace Rummy::Support {

namespace {
// Calling an empty std::function would throw, so the fallback stands in for it. T is deduced from
// both arguments, which must therefore agree: an int source takes 0, a bool source false.
template <typename T>
T Read(const std::function<T()>& f, T fallback = T()) {
    return f ? f() : fallback;
}
}  // namespace

RummyServiceDataCenter::RummyServiceDataCenter(Sources sources, RummySources rummy)
    : KVTServiceDataCenter(std::move(sources), Deferred{}), rummy_(std::move(rummy)) {
    PopulateServiceData();
}

void RummyServiceDataCenter::PopulateServiceData() {
    KVTServiceDataCenter::PopulateServiceData();
    const RummySources& r = rummy_;
    // Takes a pointer to the member so that the source is called at retrieval, not now. With decks
    // unset, number(&RummySources::decks) gives "0". The entries capture this, so they are valid
    // only while this object lives.
    auto number = [this](std::function<int()> RummySources::*f) {
        return [this, f] { return std::to_string(Read(rummy_.*f, 0)); };
    };
    auto onOff = [this](std::function<bool()> RummySources::*f) {
        return [this, f] { return OnOff(Read(rummy_.*f, false)); };
    };
    auto trueFalse = [this](std::function<bool()> RummySources::*f) {
        return [this, f] { return TrueFalse(Read(rummy_.*f, false)); };
    };
    Add("Current Version Install Date", [this] {
        return KVT::Common::KVTCulture::Current().FormatShortDate(
            Read(rummy_.currVersionInstallDateTime));
    });
    Add("Device Orientation Option", [this] { return Read(rummy_.supportedOrientation); });
    Add("Right Handed", onOff(&RummySources::isRightHandMode));
    Add("Deadwood Sorting",
        [this] { return std::string(Read(rummy_.sortBySuit, false) ? "By Suit" : "By Rank"); });
    Add("Automatic Sorting", [this] { return Read(rummy_.automaticSorting); });
    Add("Emotes", onOff(&RummySources::emotesEnabled));
    Add("Avatar ID", number(&RummySources::avatarId));
    Add("Hard Mode", onOff(&RummySources::hardMode));
    // Asked once, while the catalogue is filled: if leagues appear later, their three entries stay
    // absent until a new center is built.
    if (Read(r.leaguesExists, false)) {
        Add("Leagues Tier", [this] {
            // Tier 3 with the title "Gold" reads "3 - (Gold)".
            return KVT::Extensions::SafeFormat("{0} - ({1})", Read(rummy_.humanPlayerLeagueTier, 0),
                                               Read(rummy_.leagueTierTitle));
        });
        Add("Dynamic Difficulty Leagues Tier", [this] {
            return KVT::Extensions::SafeFormat("{0} - ({1})", Read(rummy_.botDifficultyLevel),
                                               Read(rummy_.botDifficultyLevelName));
        });
        Add("Leagues Points", number(&RummySources::leaguesPoints));
    }
    // These entries move up by three places when there are no leagues, so look them up by title
    // rather than by position.
    Add("Winning Score", number(&RummySources::winningScore));
    Add("Decks", number(&RummySources::decks));
    Add("Starting Cards", number(&RummySources::startingCards));
    Add("Jokers", number(&RummySources::jokers));
    Add("Meld Restriction", trueFalse(&RummySources::meldRestriction));
    Add("Deck Flipping", trueFalse(&RummySources::deckFlipping));
    Add("Players", number(&RummySources::players));
    Add("Relaxed Mode", onOff(&RummySources::relaxedMode));
}

std::string RummyServiceDataCenter::GetSupportURL() const {
    return "https://www.quorvant.com/support/rummy";
}

}  // namespace Rummy::Support
