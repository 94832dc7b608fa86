#pragma once
// The progression manager as the XP bar and its titles list read it: the
// figures of the display state (while an award is queued, the values before
// it), the titles in use, the selection and gender. Reads the registered
// manager at every call, so it may come and go.
#include "meta/progression/bar/KVTIProgressionBarSource.h"

namespace KVT::Progression {

class KVTProgressionManager;

class KVTProgressionTitlesSource final : public KVTIProgressionBarSource {
public:
    bool IsProgressionInitialized() const override { return Manager() != nullptr; }
    std::string GetPlayerTitleWithLevel() const override;
    std::uint32_t GetDisplayExpSinceLevel() const override;
    std::uint32_t GetExpThresholdForLevel(std::uint32_t level) const override;
    const std::vector<KVTTitleData>* GetTitlesInUse() const override;
    std::uint32_t GetDisplayLevel() const override;
    std::vector<const KVTTitleData*> GetTitlesAvailableForLevel(std::uint32_t level) const override;
    std::int32_t GetSelectedTitleID() const override;
    void SetSelectedTitleID(std::int32_t id) override;
    UI::KVTGender GetTitleGenderSelected() const override;
    void SetTitleGenderSelected(UI::KVTGender gender) override;
    UI::KVTGender GetFallbackGender() const override;
    bool IsTitleNew(std::int32_t id) const override;
    std::size_t GetNumNewTitles() const override;
    void MarkAllTitlesAsSeen() override;
    std::string GetPlayerTitleForData(const KVTTitleData& title,
                                      UI::KVTGender gender) const override;

    // The one the app's bars share; the XP bar finds it as the registered
    // bar source once it was first asked for.
    static KVTProgressionTitlesSource& Shared();

private:
    // The manager while its progression is set up.
    static KVTProgressionManager* Manager();
};

}  // namespace KVT::Progression
