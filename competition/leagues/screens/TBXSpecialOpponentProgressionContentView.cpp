/*
 * Fills the opponent's panel from a definition and an optional progress archive, and passes the
 * bar's work on to progressionBar. PopulateForSpecialOpponent looks both up by id and hands them
 * to Populate, which keeps the definition and the leave date as members. DoUpdate later reads that
 * date to write the countdown, so the label stays untouched until a Populate has set one. Handles
 * are checked before use, so a template may leave out elements it does not need.
 */
#include "competition/leagues/screens/TBXSpecialOpponentProgressionContentView.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentRewardDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/rewards/TBXEmoteReward.h"
#include "meta/rewards/TBXOnlineHatsReward.h"

namespace TBX::Leagues::SpecialOpponent {

namespace {

using View = TBXSpecialOpponentProgressionContentView;

// Null when there is no leagues manager, and also when the manager it holds is of another type,
// since the cast is dynamic; callers must test the result.
TBXSpecialOpponentManager* TheSpecialOpponentManager() {
    auto* leagues = TheLeaguesManager();
    return leagues ? dynamic_cast<TBXSpecialOpponentManager*>(leagues->specialOpponentManager())
                   : nullptr;
}

// Turns a null sprite into an empty optional. The avatar is set even without a picture, while the
// emote and hat icons are hidden instead.
std::optional<Engine::Sprite> AsOptional(const std::shared_ptr<Engine::Sprite>& sprite) {
    return sprite ? std::optional<Engine::Sprite>(*sprite) : std::nullopt;
}

// The first reward of the kind still to win: from the archive's rewards, or
// the track's first without an archive.
template <typename T>
RewardPtr FirstRewardToWin(TBXSpecialOpponentDefinition& definition,
                           const TBXSpecialOpponentProgressArchive* archive) {
    auto* manager = TheSpecialOpponentManager();
    // Both are needed: an archive without a manager also falls back to the track's first reward,
    // which may already be won.
    if (archive && manager)
        return definition.GetFirstLockedCustomizationOptionRewardOfType<T>(*manager, archive);
    return definition.GetFirstCustomizationOptionRewardOfType<T>(std::string());
}

void SetActive(Engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}
template <typename T>
Engine::Object* ObjectOf(const Engine::Handle<T>& h) {
    auto* item = h.Get();
    return item ? &item->GetObject() : nullptr;
}

}  // namespace

void View::DescribeFields(Engine::FieldTable<View>& t) {
    t.Field("progressionBar", &View::progressionBar)
        .Field("timerExplanationText", &View::timerExplanationText)
        .Field("timerText", &View::timerText)
        .Field("timerIcon", &View::timerIcon)
        .Field("specialOpponentAvatarIcon", &View::specialOpponentAvatarIcon)
        .Field("specialOpponentEmoteRewardIcon", &View::specialOpponentEmoteRewardIcon)
        .Field("specialOpponentHatRewardIcon", &View::specialOpponentHatRewardIcon)
        .Field("specialOpponentNoHatRewardIcon", &View::specialOpponentNoHatRewardIcon)
        .Field("noHatRewardObject", &View::noHatRewardObject)
        .Field("nextRewardGroup", &View::nextRewardGroup)
        .Field("nextRewardIcon", &View::nextRewardIcon)
        .Field("godraysImage", &View::godraysImage)
        .Field("emoteBubbleObject", &View::emoteBubbleObject)
        .Field("emoteBubbleMode", &View::emoteBubbleMode);
}

// Walks up from the element and stops at this view, so an inactive parent above the view does not
// count and a panel can be filled while its popup is still hidden. A null element gives false; one
// outside this view is checked up to its root.
bool View::IsElementActivated(const Engine::Object* element) const {
    for (const Engine::Object* o = element; o; o = o->Parent()) {
        // Tested before the stop below, so the view's own inactive flag also gives false.
        if (!o->IsActiveSelf()) return false;
        if (o == &GetObject()) return true;
    }
    return element != nullptr;
}

// Asks the definition, not the archive: a track whose hat is already won still has a hat reward
// and stays out of this mode.
bool View::ShouldShowBubbleEmoteMode() const {
    if (!emoteBubbleMode || !currentSpecialOpponentConfig) return false;
    return !currentSpecialOpponentConfig
                ->GetFirstCustomizationOptionRewardOfType<Rewards::TBXOnlineHatsReward>(
                    std::string());
}

void View::PopulateForSpecialOpponent(std::int32_t uniqueId) {
    auto* manager = TheSpecialOpponentManager();
    // Without a manager, or with an unknown id below, the view keeps what it showed before. A null
    // archive is no such case, as Populate accepts it.
    if (!manager) return;
    auto definition = manager->configuration().GetConfigCorrespondingToUniqueID(uniqueId);
    if (!definition) return;
    Populate(definition, manager->GetSpecialOpponentProgressArchiveById(uniqueId));
}

void View::Populate(std::shared_ptr<TBXSpecialOpponentDefinition> definition,
                    const TBXSpecialOpponentProgressArchive* archive) {
    // Stored before any drawing because ShouldShowBubbleEmoteMode, called further down, reads this
    // member and not the local pointer.
    currentSpecialOpponentConfig = std::move(definition);
    auto* config = currentSpecialOpponentConfig.get();
    if (!config) return;

    auto* emoteIcon = specialOpponentEmoteRewardIcon.Get();
    // An icon the template has switched off, itself or through a parent, is skipped, so no reward
    // is looked up for it.
    if (emoteIcon && IsElementActivated(ObjectOf(specialOpponentEmoteRewardIcon))) {
        const auto emote = FirstRewardToWin<Rewards::TBXEmoteReward>(*config, archive);
        const auto sprite = emote && emote->customizationOption
                                ? emote->customizationOption->GetRewardSprite()
                                : nullptr;
        // The sprite is null when no reward is found, when the reward has no customization option
        // or when that option has no picture; in each case the bubble goes with the icon, so no
        // empty bubble is left.
        if (sprite) {
            emoteIcon->SetSprite(*sprite);
        } else {
            emoteIcon->GetObject().SetActive(false);
            SetActive(emoteBubbleObject.Get(), false);
        }
    }
    auto* avatarIcon = specialOpponentAvatarIcon.Get();
    const bool avatarShown = avatarIcon && IsElementActivated(ObjectOf(specialOpponentAvatarIcon));
    if (avatarShown) avatarIcon->SetSprite(AsOptional(config->GetSpecialOpponentAvatarSprite()));
    auto* hatIcon = specialOpponentHatRewardIcon.Get();
    if (hatIcon && IsElementActivated(ObjectOf(specialOpponentHatRewardIcon))) {
        const auto hat = FirstRewardToWin<Rewards::TBXOnlineHatsReward>(*config, archive);
        const auto sprite =
            hat && hat->customizationOption ? hat->customizationOption->GetRewardSprite() : nullptr;
        if (sprite)
            hatIcon->SetSprite(*sprite);
        else
            hatIcon->GetObject().SetActive(false);
    }

    // The bubble-emote mode: the emote takes the hat's place.
    const auto emoteSprite = config->GetEmoteSprite();
    // The mode also needs a visible avatar; otherwise the replacement object is hidden below.
    if (ShouldShowBubbleEmoteMode() && avatarShown) {
        auto* noHatIcon = specialOpponentNoHatRewardIcon.Get();
        // All the pieces are checked before anything changes, so the usual hat and emote groups
        // are not hidden unless the replacement can be shown.
        if (emoteSprite && noHatRewardObject && noHatIcon && emoteIcon && hatIcon) {
            noHatRewardObject->SetActive(true);
            noHatIcon->SetSprite(*emoteSprite);
            // Hides the icons' parents, so whatever else sits under them disappears too.
            SetActive(emoteIcon->GetObject().Parent(), false);
            SetActive(hatIcon->GetObject().Parent(), false);
        }
    } else {
        SetActive(noHatRewardObject.Get(), false);
    }

    // With no archive the leave date is counted from the current time, and the return leaves the
    // bar and the next reward as they are.
    if (!archive) {
        currentSpecialOpponentResetDate =
            config->CalculateLeaveDate(TBXSpecialOpponentSystemConfiguration::CurrentTime());
        return;
    }
    currentSpecialOpponentResetDate = archive->CalculateLeaveDate();
    if (auto* bar = progressionBar.Get()) bar->Populate(*archive);
    const auto next = archive->GetNextLockedReward(false);
    // With no locked reward left the whole group goes, not just its icon.
    SetActive(nextRewardGroup.Get(), next != nullptr);
    if (auto* icon = nextRewardIcon.Get()) {
        Engine::World& world = GetWorld();
        const auto sprite = next ? next->GetRewardSprite([&world](const std::string& path) {
            return LoadSpriteAtPath(world, path);
        })
                                 : nullptr;
        if (sprite)
            icon->SetSprite(*sprite);
        else
            icon->GetObject().SetActive(false);
    }
}

void View::DoUpdate(KVT::Common::KVTTimeVals) {
    auto* label = timerText.Get();
    // Unlike IsElementActivated, this test includes parents above the view, so a hidden popup
    // costs no timer work. The largest date means that none is set, and would otherwise be counted
    // down to.
    if (!label || !label->GetObject().IsActiveInHierarchy() ||
        currentSpecialOpponentResetDate == KVT::System::DateTime::MaxValue())
        return;
    specialOpponentTimer.TryUpdateTimer(*label, currentSpecialOpponentResetDate,
                                        TBXSpecialOpponentSystemConfiguration::CurrentTime(),
                                        std::string(), true);
}

void View::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (auto* bar = progressionBar.Get()) bar->HandleScreenSizeChanged(layout);
}

void View::SetGodraysEnabled(bool enabled) {
    SetActive(godraysImage.Get(), enabled);
}

// Redraws from the state the bar already holds; new archive data reaches the bar through Populate.
void View::Refresh() {
    if (auto* bar = progressionBar.Get()) bar->RedrawProgressBarState(false);
}

// Puts the bar back to its state before the last win, the point from which AnimateLastWinProgress
// replays.
void View::PopulateBeforeAnimatingProgress() {
    if (auto* bar = progressionBar.Get()) bar->PopulateBeforeAnimatingProgress();
}

void View::AnimateLastWinProgress(std::function<void()> onComplete) {
    if (auto* bar = progressionBar.Get()) bar->AnimateLastWinProgress(std::move(onComplete));
}

void View::CancelAnimations() {
    if (auto* bar = progressionBar.Get()) bar->CancelAnimations();
}

}  // namespace TBX::Leagues::SpecialOpponent
