/*
 * Looks up emote data: names shared across versions of the emote set, catalogue definitions, the
 * text of the player's banter buttons and the bundle holding an emote's picture. The name tables
 * are fixed and searched from the front, while the other lookups depend on the configuration's
 * current contents and the active art style.
 */
#include "player/emotes/TBXEmoteConfiguration.h"

#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"

#include <array>
#include <utility>

namespace TBX::Emotes {

namespace {
struct NamedEmote {
    std::int32_t id;
    const char* name;
};
// Several ids share a name, so going there and back may change the id: 1003 gives "Worried", which
// leads back to 1007. The array size must equal the number of entries, as a surplus slot would
// hold id 0 and a null name.
constexpr std::array<NamedEmote, 29> kNames = {{
    {1000, "Happy"},        {1001, "Sad"},          {1002, "ExtremeSad"},   {1003, "Worried"},
    {1004, "Relief"},       {1005, "Frustrated"},   {1006, "Mad"},          {1007, "Worried"},
    {1008, "Sorry"},        {1009, "Sly"},          {1010, "ExtremeHappy"}, {1012, "Clap"},
    {1013, "Wave"},         {1014, "Thinking"},     {1015, "Shocked"},      {1016, "Angry"},
    {1017, "Wave"},         {1018, "Clap"},         {1019, "Frustrated"},   {1020, "ExtremeSad"},
    {1021, "ExtremeHappy"}, {1022, "ExtremeHappy"}, {1100, "ExtremeHappy"}, {1101, "Sly"},
    {1102, "Happy"},        {1103, "Clap"},         {1104, "Happy"},        {1105, "Shocked"},
    {1106, "Frustrated"},
}};
// The reverse map has one id per name.
constexpr std::array<NamedEmote, 15> kIdsByName = {{
    {1010, "ExtremeHappy"},
    {1000, "Happy"},
    {1002, "ExtremeSad"},
    {1001, "Sad"},
    {1005, "Frustrated"},
    {1006, "Mad"},
    {1007, "Worried"},
    {1004, "Relief"},
    {1009, "Sly"},
    {1008, "Sorry"},
    {1013, "Wave"},
    {1012, "Clap"},
    {1016, "Angry"},
    {1015, "Shocked"},
    {1014, "Thinking"},
}};
}  // namespace

std::string TBXEmoteConfiguration::GetCrossCompatEmoteNameById(std::int32_t id) {
    // 1107 has no row in the table and is answered here; its name leads back to 1006.
    if (id == 1107) return "Mad";
    for (const NamedEmote& e : kNames) {
        if (e.id == id) return e.name;
    }
    return {};
}

std::int32_t TBXEmoteConfiguration::GetCrossCompatEmoteIdByName(const std::string& name) {
    for (const NamedEmote& e : kIdsByName) {
        if (name == e.name) return e.id;
    }
    return 0;
}

// The pointer refers into `definitions`, so it must not be kept across a change to that vector.
// With a repeated id the first entry wins.
const TBXEmoteDefinition* TBXEmoteConfiguration::FindDefinition(std::int32_t id) const {
    for (const TBXEmoteDefinition& d : definitions) {
        if (d.UniqueId() == id) return &d;
    }
    return nullptr;
}

bool TBXEmoteConfiguration::TryGetTextForUserBanterOption(std::int32_t id,
                                                          std::string& text) const {
    // Cleared before the tests, so an early false never leaves a former text behind.
    text.clear();
    if (!banterConfiguration || !banterConfiguration->HasTriggerId(id)) return false;
    return banterConfiguration->TryGetStringForLineId(id, text, false);
}

// Leaves the celebration flag and the sound hooks as they were; those are set separately.
void TBXEmoteDefinition::PopulateInfo(std::int32_t id, std::string argName,
                                      std::int32_t argDisplayOrder, bool argIsDefault,
                                      bool argIsActive, bool argIsPremiumOption,
                                      std::string argBundleName, std::string argResourceName,
                                      std::string modernBundleName) {
    _uniqueId = id;
    name = std::move(argName);
    _displayOrder = argDisplayOrder;
    _isDefault = argIsDefault;
    _isActive = argIsActive;
    _isPremiumOption = argIsPremiumOption;
    assetBundleName = std::move(argBundleName);
    resourceName = std::move(argResourceName);
    modernEmoteAssetBundleName = std::move(modernBundleName);
}

std::string TBXEmoteDefinition::GetRelativeAssetBundlePath() const {
    // Asked on each call, so the answer follows a change of style. Without an asset manager the
    // classic bundle is used.
    const auto* assets = TBX::Assets::TBXAssetBundleAssetManager::instance();
    // An emote without a modern bundle keeps its classic one in either style.
    if (assets && assets->IsUsingModernStyleAssets() && !modernEmoteAssetBundleName.empty())
        return modernEmoteAssetBundleName;
    return assetBundleName;
}

}  // namespace TBX::Emotes
