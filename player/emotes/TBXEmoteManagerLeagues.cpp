// The leagues' touches on the table's emotes: a league opponent's unique
// banter line, once a game, and the special opponent's own emote.
#include <algorithm>
#include <iterator>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "player/emotes/TBXEmoteManager.h"

namespace TBX::Emotes {

using TBX::Leagues::TBXILeaguesManager;
using Config = TBXEmoteTextBanterConfiguration;

namespace {
// Only requests with one of these ids reach the special-opponent manager in
// HandleSpecialOpponentEmoteOverride; a request for another id passes through unchanged.
constexpr std::int32_t SPECIAL_OPPONENT_HAPPY_EMOTES[] = {1102, 1010};
}  // namespace

// The enabled check stays ahead of instance(), whose result is dereferenced directly. A seat
// matches when its league participant's definition equals the current deal's special definition by
// Equals, not by pointer. Seat 0 never matches, and a missing manager, definition or participant
// gives false.
bool TBXEmoteManager::IsPlayerCurrentDealSpecialOpponent(int seat) const {
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return false;
    const TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    const auto* special = leagues.specialOpponentManager();
    const auto* definition =
        special ? special->GetSpecialOpponentDefinitionFromCurrentDeal() : nullptr;
    const auto* participant = leagues.GetActiveLeaguesPlayer(seat);
    return definition && seat > 0 && participant && participant->participantDefinition &&
           participant->participantDefinition->Equals(definition);
}

// Changes the request in place, but only after the last check: each early return leaves its text
// and line id as they came.
void TBXEmoteManager::HandleLeagueAvatarOverride(int seat, const Ptr& request) {
    const Config* config = banterConfiguration();
    if (!AreLeagueAvatarBanterOverridesAvailable() || !TBXILeaguesManager::IsLeaguesEnabled() ||
        config == nullptr || request->emoteId != TBXEmoteConfiguration::EmoteText_BotText)
        return;
    const auto definition = TBXILeaguesManager::instance()->FindParticipantDefinitionFromConfig(
        GetPlayerUniqueIdInCurrentDeal(seat));
    if (definition == nullptr) return;
    const std::int32_t avatarId = definition->uniqueFileId;
    if (recentBanterStats.avatarOverridesSeenThisGame.contains(avatarId)) return;
    // The override applies only if the request's line belongs to the trigger this avatar replaces,
    // so the trigger is looked up before lineId is overwritten below. The text goes into a local
    // first, so a failed lookup leaves nothing on the request.
    std::string text;
    if (!config->DoesLeagueAvatarOverrideExist(avatarId, config->GetTriggerId(request->lineId)) ||
        !config->TryGetStringForAvatar(avatarId, text, false))
        return;
    request->formattedEmoteText = std::move(text);
    // The base plus the avatar's id gives each avatar a banter line id of its own: avatar 12 gets
    // the base plus 12.
    request->lineId = Config::LEAGUE_AVATAR_BANTER_BASE + avatarId;
    // Marked only once the text is in place, so a failed string lookup does not use up the
    // avatar's line for this game.
    recentBanterStats.avatarOverridesSeenThisGame.insert(avatarId);
}

void TBXEmoteManager::HandleSpecialOpponentEmoteOverride(int seat, const Ptr& request) {
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return;
    const TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    auto* special = leagues.specialOpponentManager();
    const auto* participant = leagues.GetActiveLeaguesPlayer(seat);
    // The definition pointer is tested before IsSpecialOpponentDefinition receives it and before
    // its uniqueId is read below.
    if (!leagues.isSpecialOpponentCapabilityEnabled() || special == nullptr ||
        !special->IsCurrentDealSpecialOpponentGame() || participant == nullptr ||
        participant->participantDefinition == nullptr ||
        !TBX::Leagues::IsSpecialOpponentDefinition(participant->participantDefinition.get()))
        return;
    if (std::find(std::begin(SPECIAL_OPPONENT_HAPPY_EMOTES),
                  std::end(SPECIAL_OPPONENT_HAPPY_EMOTES),
                  request->emoteId) == std::end(SPECIAL_OPPONENT_HAPPY_EMOTES))
        return;
    special->MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(
        request->emoteId, request->playDefaultSound, participant->participantDefinition->uniqueId);
}

}  // namespace TBX::Emotes
