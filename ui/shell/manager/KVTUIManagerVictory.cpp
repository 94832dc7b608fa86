// The victory steps that the UI manager makes for the winning-sequence
// queue: the standard, reduced and quick banners, the XP banner and the
// daily challenges' crown and trophy, over the views the results side
// supplies.
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

using DealType = Common::KVTDealBase::Type;

// Adds the event flag to the texts for the standard, reduced and quick banners. A WeeklyEvent deal
// gives true; a Daily deal, or no deal at all, gives false.
KVTIVictoryViews::BannerTexts KVTUIManager::BannerTextsFor(const std::string& headerText,
                                                           const std::string& subheaderText,
                                                           bool gotNewRecord) const {
    const Common::KVTDealBase* deal = CurrentDeal();
    const bool eventDeal =
        deal &&
        (deal->type == DealType::WeeklyEvent || deal->type == DealType::HolidayEvent ||
         deal->type == DealType::TravelEvent || deal->type == DealType::TravelSouvenirEvent);
    return {headerText, subheaderText, gotNewRecord, eventDeal};
}

// Tries the quick banner first, then the reduced one, then the standard one. The quick banner
// therefore wins even when reduced animations are on. The animation collection's name and delay
// matter only to the quick banner; the other two ignore them. A null result means that the results
// side has supplied no views.
std::shared_ptr<Common::KVTIWinningSequence> KVTUIManager::CreateVictorySequence(
    const std::string& headerText, const std::string& subheaderText, bool gotNewRecord,
    const std::string& animCollectionName, float animCollectionDelay) {
    if (auto quick = CreateQuickVictorySequence(headerText, subheaderText, gotNewRecord,
                                                animCollectionName, animCollectionDelay))
        return quick;
    if (!victoryViews) return nullptr;
    const auto texts = BannerTextsFor(headerText, subheaderText, gotNewRecord);
    constexpr auto view = KVTIVictoryViews::BannerView::YouWin;
    if (KVTUIManagerServices::Ask(services_.isReducedAnimationsEnabled))
        return victoryViews->MakeReducedVictory(view, texts, youWinStandardFontSize,
                                                youWinSmallerFontSize);
    return victoryViews->MakeVictory(view, texts, youWinStandardFontSize, youWinSmallerFontSize);
}

// Null here means that the quick banner does not apply, and CreateVictorySequence then falls back
// to the other banners. All three conditions must hold, and the views are checked for null before
// they are asked about the quick view.
std::shared_ptr<Common::KVTIWinningSequence> KVTUIManager::CreateQuickVictorySequence(
    const std::string& headerText, const std::string& subheaderText, bool gotNewRecord,
    const std::string& animCollectionName, float animCollectionDelay) {
    if (!useQuickVictoryAnimation || !victoryViews || !victoryViews->HasQuickVictoryView())
        return nullptr;
    // A null progression asks for a banner without the progression bar, even if the bar exists.
    KVTIProgressionView* progression =
        ShouldShowProgressionInQuickVictorySequence() ? progressionBarController : nullptr;
    // The quick banner shows both texts in the same sizes.
    return victoryViews->MakeQuickVictory(
        progression, BannerTextsFor(headerText, subheaderText, gotNewRecord),
        quickVictoryYouWinFontSize, quickVictoryYouWinFontSize, quickVictoryCardAnimationDelay,
        animCollectionName, animCollectionDelay);
}

// Only missing views stop this step here. The banner view, the progression bar and the result are
// passed on without a null check, so MakeExperience has to cope with whichever of them is absent.
std::shared_ptr<Common::KVTIWinningSequence> KVTUIManager::CreateExperienceVictorySequence(
    std::uint32_t experienceEarned, KVTIVictoryViews::ExperienceClip clipType,
    bool shouldHideProgressionUIAtEnd, const Common::KVTGameWonExpResult* result) {
    if (!victoryViews) return nullptr;
    return victoryViews->MakeExperience(ExperienceBannerView(), progressionBarController,
                                        experienceEarned, clipType, shouldHideProgressionUIAtEnd,
                                        youWinStandardFontSize, result);
}

// Needs the daily challenges manager as well as the views, though the manager itself is not passed
// on. The completed deal comes from the caller, so the step does not depend on what CurrentDeal
// returns by then.
std::shared_ptr<Common::KVTIWinningSequence> KVTUIManager::CreateCrownVictorySequence(
    const Common::KVTDealBase& completedDeal) {
    if (!Common::KVTIDailyChallengesManager::instance() || !victoryViews) return nullptr;
    return victoryViews->MakeCrown(completedDeal);
}

// Has the same two preconditions as the crown, and null likewise means there is no step to queue.
std::shared_ptr<Common::KVTIWinningSequence> KVTUIManager::CreateTrophyVictorySequence(
    const Common::KVTDealBase& completedDeal) {
    if (!Common::KVTIDailyChallengesManager::instance() || !victoryViews) return nullptr;
    return victoryViews->MakeTrophy(completedDeal);
}

}  // namespace KVT::UI
