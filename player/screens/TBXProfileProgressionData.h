#pragma once
// The figures an XP bar with the avatar button shows, taken from the
// player's progression when it is set up and otherwise the fallbacks (level
// 1, 40 of 100 XP, the anonymous title), and the state of the bar's titles
// list. The profile page and the app's XP bar both answer their bars so.
#include <cstdint>
#include <functional>
#include <string>

#include "player/screens/TBXPlayerProfilePageServices.h"

namespace TBX::Profile {

// What an XP bar asks of its owner.
class TBXIProgressionElementsDataSource {
public:
    virtual ~TBXIProgressionElementsDataSource() = default;
    virtual std::string GetCurrentTitle() = 0;
    virtual std::int32_t GetXpSinceLevel() = 0;
    virtual std::int32_t GetXpToNextLevel() = 0;
    virtual std::int32_t GetCurrentLevel() = 0;
    virtual std::int32_t GetXpForLevel(std::int32_t level) = 0;
    virtual bool IsTitlePopupVisible() const = 0;
    virtual void SetTitlePopupVisible(bool visible) = 0;
    virtual float GetTitlesScrollPercent() const = 0;
    virtual void SetTitlesScrollPercent(float percent) = 0;
    virtual bool CanTitleBeChanged() const = 0;
};

class TBXProfileProgressionData : public virtual TBXIProgressionElementsDataSource {
public:
    static constexpr std::int32_t FALLBACK_XP_SINCE_LEVEL = 40;
    static constexpr std::int32_t FALLBACK_XP_FOR_LEVEL = 100;

    std::string GetCurrentTitle() override;
    std::int32_t GetXpSinceLevel() override;
    std::int32_t GetXpToNextLevel() override;
    std::int32_t GetCurrentLevel() override;
    std::int32_t GetXpForLevel(std::int32_t level) override;

    bool IsTitlePopupVisible() const override { return titlePopupVisible; }
    // Setting the same value does nothing; hiding forgets the scroll position.
    void SetTitlePopupVisible(bool visible) override;
    float GetTitlesScrollPercent() const override { return titlePopupScroll; }
    void SetTitlesScrollPercent(float percent) override { titlePopupScroll = percent; }
    bool CanTitleBeChanged() const override { return !isUninteractable; }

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
