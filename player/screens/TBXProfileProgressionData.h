#pragma once
// The figures an XP bar with the avatar button shows, taken from the
// player's progression when it is set up and otherwise the fallbacks (level
// 1, 40 of 100 XP, the anonymous title), and the state of the bar's titles
// list. The profile page and the app's XP bar both answer their bars so.
#include <cstdint>
#include <functional>
#include <string>

#include "meta/progression/bar/KVTIProgressionElementsDataSource.h"
#include "player/screens/TBXPlayerProfilePageServices.h"

namespace TBX::Profile {

class TBXProfileProgressionData
    : public virtual KVT::Progression::KVTIProgressionElementsDataSource {
public:
    static constexpr std::uint32_t FALLBACK_XP_SINCE_LEVEL = 40;
    static constexpr std::uint32_t FALLBACK_XP_FOR_LEVEL = 100;

    std::string GetCurrentTitle() override;
    std::uint32_t GetXpSinceLevel() override;
    std::uint32_t GetXpToNextLevel() override;
    std::uint32_t GetCurrentLevel() override;
    std::uint32_t GetXpForLevel(std::uint32_t level) override;

    bool IsTitlePopupVisible() override { return titlePopupVisible; }
    // Setting the same value does nothing; hiding forgets the scroll position.
    void SetTitlePopupVisible(bool visible) override;
    float GetTitlesScrollPercent() override { return titlePopupScroll; }
    void SetTitlesScrollPercent(float percent) override { titlePopupScroll = percent; }
    bool CanTitleBeChanged() override { return !isUninteractable; }

    bool titlePopupVisible = false;
    // Called whenever the titles list opens (the level-up popup stops its
    // celebration then).
    std::function<void()> titlePopupOpened;
    float titlePopupScroll = -1.0f;
    bool isUninteractable = false;

protected:
    // None while progression is not set up.
    virtual const TBXProfileProgressionSource* ProgressionSource() const = 0;
};

}  // namespace TBX::Profile
