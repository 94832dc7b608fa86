/*
 * Passes the XP bar's calls on to the progression manager and converts between the bar's gender
 * type and the profile's. The bar's calls look the manager up afresh through one private helper,
 * so no pointer to it is kept here. While there is no initialized manager, reads give plain
 * defaults and writes do nothing.
 */
#include "meta/progression/KVTProgressionTitlesSource.h"

#include "meta/progression/KVTProgressionManager.h"

namespace KVT::Progression {

namespace {

// Both gender conversions go by number, so the two enums must keep equal values for equal
// meanings; reordering one alone would silently swap genders.
UI::KVTGender ToView(Profile::KVTGender g) {
    return static_cast<UI::KVTGender>(static_cast<int>(g));
}
Profile::KVTGender ToProfile(UI::KVTGender g) {
    return static_cast<Profile::KVTGender>(static_cast<int>(g));
}

}  // namespace

KVTProgressionManager* KVTProgressionTitlesSource::Manager() {
    auto* m = KVTProgressionManager::instance();
    // A manager that exists but is not yet initialized counts as absent, which keeps the bar from
    // reading half-set progression.
    return m && m->IsInitialized() ? m : nullptr;
}

KVTProgressionTitlesSource& KVTProgressionTitlesSource::Shared() {
    static KVTProgressionTitlesSource source;
    return source;
}

// Returns a pointer into the manager's own table, not a copy, so it must not be kept beyond that
// table's life. Null means no manager or no table in use.
const std::vector<KVTTitleData>* KVTProgressionTitlesSource::GetTitlesInUse() const {
    const auto* m = Manager();
    const auto* list = m ? m->GetTitles() : nullptr;
    return list ? &list->titles() : nullptr;
}
std::string KVTProgressionTitlesSource::GetPlayerTitleWithLevel() const {
    const auto* m = Manager();
    return m ? m->GetPlayerTitleWithLevel(false) : std::string();
}
std::uint32_t KVTProgressionTitlesSource::GetDisplayExpSinceLevel() const {
    const auto* m = Manager();
    return m ? m->GetDeltaExpSinceLevel() : 0;
}
// Gives 0 without a manager, so a caller that divides by the threshold has to check for zero
// first.
std::uint32_t KVTProgressionTitlesSource::GetExpThresholdForLevel(std::uint32_t level) const {
    const auto* m = Manager();
    return m ? m->GetExpThresholdForLevel(level) : 0;
}
std::uint32_t KVTProgressionTitlesSource::GetDisplayLevel() const {
    const auto* m = Manager();
    return m ? m->GetDeltaCurrentLevel() : 1;
}
std::vector<const KVTTitleData*> KVTProgressionTitlesSource::GetTitlesAvailableForLevel(
    std::uint32_t level) const {
    const auto* m = Manager();
    return m ? m->GetTitlesAvailableForLevel(level) : std::vector<const KVTTitleData*>{};
}
std::int32_t KVTProgressionTitlesSource::GetSelectedTitleID() const {
    const auto* m = Manager();
    if (!m) return -1;
    // The row of the title the bar shows: a stored id the table lacks
    // shows as the first title.
    const KVTTitleData* shown = m->GetTitleWithTitleID(m->GetSelectedTitleID());
    // With no title found at all, the stored id is returned unchanged.
    return shown ? shown->titleID : m->GetSelectedTitleID();
}
void KVTProgressionTitlesSource::SetSelectedTitleID(std::int32_t id) {
    if (auto* m = Manager()) m->SetSelectedTitleID(id);
}
UI::KVTGender KVTProgressionTitlesSource::GetTitleGenderSelected() const {
    const auto* m = Manager();
    return m ? ToView(m->GetTitleGenderSelected()) : UI::KVTGender::Unknown;
}
void KVTProgressionTitlesSource::SetTitleGenderSelected(UI::KVTGender gender) {
    // Without a manager the choice is dropped, not stored for later.
    if (auto* m = Manager()) m->SetTitleGenderSelected(ToProfile(gender));
}
UI::KVTGender KVTProgressionTitlesSource::GetFallbackGender() const {
    const auto* m = Manager();
    return m ? ToView(m->fallbackGender) : UI::KVTGender::Male;
}
bool KVTProgressionTitlesSource::IsTitleNew(std::int32_t id) const {
    const auto* m = Manager();
    return m && m->IsTitleNew(id);
}
std::size_t KVTProgressionTitlesSource::GetNumNewTitles() const {
    const auto* m = Manager();
    return m ? m->GetNumNewTitles() : 0;
}
void KVTProgressionTitlesSource::MarkAllTitlesAsSeen() {
    if (auto* m = Manager()) m->MarkAllTitlesAsSeen();
}
std::string KVTProgressionTitlesSource::GetPlayerTitleForData(const KVTTitleData& title,
                                                              UI::KVTGender gender) const {
    const auto* m = Manager();
    return m ? m->GetPlayerTitleForData(title, ToProfile(gender)) : std::string();
}

}  // namespace KVT::Progression
