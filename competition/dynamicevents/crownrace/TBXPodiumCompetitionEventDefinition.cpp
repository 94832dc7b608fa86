/*
 * Decides how a crown race presents itself, from its banner, timer and placement names to the
 * sounds around it. One-shot sounds go through a single play call that ignores an empty hook, and
 * random picks reach it by way of a shuffled bag. The race definition's answers are worked out
 * anew on each call and leave its fields unchanged.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventDefinition.h"

#include <map>

#include "competition/dynamicevents/crownrace/TBXDynamicEventPodiumEventUICard.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "content/localization/TextByKeyName.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/controller/tbx/TBXUtilTimeTexts.h"

namespace TBX::DynamicEvent {

void TBXPodiumCompetitionAudioHooks::Play(const std::string& hook) {
    if (hook.empty()) return;
    if (auto* audio = KVT::Common::KVTIAudioManager::instance())
        audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

void TBXPodiumCompetitionAudioHooks::PlayNextRandom(const std::vector<std::string>& hooks) {
    if (hooks.empty()) return;
    // One shuffled bag per list of hooks, refilled when it runs dry.
    static std::map<std::vector<std::string>, std::vector<std::size_t>> bags;
    // The key is the list's content, so callers with equal lists draw from the same bag. With
    // three hooks, each index plays once in the first three calls, and the fourth call shuffles
    // again.
    auto& bag = bags[hooks];
    if (bag.empty()) {
        bag.resize(hooks.size());
        for (std::size_t i = 0; i < bag.size(); ++i) bag[i] = i;
        auto& random = KVT::Extensions::defaultRandom();
        for (std::size_t i = bag.size(); i > 1; --i)
            std::swap(bag[i - 1],
                      bag[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(i)))]);
    }
    const std::size_t next = bag.back();
    bag.pop_back();
    Play(hooks[next]);
}

std::optional<TBXPodiumCompetitionAudioHooks::LoopStop> TBXPodiumCompetitionAudioHooks::StartLoop(
    const std::string& hook) {
    if (hook.empty()) return std::nullopt;
    if (loopPlayer) return loopPlayer(hook);
    // Without a loop player the sound plays once and the caller gets a stop that does nothing, so
    // it need not tell the two cases apart.
    Play(hook);
    return LoopStop([] {});
}

}  // namespace TBX::DynamicEvent

namespace TBX::DynamicEvent::PodiumCompetition {

TBXSpecialGoalsEventCardType TBXPodiumCompetitionEventDefinition::GetSupportedEventCardType()
    const {
    return TBXSpecialGoalsEventCardType::Of<TBXDynamicEventPodiumEventUICard>();
}

std::optional<std::string> TBXPodiumCompetitionEventDefinition::GetResultsBannerIfSupported()
    const {
    auto* manager = KVT::Common::KVTIGameManagerBase::instance();
    const auto* logic = manager ? manager->gameLogicBase() : nullptr;
    // Tested before the connection, so a leagues game without points gets the relaxed banner even
    // offline. A missing manager or logic makes the cast null and falls through to the connection
    // test.
    if (const auto* leagues = dynamic_cast<const Leagues::TBXILeaguesGameLogic*>(logic);
        leagues && !leagues->DoesCurrentDealSupportLeaguesPoints())
        return relaxedBannerControllerAsset;
    if (KVT::Common::KVTEngineContext::SystemInfo().internetReachable)
        return TBXDynamicEventDefinitionBase::GetResultsBannerIfSupported();
    return offlineBannerControllerAsset;
}

std::string TBXPodiumCompetitionEventDefinition::GetTimerDisplay(KVT::System::TimeSpan left) const {
    return TBX::Common::TBXUtil::GetTimeStringMoreThanDayRemaining(left);
}

std::string TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(std::int32_t rank) {
    const std::string number = std::to_string(rank);
    if (const std::string* text =
            KVT::Content::FindTextByKeyName(KVT::Common::Format(PLACE_ORDINAL_KEY_FORMAT, number)))
        return *text;
    // The second remainder keeps the digits non-negative for a negative rank. 21 gives 1 and 21,
    // so "21st"; 111 gives 1 and 11, so "111th".
    const std::int32_t lastDigit = ((rank % 10) + 10) % 10;
    const std::int32_t lastTwo = ((rank % 100) + 100) % 100;
    if (lastDigit == 1 && lastTwo != 11) return number + "st";
    if (lastDigit == 2 && lastTwo != 12) return number + "nd";
    if (lastDigit == 3 && lastTwo != 13) return number + "rd";
    return number + "th";
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
