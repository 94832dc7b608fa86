#pragma once
// What the titles list reads of and stores in the progression manager: the
// title table in use, the titles available at the displayed level, the
// selection and its gender, the titles not yet seen and the text of a title.
#include <cstdint>
#include <string>
#include <vector>

#include "meta/progression/bar/KVTProgressionTitleData.h"
#include "ui/controls/popups/KVTGenderPickerController.h"

namespace KVT::Progression {

class KVTIProgressionTitlesSource {
public:
    virtual ~KVTIProgressionTitlesSource() = default;
    // The titles in use (gender-neutral or gendered) in table order; none
    // while progression is not set up.
    virtual const std::vector<KVTTitleData>* GetTitlesInUse() const = 0;
    // The level the XP bar shows (the start of a queued award).
    virtual std::uint32_t GetDisplayLevel() const = 0;
    virtual std::vector<const KVTTitleData*> GetTitlesAvailableForLevel(
        std::uint32_t level) const = 0;
    virtual std::int32_t GetSelectedTitleID() const = 0;
    virtual void SetSelectedTitleID(std::int32_t id) = 0;
    virtual UI::KVTGender GetTitleGenderSelected() const = 0;
    virtual void SetTitleGenderSelected(UI::KVTGender gender) = 0;
    virtual UI::KVTGender GetFallbackGender() const = 0;
    virtual bool IsTitleNew(std::int32_t id) const = 0;
    virtual std::size_t GetNumNewTitles() const = 0;
    virtual void MarkAllTitlesAsSeen() = 0;
    // The title's text for a gender, with its level as a Roman numeral from
    // level 2 on.
    virtual std::string GetPlayerTitleForData(const KVTTitleData& title,
                                              UI::KVTGender gender) const = 0;
};

}  // namespace KVT::Progression
