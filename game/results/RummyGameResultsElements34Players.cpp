#include "game/results/RummyGameResultsElements34Players.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"

namespace Rummy::Results {

void RummyGameResultsElements34Players::DescribeFields(
    Engine::FieldTable<RummyGameResultsElements34Players>& t) {
    using E = RummyGameResultsElements34Players;
    RummyGameResultsElements::DescribeFields(t.As<RummyGameResultsElements>());
    t.Field("pTwoEndingContainer", &E::pTwoEndingContainer)
        .Field("pTwoEndingText", &E::pTwoEndingText)
        .Field("pTwoEndingImage", &E::pTwoEndingImage)
        .Field("pTwoPodiumImages", &E::pTwoPodiumImages)
        .Field("pTwoPodiumText", &E::pTwoPodiumText);
}

void RummyGameResultsElements34Players::SetupPageTwo() {
    humanPlayerPlacement = 0;
    for (std::size_t i = 0; i < content.players.size(); ++i)
        if (content.players[i].showArrow) humanPlayerPlacement = static_cast<int>(i);
    if (auto* ending = pTwoEndingContainer.Get()) {
        const bool four = content.players.size() >= 4;
        ending->SetActive(four);
        if (four) {
            if (auto* text = pTwoEndingText.Get())
                text->SetText(KVT::Content::KVTLocalization::Get(
                    KVT::Content::LocKey::Game::END_GAME_SCORE_LAST_PLACE,
                    content.players[3].totalScoreText));
        }
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(NUM_PODIUMS); ++i) {
        const bool used = i < content.players.size();
        if (i < pTwoPodiumText.size())
            if (auto* text = pTwoPodiumText[i].Get()) {
                text->GetObject().SetActive(used);
                if (used) text->SetText(content.players[i].totalScoreText);
            }
        if (i < pTwoPodiumImages.size())
            if (auto* image = pTwoPodiumImages[i].Get()) image->GetObject().SetActive(used);
    }
}

void RummyGameResultsElements34Players::PlayAnimation() {
    After(PODIUM_ANIM_DELAY, [this] {
        // Turned to page one before the podium rose: it never does.
        if (IsPageOneActive()) return;
        if (auto* two = pageTwo.Get()) two->SetActive(true);
        After(PODIUM_HOLD, [this] { OnAnimationsFinished(); });
    });
}

void RummyGameResultsElements34Players::StopAllAnimations(bool isDismissing) {
    RummyGameResultsElements::StopAllAnimations(isDismissing);
}

}  // namespace Rummy::Results
