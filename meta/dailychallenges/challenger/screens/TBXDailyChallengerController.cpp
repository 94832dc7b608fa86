/*
 * Fills the daily challenger screen for a chosen date and wires its close button. A layout's
 * elements ask the manager for the day's challenger and archive status, reduce these to one
 * opponent state and hand it to ApplyState, which sets avatar brightness, texts and star together.
 * The controller handles what concerns all layouts at once: the close action and the difficulty
 * tag's visibility. Widgets may be absent from a layout, so they are checked before use.
 */
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "content/localization/KVTLocalization.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"

namespace TBX::DailyChallenges {

namespace {
using KVT::Content::KVTLocalization;
using KVTKey = KVT::Content::LocKey::KVT;
using TBXKey = KVT::Content::LocKey::TBX;
using State = TBXDailyChallengerElements::OpponentChallengerState;
using Status = KVT::Common::KVTDailyChallengeStatus;

void SetShown(Engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// The image gets its own copy of the material, or a new one if it has none, so other images
// sharing the old material keep their brightness. Each call makes a fresh copy, and the value is
// held between 0 and 1.
void SetChallengerBrightness(Engine::UI::Image* image, std::string_view parameter, float value) {
    if (!image) return;
    auto material = image->GetMaterial() ? std::make_shared<Engine::Material>(*image->GetMaterial())
                                         : std::make_shared<Engine::Material>();
    material->SetFloat(parameter, std::clamp(value, 0.0f, 1.0f));
    image->SetMaterial(std::move(material));
}

void TBXDailyChallengerElements::DescribeFields(Engine::FieldTable<TBXDailyChallengerElements>& t) {
    auto base = t.As<KVTDailyChallengesElements>();
    KVTDailyChallengesElements::DescribeFields(base);
    using E = TBXDailyChallengerElements;
    t.Field("calendarDateCompletionStateText", &E::calendarDateCompletionStateText)
        .Field("dailyOpponentContainer", &E::dailyOpponentContainer)
        .Field("dailyOpponentDiffiultyTagContainer", &E::dailyOpponentDiffiultyTagContainer)
        .Field("dailyOpponentDiffiultyTagImage", &E::dailyOpponentDiffiultyTagImage)
        .Field("dailyOpponentDiffiultyTagText", &E::dailyOpponentDiffiultyTagText)
        .Field("closeButton", &E::closeButton)
        .Field("challengerConcussionStarContainer", &E::challengerConcussionStarContainer)
        .Field("challengerAvatarImage", &E::challengerAvatarImage)
        .Field("challengerAvatarStateText", &E::challengerAvatarStateText);
}

void TBXDailyChallengerElements::UpdateChallengeDetails(DateTime date) {
    KVTDailyChallengesElements::UpdateChallengeDetails(date);
    // Runs after the base's update so that these play containers end up hidden whatever it did to
    // them.
    SetShown(containerPlayOptions.Get(), false);
    SetShown(containerPlayOptionsPlayFuture.Get(), false);
    SetShown(dailyOpponentContainer.Get(), true);
    auto* manager = TBXDailyChallengerManager::TBXInstance();
    // Null without a manager, for a day outside the two months held and for a day no rival could
    // be drawn for; the name then stays empty.
    auto challenger = manager ? manager->GetDailyChallengerForDay(date) : nullptr;
    std::string name;
    if (challenger && challenger->participantDefinition) {
        name = challenger->participantDefinition->GetName();
        if (auto* avatar = challengerAvatarImage.Get())
            if (auto sprite = challenger->participantDefinition->GetAvatarSprite())
                avatar->SetSprite(*sprite);
    }
    SetShown(dailyOpponentDiffiultyTagContainer.Get(),
             challenger && challenger->difficulty == TBXDailyChallengerDifficulty::Hard);
    State state = State::NotRevealed;
    if (manager) {
        // NeverAttempted keeps the opponent hidden; otherwise completion decides between Defeated
        // and Revealed. Without a manager the state stays NotRevealed.
        const Status status = manager->archives().GetStatusForDay(date);
        if (status == Status::NeverAttempted) {
            manager->IsOpponentRevealedPreviously = false;
        } else {
            state = manager->archives().HasChallengeBeenCompleted(date) ? State::Defeated
                                                                        : State::Revealed;
            manager->IsOpponentRevealedPreviously = true;
        }
    }
    ApplyState(state, name);
}

void TBXDailyChallengerElements::ApplyState(State state, const std::string& participantName) {
    state_ = state;
    auto* stateText = challengerAvatarStateText.Get();
    auto* dateText = calendarDateCompletionStateText.Get();
    auto* play = playButton.Get();
    auto* playLabel = play ? play->label.Get() : nullptr;
    auto setText = [](Engine::UI::Label* l, const std::string& text) {
        if (l) l->SetText(text);
    };
    switch (state) {
        case State::NotRevealed:
            // The name is left out in this state although it was handed in, so the rival stays
            // unknown until the day was attempted.
            SetChallengerBrightness(challengerAvatarImage.Get(), CHALLENGER_SHADER_BRIGHTNESS_NAME,
                                    0.0f);
            setText(stateText, "");
            setText(dateText,
                    KVTLocalization::Get(TBXKey::DAILY_CHALLENGER_CHALLENGER_STATUS_NOT_REVEAL));
            setText(playLabel, KVTLocalization::Get(KVTKey::PLAY));
            SetShown(challengerConcussionStarContainer.Get(), false);
            break;
        case State::Revealed:
            SetChallengerBrightness(challengerAvatarImage.Get(), CHALLENGER_SHADER_BRIGHTNESS_NAME,
                                    1.0f);
            setText(stateText, KVTLocalization::Get(
                                   TBXKey::DAILY_CHALLENGER_CHALLENGER_STATUS_REVEAL_NOT_DEFEATED));
            setText(dateText, participantName);
            setText(playLabel, KVTLocalization::Get(TBXKey::TBX_TRY_AGAIN));
            SetShown(challengerConcussionStarContainer.Get(), false);
            break;
        case State::Defeated:
            // Half brightness sets a defeated rival apart from 0 for hidden and 1 for revealed.
            SetChallengerBrightness(challengerAvatarImage.Get(), CHALLENGER_SHADER_BRIGHTNESS_NAME,
                                    0.5f);
            setText(stateText,
                    KVTLocalization::Get(TBXKey::DAILY_CHALLENGER_CHALLENGER_STATUS_DEFEATED));
            setText(dateText, participantName);
            setText(playLabel, KVTLocalization::Get(KVTKey::PLAY_AGAIN));
            SetShown(challengerConcussionStarContainer.Get(), true);
            break;
        default:
            // Any other state leaves the avatar's brightness, the state text and the star as they
            // were.
            setText(dateText, participantName);
            setText(playLabel, "");
            break;
    }
}

void TBXDailyChallengerController::DescribeFields(
    Engine::FieldTable<TBXDailyChallengerController>& t) {
    auto base = t.As<KVTDailyChallengesController>();
    KVTDailyChallengesController::DescribeFields(base);
}

void TBXDailyChallengerController::SetOnCloseButtonCallback(std::function<void()> action) {
    delOnCloseButtonPressed = std::move(action);
    // The listener holds a handle rather than this, so a click after the controller is gone finds
    // null and does nothing.
    Engine::Handle<TBXDailyChallengerController> self(this);
    ForEachLayout<TBXDailyChallengerElements>([self](TBXDailyChallengerElements& e) {
        auto* close = e.closeButton.Get();
        if (!close) return;
        // Cleared first, so setting a callback again does not make one click run it twice; other
        // listeners on the button go as well.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->OnCloseButtonPressed();
        });
    });
}

void TBXDailyChallengerController::OnCloseButtonPressed() {
    // Runs a copy, so the action may replace the stored callback or destroy the controller while
    // it runs. An empty callback does nothing.
    if (auto close = delOnCloseButtonPressed) close();
}

void TBXDailyChallengerController::SetDifficultyTagVisibility(bool visible) {
    // Overrides the tag in each layout until the next UpdateChallengeDetails sets it from the
    // day's difficulty again.
    ForEachLayout<TBXDailyChallengerElements>([visible](TBXDailyChallengerElements& e) {
        SetShown(e.dailyOpponentDiffiultyTagContainer.Get(), visible);
    });
}

}  // namespace TBX::DailyChallenges
