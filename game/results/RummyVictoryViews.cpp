/*
 * Builds the steps of the victory sequence around banners that are instantiated from templates on
 * first use and then reused. The victory, quick and experience steps fetch their banner through
 * Load, translate any texts and wrap both in a sequence object; they are null when the banner
 * cannot be had, so callers must expect missing steps. A last-place request falls back to the
 * winner's banner. Crown and trophy steps come from a separate daily challenge object when one is
 * set. Screen changes are passed on to that object and to the quick banner only.
 */
#include "game/results/RummyVictoryViews.h"

#include "content/localization/TextByKeyName.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/results/KVTQuickVictoryAnimation.h"
#include "game/results/KVTQuickVictoryAnimationSequence.h"
#include "game/results/KVTReducedVictoryAnimationSequence.h"
#include "game/results/KVTVictoryExperienceAnimationSequence.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace Rummy::Results {

using namespace KVT::UI;
using KVT::Common::KVTIntTuple;

namespace {
constexpr const char* YOU_WIN_BANNER = "results/KVTVictoryBanner";
constexpr const char* LAST_PLACE_BANNER = "results/RummyRoundLastPlaceBanner";
constexpr const char* QUICK_BANNER = "results/KVTQuickVictoryBanner";
constexpr const char* EXPERIENCE_BANNER = "results/KVTVictoryExperienceBanner";
constexpr const char* LAST_PLACE_EXPERIENCE_BANNER = "results/RummyRoundLastPlaceExperienceBanner";

KVTVictoryAnimationSequence::FontSizes Sizes(KVTIntTuple t) {
    return {static_cast<float>(t.item1), static_cast<float>(t.item2)};
}
}  // namespace

RummyVictoryViews::RummyVictoryViews(KVTUIManagerBaseCore& ui, Engine::World& world)
    : ui_(ui), world_(world) {}

std::string RummyVictoryViews::Translated(const std::string& text) {
    // A banner without this line (no subheader) asks for no text key.
    if (text.empty()) return text;
    // The header may come as a key name or as text already shown; only a key
    // is looked up, so a ready text is no lookup error.
    const std::string* shown = KVT::Content::FindTextByKeyName(text);
    // A key whose translation is empty shows the key itself, so the line is not left blank.
    return shown && !shown->empty() ? *shown : text;
}

// The slot is passed by reference so that one loader serves every banner and a const query can
// fill it too. The slots are plain pointers that are not cleared here, so a banner must stay alive
// while this object uses it.
template <class View>
View* RummyVictoryViews::Load(const char* path, View*& slot) const {
    if (slot) return slot;
    auto found = world_.GetResources().Load<Engine::ObjectTemplate>(path);
    // A template that is not found leaves the slot null, so each later request looks for it again.
    if (!found) return nullptr;
    Engine::Object* parent = nullptr;
    if (auto* canvas = ui_.GetUIRootCanvas()) parent = &canvas->GetObject();
    Engine::Object* object = world_.Instantiate(*found, parent);
    slot = object ? object->Find<View>() : nullptr;
    return slot;
}

KVTVictoryAnimation* RummyVictoryViews::Banner(BannerView view) {
    // The last-place look falls back to the winner's banner without its template.
    if (view == BannerView::LastPlace)
        if (auto* lastPlace = Load(LAST_PLACE_BANNER, lastPlace_)) return lastPlace;
    return Load(YOU_WIN_BANNER, youWin_);
}

KVTVictoryExperienceAnimation* RummyVictoryViews::Experience(BannerView view) {
    if (view == BannerView::LastPlace)
        if (auto* lastPlace = Load(LAST_PLACE_EXPERIENCE_BANNER, lastPlaceExperience_))
            return lastPlace;
    return Load(EXPERIENCE_BANNER, experience_);
}

// Unlike Banner, this loads nothing: it gives what has been made so far, which may be null. Asking
// for last place before its banner was loaded gives the winner's.
KVTVictoryAnimation* RummyVictoryViews::banner(BannerView view) const {
    return view == BannerView::LastPlace && lastPlace_ ? lastPlace_ : youWin_;
}

KVTVictoryExperienceAnimation* RummyVictoryViews::experienceBanner(BannerView view) const {
    return view == BannerView::LastPlace && lastPlaceExperience_ ? lastPlaceExperience_
                                                                 : experience_;
}

bool RummyVictoryViews::HasQuickVictoryView() const {
    // Read before Load, which fills quick_: a newly made banner has missed earlier screen changes
    // and is laid out once here, while later ones reach it through HandleScreenSizeChanged. Merely
    // asking the question instantiates the banner.
    const bool made = quick_ != nullptr;
    if (!Load(QUICK_BANNER, quick_)) return false;
    if (!made) LayOutQuickBanner(KVTUIManagerBaseCore::currentLayout());
    return true;
}

void RummyVictoryViews::LayOutQuickBanner(const KVTLayout& layout) const {
    if (!quick_) return;
    // Any orientation but landscape sends true as the second argument: a tablet in landscape
    // passes true, false, and a tablet in portrait true, true.
    quick_->HandleScreenSizeChanged(layout.device == KVTLayout::LayoutDevices::Tablet,
                                    layout.orientation != KVTLayout::LayoutOrientations::Landscape,
                                    KVTUIManagerBaseCore::safeAreaTopOffset);
}

void RummyVictoryViews::HandleScreenSizeChanged(const KVTLayout& currentLayout) {
    LayOutQuickBanner(currentLayout);
    if (dailyChallengeSteps_) dailyChallengeSteps_->HandleScreenSizeChanged(currentLayout);
}

RummyVictoryViews::Step RummyVictoryViews::MakeCrown(
    const KVT::Common::KVTDealBase& completedDeal) {
    // No daily challenge object means no crown step, the same null that a missing banner gives.
    return dailyChallengeSteps_ ? dailyChallengeSteps_->MakeCrown(completedDeal) : nullptr;
}

RummyVictoryViews::Step RummyVictoryViews::MakeTrophy(
    const KVT::Common::KVTDealBase& completedDeal) {
    return dailyChallengeSteps_ ? dailyChallengeSteps_->MakeTrophy(completedDeal) : nullptr;
}

RummyVictoryViews::Step RummyVictoryViews::MakeVictory(BannerView view, const BannerTexts& texts,
                                                       KVTIntTuple headerFont,
                                                       KVTIntTuple subheaderFont) {
    KVTVictoryAnimation* banner = Banner(view);
    if (!banner) return nullptr;
    return std::make_shared<KVTVictoryAnimationSequence>(
        *banner, Translated(texts.header), Translated(texts.subheader), texts.gotNewRecord,
        texts.isEventDeal, Sizes(headerFont), Sizes(subheaderFont));
}

RummyVictoryViews::Step RummyVictoryViews::MakeReducedVictory(BannerView view,
                                                              const BannerTexts& texts,
                                                              KVTIntTuple headerFont,
                                                              KVTIntTuple subheaderFont) {
    // This is the same banner object MakeVictory uses, not a second copy, so the two steps share
    // its state.
    KVTVictoryAnimation* banner = Banner(view);
    if (!banner) return nullptr;
    return std::make_shared<KVTReducedVictoryAnimationSequence>(
        *banner, Translated(texts.header), Translated(texts.subheader), texts.gotNewRecord,
        texts.isEventDeal, Sizes(headerFont), Sizes(subheaderFont));
}

RummyVictoryViews::Step RummyVictoryViews::MakeQuickVictory(
    KVTIProgressionView* progression, const BannerTexts& texts, KVTIntTuple standardFont,
    KVTIntTuple smallFont, float cardAnimationDelay, const std::string& animCollectionName,
    float animCollectionDelay) {
    // Going through HasQuickVictoryView both loads the banner and lays it out, so quick_ is set
    // below.
    if (!HasQuickVictoryView()) return nullptr;
    KVTQuickVictoryAnimation* banner = quick_;
    KVTQuickVictoryAnimationSequence::CollectionPopup popup;
    popup.dismiss = [] {
        // The manager is looked up when the popup is dismissed, not when the step is made, and
        // without one the call does nothing.
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance())
            ui->DismissWinningAnimationCollectionPopup();
    };
    return std::make_shared<KVTQuickVictoryAnimationSequence>(
        progression, *banner, Translated(texts.header), Translated(texts.subheader),
        texts.gotNewRecord, texts.isEventDeal, standardFont, smallFont, cardAnimationDelay,
        animCollectionName, animCollectionDelay, std::move(popup));
}

RummyVictoryViews::Step RummyVictoryViews::MakeExperience(
    BannerView view, KVTIProgressionView* progression, std::uint32_t experienceEarned,
    ExperienceClip clip, bool hideProgressionAtEnd, KVTIntTuple font,
    const KVT::Common::KVTGameWonExpResult* result) {
    // Only the banner is required: the progression view and the result are passed on as they came,
    // null included. A clip other than BonusLong plays as Standard.
    KVTVictoryExperienceAnimation* banner = Experience(view);
    if (!banner) return nullptr;
    return std::make_shared<KVTVictoryExperienceAnimationSequence>(
        *banner, progression, experienceEarned,
        clip == ExperienceClip::BonusLong ? KVTVictoryExperienceAnimation::ClipType::BonusLong
                                          : KVTVictoryExperienceAnimation::ClipType::Standard,
        hideProgressionAtEnd, font, result);
}

}  // namespace Rummy::Results
