#pragma once
// What one layout of the XP bar asks of its owner: the figures it shows and
// the state of its titles list that outlives a layout switch. The XP bar's
// controller answers from the progression manager; the profile page answers
// for its own bar.
#include <cstdint>
#include <string>

namespace KVT::Progression {

class KVTIProgressionElementsDataSource {
public:
    virtual ~KVTIProgressionElementsDataSource() = default;
    virtual std::string GetCurrentTitle() = 0;
    virtual std::uint32_t GetXpSinceLevel() = 0;
    virtual std::uint32_t GetXpToNextLevel() = 0;
    virtual std::uint32_t GetCurrentLevel() = 0;
    virtual std::uint32_t GetXpForLevel(std::uint32_t playerLevel) = 0;
    virtual bool IsTitlePopupVisible() = 0;
    virtual bool CanTitleBeChanged() = 0;
    virtual void SetTitlePopupVisible(bool isVisible) = 0;
    virtual void SetTitlesScrollPercent(float newPercent) = 0;
    virtual float GetTitlesScrollPercent() = 0;
};

}  // namespace KVT::Progression
