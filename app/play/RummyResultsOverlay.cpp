/*
 * Shows round and game results in a panel loaded from a scene document and passes the press of its
 * button on to the game. Update polls both sides: it opens the panel when the results screens
 * count a presentation newer than the last acknowledged one, and closes it on a click over the
 * button. Press records the count, so one presentation is answered once, then calls the game logic
 * after a finished game or the results screens after a round.
 */
#include "app/play/RummyResultsOverlay.h"

#include <algorithm>
#include <stdexcept>

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/controller/RummyGameLogic.h"
#include "game/results/RummyResultsScreens.h"

namespace Rummy::App {

namespace {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

// A string-table text by key name, or the fallback when the key has no text.
std::string Text(LocKey::Type type, std::string_view name, std::string_view fallback) {
    // An empty name becomes key 0 without being hashed. A key that is no member of the type and a
    // member whose translation is empty both end in the fallback.
    const std::int32_t key = name.empty() ? 0 : KVT::Content::HashLocKeyName(type, name);
    if (KVT::Content::IsLocKeyMember(type, key)) {
        const std::string& text = KVTLocalization::GetTranslatedValue(key, type);
        if (!text.empty()) return text;
    }
    return std::string(fallback);
}

// The position matters only for a seat that is not human; 0, which Show passes when a seat has no
// player, falls through to the default.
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
                                         Engine::Camera& camera, Controller::RummyGameLogic& logic,
                                         Results::RummyResultsScreens& results)
    : camera_(camera), logic_(logic), results_(results) {
    // Loaded additively, so the scenes already in the world stay.
    Engine::Scene& scene = world.LoadScene(document, Engine::SceneLoadMode::Additive);
    root_ = scene.FindRoot("ResultsOverlay");
    if (root_ == nullptr) throw std::runtime_error(document + " has no ResultsOverlay");
    auto label = [&](std::string_view path) {
        Engine::Object* o = root_->FindChild(path);
        return o ? o->Find<Engine::UI::Label>() : nullptr;
    };
    title_ = label("Content/Panel/Title");
    scores_ = label("Content/Panel/Scores");
    caption_ = label("Content/Panel/NextCaption");
    // Drawn by the game camera just in front of it, over the cards.
    if (auto* canvas = root_->Find<Engine::UI::Canvas>()) {
        canvas->SetWorldCamera(&camera);
        canvas->SetPlaneDistance(1.0f);
    }
    content_ = root_->FindChild("Content");
    Engine::Object* next = root_->FindChild("Content/Panel/Next");
    button_ = next ? next->Find<Engine::UI::RectTransform>() : nullptr;
    // All five parts are required here, which lets the other methods use them without null checks;
    // only the canvas may be absent.
    if (!content_ || !title_ || !scores_ || !caption_ || !button_)
        throw std::runtime_error(document + " lacks a part of the results panel");
}

void RummyResultsOverlay::Update(const Engine::Input& input) {
    using Showing = Results::RummyResultsScreens::Showing;
    // A click released over the button (the panel reads the pointer itself,
    // so it works whatever else holds the UI's events).
    if (visible_ && input.GetMouseButtonUp(Engine::MouseButton::Left)) {
        // The camera has to be the one given to the canvas, or the screen point would be tested
        // against the wrong place.
        if (Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
                *button_, {input.MouseX(), input.MouseY()}, &camera_))
            Press();
    }
    // With 2 acknowledged and a count of 3 the panel opens; Press then stores 3, and it stays shut
    // until the count reaches 4, even while the results screens still report something showing. As
    // the click is handled first, one call can close a panel and open the next.
    if (!visible_ && results_.showing() != Showing::None &&
        results_.scoringPresentations() > acknowledged_)
        Show();
}

void RummyResultsOverlay::Show() {
    using Showing = Results::RummyResultsScreens::Showing;
    const auto& content = results_.content();
    // Fixed while the panel is open, so Press takes the branch that matches the caption on the
    // button even if the results screens change meanwhile.
    gameResults_ = results_.showing() == Showing::GameResults;
    title_->SetText(gameResults_
                        ? Text(LocKey::Type::Game, "GAME_RESULTS_FINAL_RESULTS", "Final Results")
                        : Text(LocKey::Type::Game, content.headerKey,
                               "Round " + std::to_string(content.roundNumber)));
    std::string text;
    // One line per box: a human seat with round text 25 and total text 140 reads "You   25   140".
    // A target of 500 adds "First to 500 wins", and a target of 0 adds nothing.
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
    content_->SetActive(true);
    visible_ = true;
}

// Leaves x and y untouched when it returns false.
bool RummyResultsOverlay::ButtonCentre(float& x, float& y) const {
    if (!visible_) return false;
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the button.
    const auto corners = button_->GetWorldCorners();
    const Engine::Vector2 centre = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        &camera_, (corners[0] + corners[2]) * 0.5f);
    x = centre.x;
    y = centre.y;
    return true;
}

void RummyResultsOverlay::Press() {
    if (!visible_) return;
    visible_ = false;
    // Stored before the calls below, so a presentation they start counts as new. Reading the count
    // after them would mark that one as seen and its panel would not open.
    acknowledged_ = results_.scoringPresentations();
    content_->SetActive(false);
    if (gameResults_)
        logic_.OnEndGameFlowFinished();
    else
        results_.OnNextButton();
}

}  // namespace Rummy::App
