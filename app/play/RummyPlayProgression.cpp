/*
 * Loads the progression and boost data, hooks both managers into the game manager and supplies the
 * XP figures. Attach gives up without readable progression data, while a bad boost file costs just
 * the boost. The destructor takes back the registrations, checking first that the profile still
 * points at this object's data. Source is static and works from the registered manager instance,
 * not from an object of this class.
 */
#include "app/play/RummyPlayProgression.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/RummyGameManager.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/progression/RummyProgressionManager.h"
#include "player/screens/TBXProfileProgressionData.h"

namespace Rummy::App {

using Progression::RummyProgressionManager;
using TBX::Boosts::TBXBoostManager;

struct RummyPlayProgression::Impl {
    explicit Impl(RummyGameManager& m) : manager(m) {}
    RummyGameManager& manager;
    RummyProgressionManager progression;
    TBXBoostManager boosts;
};

RummyPlayProgression::RummyPlayProgression(RummyGameManager& manager)
    : impl_(std::make_unique<Impl>(manager)) {}

// Also runs when Attach gives up on unreadable progression data, before anything was registered,
// so no step here may assume a finished Attach.
RummyPlayProgression::~RummyPlayProgression() {
    auto& m = impl_->manager;
    // Another table may have taken its place by now; only a pointer into this object's progression
    // is cleared, as that one would dangle.
    if (m.playerProfile().progressionTable == &impl_->progression.progressionTable())
        m.playerProfile().progressionTable = nullptr;
    if (impl_->progression.GetProgressionProfile() == &m.playerProfile())
        impl_->progression.SetProgressionProfile(nullptr);
    // The prompt's lambda refers to the progression member, so it has to go with it.
    m.SetPromptAttempt("KVTProgressionManager.EventMessage", nullptr);
    m.managers.Detach("KVTProgressionManager");
    m.managers.Detach("TBXBoostManager");
}

std::unique_ptr<RummyPlayProgression> RummyPlayProgression::Attach(
    RummyGameManager& manager, const std::filesystem::path& assets) {
    std::unique_ptr<RummyPlayProgression> self(new RummyPlayProgression(manager));
    auto& p = self->impl_->progression;
    if (!Progression::LoadRummyProgressionData(p, (assets / "progression").string()))
        return nullptr;
    // The game's titles come in gendered and gender-neutral forms; a player
    // new to the app takes the gender-neutral ones.
    p.canUseGenderNeutralTitles = true;
    p.isFreshInstall = [&manager] { return manager.isFreshInstall(); };
    // The XP event's message among the start-up prompts.
    manager.SetPromptAttempt("KVTProgressionManager.EventMessage", [&p] {
        return p.progressionEvent.ShouldShowEventMessage() && p.progressionEvent.ShowEventMessage();
    });
    // The profile only borrows the table, which lives inside impl_; hence the check in the
    // destructor.
    manager.playerProfile().progressionTable = &p.progressionTable();
    manager.managers.Attach("KVTProgressionManager", p);

    auto& boosts = self->impl_->boosts;
    std::ifstream in(assets / "boosts" / "XP_BOOST.json");
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw.
    // If no definition comes of it, the error is logged and the boost manager is attached all the
    // same.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (auto d = TBX::Boosts::TBXBoostDefinition::FromJson(j))
        boosts.boostDefinitions.push_back(
            std::make_shared<const TBX::Boosts::TBXBoostDefinition>(std::move(*d)));
    else
        KVT::Common::KVTLogger::LogError("The XP boost definition does not read");
    manager.managers.Attach("TBXBoostManager", boosts);
    return self;
}

std::optional<TBX::Profile::TBXProfileProgressionSource> RummyPlayProgression::Source() {
    if (!KVT::Progression::KVTProgressionManager::instance()) return std::nullopt;
    // Each figure is read when asked: the manager may lose its data later.
    auto manager = [] { return KVT::Progression::KVTProgressionManager::instance(); };
    using Fallback = TBX::Profile::TBXProfileProgressionData;
    TBX::Profile::TBXProfileProgressionSource s;
    // Until progression is set up (no profile yet, a refused table) the
    // figures are the fallbacks.
    s.titleWithLevel = [manager] {
        auto* m = manager();
        return m && m->IsInitialized()
                   ? m->GetPlayerTitleWithLevel(false)
                   : KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::ANONYMOUS);
    };
    // The display state: while a delta is queued, the values before it.
    s.xpSinceLevel = [manager] {
        auto* m = manager();
        return m && m->IsInitialized() ? static_cast<std::int32_t>(m->GetDeltaExpSinceLevel())
                                       : Fallback::FALLBACK_XP_SINCE_LEVEL;
    };
    s.displayedLevel = [manager] {
        auto* m = manager();
        return m && m->IsInitialized() ? static_cast<std::int32_t>(m->GetDeltaCurrentLevel()) : 1;
    };
    // Negative levels are raised to 0 before the cast to unsigned: -1 would otherwise turn into
    // 4294967295.
    s.xpThresholdForLevel = [manager](std::int32_t level) {
        auto* m = manager();
        return m && m->IsInitialized() ? static_cast<std::int32_t>(m->GetExpThresholdForLevel(
                                             static_cast<std::uint32_t>(std::max(level, 0))))
                                       : Fallback::FALLBACK_XP_FOR_LEVEL;
    };
    return s;
}

}  // namespace Rummy::App
