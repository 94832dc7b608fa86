/*
 * Holds a player's name on top of the base entry's numbers and cleans each name that is set
 * through Update or UpdateName. The constructor goes through Update too, so new entries follow the
 * same path. Saving and loading let the base class handle its part first and then add the name.
 */
#include "game/base/data/services/KVTWinDealLeaderboardEntry.h"

#include <algorithm>

#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common {

KVTWinDealLeaderboardEntry::KVTWinDealLeaderboardEntry(std::string_view argName,
                                                       std::int32_t argScore, std::int32_t argTime,
                                                       std::int32_t argMoves) {
    Update(argName, argScore, argTime, argMoves);
}

void KVTWinDealLeaderboardEntry::Update(std::string_view argName, std::int32_t argScore,
                                        std::int32_t argTime, std::int32_t argMoves) {
    UpdateName(argName);
    // The qualification is needed because the four-argument Update of this class hides the base
    // one.
    KVTLeaderboardEntry::Update(argScore, argTime, argMoves);
}

void KVTWinDealLeaderboardEntry::UpdateName(std::optional<std::string_view> argName) {
    // An empty name is still a given name and clears the stored one; nullopt leaves it alone.
    if (argName) name = GetSanitizedNicknameString(*argName);
}

std::string KVTWinDealLeaderboardEntry::GetSanitizedNicknameString(std::string_view text) {
    std::string clean(text);
    // The characters are removed, not replaced, so "a\tb" becomes "ab".
    std::erase_if(clean,
                  [](char c) { return INVALID_ALIAS_CHARS.find(c) != std::string_view::npos; });
    return clean;
}

void KVTWinDealLeaderboardEntry::SaveMyData(KVTIStorageWriter& writer) {
    KVTLeaderboardEntry::SaveMyData(writer);
    writer.SetString("Name", name);
}

void KVTWinDealLeaderboardEntry::LoadMyData(KVTIStorageReader& reader) {
    KVTLeaderboardEntry::LoadMyData(reader);
    // When the reader yields no string, the name becomes empty.
    name = reader.GetString("Name", std::string()).value_or("");
}

std::string KVTWinDealLeaderboardEntry::ToString() const {
    const std::string args[] = {name, std::to_string(score), std::to_string(time),
                                std::to_string(moves)};
    return FormatComposite("<[Name]: {0} | [Score]: {1} | [Time]: {2} | [Moves]: {3}>", args);
}

}  // namespace KVT::Common
