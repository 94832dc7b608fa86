#include "app/play/RummyResultsOverlay.h"

#include <stdexcept>

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/RummyGameLogic.h"
#include "game/results/RummyResultsScreens.h"

namespace Rummy::App {

namespace {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

// A string-table text by key name, or the fallback when the key has no text.
std::string Text(LocKey::Type type, std::string_view name, std::string_view fallback) {
    if (!name.empty()) {
        const std::string& text =
            KVTLocalization::GetTranslatedValue(KVT::Content::HashLocKeyName(type, name), type);
        if (!text.empty()) return text;
    }
    return std::string(fallback);
}

const char* SeatName(int position, bool human) {
    if (human) return "You";
    switch (position) {
        case 1:
            return "Left";
        case 2:
            return "Top";
        case 3:
            return "Right";
        default:
            return "Bottom";
    }
}

}  // namespace

RummyResultsOverlay::RummyResultsOverlay(Engine::World& world, const std::string& document,
                                         Controller::RummyGameLogic& logic,
                                         Results::RummyResultsScreens& results)
    : logic_(logic), results_(results) {
    Engine::Scene& scene = world.LoadScene(document, Engine::SceneLoadMode::Additive);
    root_ = scene.FindRoot("ResultsOverlay");
    if (root_ == nullptr) throw std::runtime_error(document + " has no ResultsOverlay");
    auto label = [&](std::string_view path) {
        Engine::Object* o = root_->FindChild(path);
        return o ? o->Find<Engine::UI::Label>() : nullptr;
    };
    title_ = label("Panel/Title");
    scores_ = label("Panel/Scores");
    caption_ = label("Panel/Next/Caption");
    Engine::Object* next = root_->FindChild("Panel/Next");
    button_ = next ? next->Find<Engine::UI::RectTransform>() : nullptr;
    if (!title_ || !scores_ || !caption_ || !button_)
        throw std::runtime_error(document + " lacks a part of the results panel");
    if (auto* button = next->Find<Engine::UI::Button>())
        button->onClick.AddListener([this] { Press(); });
}

void RummyResultsOverlay::Update() {
    using Showing = Results::RummyResultsScreens::Showing;
    if (!visible_ && results_.showing() != Showing::None &&
        results_.scoringPresentations() > acknowledged_)
        Show();
}

void RummyResultsOverlay::Show() {
    using Showing = Results::RummyResultsScreens::Showing;
    const auto& content = results_.content();
    gameResults_ = results_.showing() == Showing::GameResults;
    title_->SetText(gameResults_
                        ? Text(LocKey::Type::Game, "GAME_RESULTS_FINAL_RESULTS", "Final Results")
                        : Text(LocKey::Type::Game, content.headerKey,
                               "Round " + std::to_string(content.roundNumber + 1)));
    std::string text;
    for (const auto& box : content.boxes) {
        const auto* player = logic_.GetPlayer(box.seat);
        text += SeatName(player ? static_cast<int>(player->position) : 0,
                         player && player->IsHumanPlayer());
        text += "   " + box.roundScoreText + "   " + box.totalScoreText + "\n";
    }
    if (content.targetScore > 0)
        text += "First to " + std::to_string(content.targetScore) + " wins";
    scoresText_ = text;
    scores_->SetText(text);
    caption_->SetText(gameResults_ ? Text(LocKey::Type::Game, "NEW_GAME", "New game")
                                   : Text(LocKey::Type::KVT, "NEXT", "Next"));
    root_->SetActive(true);
    visible_ = true;
}

bool RummyResultsOverlay::ButtonCentre(float& x, float& y) const {
    if (!visible_) return false;
    const auto corners = button_->GetWorldCorners();
    x = (corners[0].x + corners[2].x) * 0.5f;
    y = (corners[0].y + corners[2].y) * 0.5f;
    return true;
}

void RummyResultsOverlay::Press() {
    if (!visible_) return;
    visible_ = false;
    acknowledged_ = results_.scoringPresentations();
    root_->SetActive(false);
    if (gameResults_)
        logic_.OnEndGameFlowFinished();
    else
        results_.OnNextButton();
}

}  // namespace Rummy::App
