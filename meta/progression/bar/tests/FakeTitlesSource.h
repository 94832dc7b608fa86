/*
 * Serves the title source from public fields: reads return them and writes change them, so a test
 * sets up a case by assignment and checks the outcome the same way. Nothing is notified of a
 * change, so a reader sees it at its next call.
 */
#pragma once
// A title table with a selection and gender held in memory, for the titles
// list's tests: titles "<female>"/"<male>" keys read back as "F:key"/"M:key".
#include <set>

#include "meta/progression/bar/KVTIProgressionTitlesSource.h"

namespace KVT::Progression::Testing {

class FakeTitlesSource : public KVTIProgressionTitlesSource {
public:
    const std::vector<KVTTitleData>* GetTitlesInUse() const override { return &titles; }
    std::uint32_t GetDisplayLevel() const override { return level; }
    // The bound is inclusive: level 5 gives the titles earned at 1 and 5, level 4 only the first.
    // The pointers lead into titles and go stale if a test resizes that vector.
    std::vector<const KVTTitleData*> GetTitlesAvailableForLevel(
        std::uint32_t atLevel) const override {
        std::vector<const KVTTitleData*> out;
        for (const auto& t : titles)
            if (t.levelEarned <= atLevel) out.push_back(&t);
        return out;
    }
    std::int32_t GetSelectedTitleID() const override { return selected; }
    void SetSelectedTitleID(std::int32_t id) override { selected = id; }
    UI::KVTGender GetTitleGenderSelected() const override { return gender; }
    void SetTitleGenderSelected(UI::KVTGender g) override { gender = g; }
    UI::KVTGender GetFallbackGender() const override { return UI::KVTGender::Male; }
    bool IsTitleNew(std::int32_t id) const override { return newIDs.count(id) != 0; }
    std::size_t GetNumNewTitles() const override { return newIDs.size(); }
    void MarkAllTitlesAsSeen() override { newIDs.clear(); }
    std::string GetPlayerTitleForData(const KVTTitleData& t, UI::KVTGender g) const override {
        // Anything but Female, Unknown included, gives the male form.
        return g == UI::KVTGender::Female ? t.femaleTitleID : t.maleTitleID;
    }

    std::vector<KVTTitleData> titles{{0, 1, "Dealer", "Dealer"},
                                     {1, 5, "Card Duke", "Card Duchess"},
                                     {2, 10, "Grand Melder", "Grand Melder"},
                                     {3, 20, "King of Melds", "Queen of Melds"}};
    std::uint32_t level = 5;
    std::int32_t selected = 0;
    UI::KVTGender gender = UI::KVTGender::Unknown;
    // A set, so an id added twice counts once in GetNumNewTitles.
    std::set<std::int32_t> newIDs;
};

}  // namespace KVT::Progression::Testing
