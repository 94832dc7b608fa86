/*
 * Writes the texts of one popup layout and builds its player boxes by copying a template into
 * fixed slots. SetPlayerData may run again: it destroys the boxes of the previous call, refills
 * the slots in the order given and has their parent laid out at once. Labels, button and slots are
 * reached through handles and passed over when unset, so a layout can do without some of them. A
 * row's seat number is also checked with the leagues services to decide on the avatar's outline.
 */
#include "game/table/RummyMidGameScoreElement.h"

#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/table/RummyMidGameScoreBox.h"

namespace Rummy::Table {

using KVT::Content::KVTLocalization;
using Key = KVT::Content::LocKey;

namespace {

// Whether the seat is the special opponent of the current deal: leagues on,
// the special-opponent capability on and the deal having its special
// opponent. Without a leagues manager no seat is.
bool IsSpecialOpponentSeat(int seat) {
    using TBX::Leagues::TBXILeaguesManager;
    // This test has to come before the next line, which dereferences the manager's instance.
    if (seat < 0 || !TBXILeaguesManager::IsLeaguesEnabled()) return false;
    const TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    // With the capability off, special stays null and the result is false.
    const auto* special =
        leagues.isSpecialOpponentCapabilityEnabled() ? leagues.specialOpponentManager() : nullptr;
    return special && special->GetSpecialOpponentDefinitionFromCurrentDeal() != nullptr &&
           special->GetSpecialOpponentIndexInMatch() == seat;
}

}  // namespace

void RummyMidGameScoreElement::DescribeFields(Engine::FieldTable<RummyMidGameScoreElement>& t) {
    using E = RummyMidGameScoreElement;
    KVT::UI::DescribeLayoutPresentationFields(t);
    t.Field("headerLabel", &E::headerLabel)
        .Field("closeButton", &E::closeButton)
        .Field("scoringMessage", &E::scoringMessage)
        .Field("scoreBoxPositions", &E::scoreBoxPositions)
        .Field("scoreBoxTemplate", &E::scoreBoxTemplate)
        .Field("previousTotalLabel", &E::previousTotalLabel);
}

void RummyMidGameScoreElement::SetupHeader(int roundNumber) {
    if (auto* l = headerLabel.Get())
        l->SetText(KVTLocalization::Get(Key::Game::MID_GAME_SCORE_TITLE, roundNumber));
}

void RummyMidGameScoreElement::UpdatePreviousTotalTranslation(const std::string& languageCode) {
    // The comparison is exact, so a code such as "de" takes the previous-total text.
    if (auto* l = previousTotalLabel.Get())
        l->SetText(KVTLocalization::Get(languageCode == "DE" ? Key::Game::SCORE_TOTAL
                                                             : Key::Game::SCORE_PREVIOUS_TOTAL));
}

void RummyMidGameScoreElement::SetScoringMessage(const std::string& text) {
    if (auto* l = scoringMessage.Get()) l->SetText(text);
}

void RummyMidGameScoreElement::SetPlayerData(
    const std::vector<UI::RummyPlayerScoreRow>& playersInOrder, bool hideScore) {
    // The old boxes go first, or a second call would lay new copies over them. A handle whose box
    // is already gone is skipped.
    for (auto& box : boxes_)
        if (auto* b = box.Get()) GetWorld().Destroy(b->GetObject());
    boxes_.clear();
    auto* source = scoreBoxTemplate.Get();
    for (std::size_t i = 0; i < scoreBoxPositions.size(); ++i) {
        auto* slot = scoreBoxPositions[i].Get();
        if (slot == nullptr) continue;
        // With two players and four slots, slots 2 and 3 are hidden; without a template all of
        // them are. Players beyond the last slot get no box.
        const bool used = i < playersInOrder.size() && source != nullptr;
        slot->GetObject().SetActive(used);
        if (!used) continue;
        const auto& player = playersInOrder[i];
        Engine::Object& copy = GetWorld().Clone(source->GetObject(), &slot->GetObject());
        auto* box = copy.Find<RummyMidGameScoreBox>();
        // The outline is set before the box shows, so an unused one never renders.
        if (box) box->SetAvatarOutlineEnabled(IsSpecialOpponentSeat(player.seat));
        // The template is hidden, so its copy has to be switched on.
        copy.SetActive(true);
        // A copy without the box component still shows, but gets no data and is not listed in
        // boxes_.
        if (box == nullptr) continue;
        if (auto* arrow = box->playerArrow.Get()) arrow->SetActive(player.isHuman);
        if (auto* picture = box->avatar.Get(); picture && player.avatar) {
            picture->SetSprite(player.avatar);
            // The template's colour stands in for a missing picture only.
            picture->SetColor(Engine::Color(1, 1, 1, 1));
        }
        if (auto* text = box->previousTotalScoreText.Get())
            text->SetText(hideScore ? std::string("--") : std::to_string(player.totalScore));
        boxes_.emplace_back(box);
    }
    // The slots' parent lays out its shown slots at once.
    for (auto& slot : scoreBoxPositions) {
        // The first slot with a laid-out parent is enough, because the slots share that parent.
        auto* rect = slot.Get();
        auto* parent = rect ? rect->GetObject().Parent() : nullptr;
        if (auto* parentRect = parent ? Engine::UI::RectTransform::Of(*parent) : nullptr) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
            break;
        }
    }
}

void RummyMidGameScoreElement::SetButtonCloseCallback(std::function<void()> action) {
    if (auto* b = closeButton.Get()) {
        // Clearing first keeps a click at one action when the popup is configured again.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

}  // namespace Rummy::Table
