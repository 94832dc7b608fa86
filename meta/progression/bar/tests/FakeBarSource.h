#pragma once
// The progression manager as the XP bar reads it, in memory, registered as
// the bar's source while it lives: the titles of FakeTitlesSource, the
// display level and XP set by the test; thresholds 100 apart (level n needs
// 100 * (n - 1) XP within level n - 1). Uninitialized, the bar shows its
// fallbacks.
#include "meta/progression/bar/KVTIProgressionBarSource.h"
#include "meta/progression/bar/tests/FakeTitlesSource.h"

namespace KVT::Progression::Testing {

struct FakeBarSource : KVTIProgressionBarSource {
    explicit FakeBarSource(bool argInitialized = false) : initialized(argInitialized) {}
    FakeTitlesSource titles;
    bool initialized;
    std::uint32_t since = 30;

    bool IsProgressionInitialized() const override { return initialized; }
    std::string GetPlayerTitleWithLevel() const override { return "Card Duke"; }
    std::uint32_t GetDisplayExpSinceLevel() const override { return since; }
    std::uint32_t GetExpThresholdForLevel(std::uint32_t level) const override {
        return level > 1 ? 100 * (level - 1) : 0;
    }
    const std::vector<KVTTitleData>* GetTitlesInUse() const override {
        return titles.GetTitlesInUse();
    }
    std::uint32_t GetDisplayLevel() const override { return titles.level; }
    std::vector<const KVTTitleData*> GetTitlesAvailableForLevel(
        std::uint32_t level) const override {
        return titles.GetTitlesAvailableForLevel(level);
    }
    std::int32_t GetSelectedTitleID() const override { return titles.selected; }
    void SetSelectedTitleID(std::int32_t id) override { titles.selected = id; }
    UI::KVTGender GetTitleGenderSelected() const override { return titles.gender; }
    void SetTitleGenderSelected(UI::KVTGender g) override { titles.gender = g; }
    UI::KVTGender GetFallbackGender() const override { return UI::KVTGender::Male; }
    bool IsTitleNew(std::int32_t id) const override { return titles.IsTitleNew(id); }
    std::size_t GetNumNewTitles() const override { return titles.GetNumNewTitles(); }
    void MarkAllTitlesAsSeen() override { titles.MarkAllTitlesAsSeen(); }
    std::string GetPlayerTitleForData(const KVTTitleData& t, UI::KVTGender g) const override {
        return titles.GetPlayerTitleForData(t, g);
    }
};

}  // namespace KVT::Progression::Testing
