#pragma once
// The card-game layer: the framework's hooks, its own, and the feature
// sub-sets (leagues, emote, online, special opponent, player profile, daily
// challenger), each read from its own layer of the data when the data has it.
#include <memory>

#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXDailyChallengerAudioHooks.h"
#include "content/audio/TBXEmoteAudioHooks.h"
#include "content/audio/TBXLeaguesAudioHooks.h"
#include "content/audio/TBXOnlineAudioHooks.h"
#include "content/audio/TBXPlayerProfileAudioHooks.h"
#include "content/audio/TBXSpecialOpponentAudioHooks.h"

namespace KVT::Audio {

class TBXCoreAudioHooks : public KVTCoreAudioHooks {
public:
    // None where the data has no layer for the feature.
    std::unique_ptr<TBXLeaguesAudioHooks> leaguesAudioHooks;
    std::unique_ptr<TBXEmoteAudioHooks> emoteAudioHooks;
    std::unique_ptr<TBXOnlineAudioHooks> onlineAudioHooks;
    std::unique_ptr<TBXSpecialOpponentAudioHooks> specialOpponentAudioHooks;
    std::unique_ptr<TBXPlayerProfileAudioHooks> playerProfileAudioHooks;
    std::unique_ptr<TBXDailyChallengerAudioHooks> dailyChallengerAudioHooks;

protected:
    std::vector<std::string_view> Layers() const override { return {"framework", "cardGame"}; }
    // The first sub-set, in the order above, that matches; else the
    // framework's answer.
    KVTCoreAudioHooks* FindSubHooks(bool (*matches)(KVTCoreAudioHooks*)) override;
    bool LoadSubHooks(const nlohmann::json& data, const std::string& folder,
                      std::string& error) override;
};

}  // namespace KVT::Audio
