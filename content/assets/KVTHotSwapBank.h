#pragma once
// Banks of pictures for widgets that show one of a fixed set depending on a
// state, and the swappers that show entry i of their bank. Typed banks are
// indexed by an enumeration whose members count from 0, one entry each.
// Banks are data assets: a sprite bank is loaded from a ".json" resource
//
//   {"bank": "KVTWinningDealImageBank", "items": ["shell/icons/a", null, ...]}
//
// whose items are sprites as scene data writes them (SpriteField.h); the
// optional "bank" names a typed bank and then the file holds exactly one
// item per member of its enumeration (RegisterHotSwapBankLoaders).
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ColorBlock.h"

namespace KVT::Assets {

template <typename HotSwappedType>
class KVTHotSwapBank : public Engine::Asset {
public:
    std::vector<HotSwappedType> items;

    const HotSwappedType& Item(int index) const {
        return items.at(static_cast<std::size_t>(index));
    }
    // An editing operation: that many empty entries.
    void Initialize(int size) {
        items.assign(static_cast<std::size_t>(std::max(0, size)), HotSwappedType{});
    }
    int Count() const { return static_cast<int>(items.size()); }
};

// An empty entry clears the picture.
using KVTHotSwapImageBank = KVTHotSwapBank<std::optional<Engine::Sprite>>;
using KVTHotSwapTextureBank = KVTHotSwapBank<std::shared_ptr<const Engine::Texture>>;

// `EnumType` ends with a member `Count` one past its last entry.
template <typename Base, typename EnumType>
class KVTTypedHotSwapBank : public Base {
public:
    const auto& Item(EnumType value) const { return Base::Item(static_cast<int>(value)); }
    void Initialize() { Base::Initialize(static_cast<int>(EnumType::Count)); }
};

template <typename EnumType>
using KVTTypedHotSwapImageBank = KVTTypedHotSwapBank<KVTHotSwapImageBank, EnumType>;
template <typename EnumType>
using KVTTypedHotSwapTextureBank = KVTTypedHotSwapBank<KVTHotSwapTextureBank, EnumType>;

enum class ButtonImages {
    None,
    GreenPhone,
    YellowPhone,
    BluePhone,
    GreenTab,
    YellowTab,
    BlueTab,
    Count
};
enum class KVTDailyChallengeStatus {
    NeverAttempted,
    Attempted,
    CompletedLate,
    CompletedOnTime,
    Viewed,
    CompletedLatePerfect,
    CompletedOnTimePerfect,
    Count
};
enum class CrownImages { Crown, JeweledCrown, PerfectCrown, PerfectCrownOnTime, Count };
enum class SelectedImages { Selected, NotSelected, Count };
// The picture states of a month's trophy.
enum class TrophyImages { None, SelectedNone, Bronze, Silver, Gold, Count };
enum class SettingsIconType {
    Unused,
    CardFace,
    Background,
    CardBack,
    GameCenter,
    PuzzleGallery,
    WinningAnimationCollection,
    DarkMode,
    BadgeCollection,
    CloudSave,
    Count
};
enum class WinningDealImages { Default, Winning, Daily, Numbered, Local, Count };
// The leaderboard button's picture by the kind of board it opens.
enum class LeaderboardImages { Winning, Daily, Local, Count };

using KVTButtonImagesBank = KVTTypedHotSwapImageBank<ButtonImages>;
using KVTChallengeSolvedImageBank = KVTTypedHotSwapImageBank<KVTDailyChallengeStatus>;
using KVTCrownImageBank = KVTTypedHotSwapImageBank<CrownImages>;
using KVTSelectedImageBank = KVTTypedHotSwapImageBank<SelectedImages>;
using KVTTrophyImageBank = KVTTypedHotSwapImageBank<TrophyImages>;
using KVTTrophyTextureBank = KVTTypedHotSwapTextureBank<TrophyImages>;
using KVTSettingsIconBank = KVTTypedHotSwapImageBank<SettingsIconType>;
using KVTWinningDealImageBank = KVTTypedHotSwapImageBank<WinningDealImages>;
using KVTLeaderboardImageBank = KVTTypedHotSwapImageBank<LeaderboardImages>;

// Three colours of a widget's states; the rest of the colour block keeps the
// toolkit's defaults.
struct KVTStateColors {
    Engine::Color normalColor{1, 1, 1, 1};
    Engine::Color highlightedColor{1, 1, 1, 1};
    Engine::Color disabledColor{1, 1, 1, 1};

    Engine::UI::ColorBlock ToColorBlock() const {
        Engine::UI::ColorBlock block;
        block.normalColor = normalColor;
        block.highlightedColor = highlightedColor;
        block.disabledColor = disabledColor;
        return block;
    }
};

}  // namespace KVT::Assets
