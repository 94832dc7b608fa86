#include "game/results/RummyGameResultsElements.h"

#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "game/results/RummyGameResultsController.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

namespace {
void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
template <typename T>
void Show(const Engine::Handle<T>& part, bool visible) {
    if (auto* p = part.Get()) p->GetObject().SetActive(visible);
}
void Show(const Engine::Handle<Engine::Object>& part, bool visible) {
    if (auto* p = part.Get()) p->SetActive(visible);
}
void SetButton(const Engine::Handle<KVT::UI::KVTTMPButton>& button, const std::string& text,
               std::function<void()> action) {
    auto* b = button.Get();
    if (!b) return;
    b->GetObject().SetActive(true);
    SetText(b->label, text);
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}
}  // namespace

void RummyGameResultsElements::DescribeFields(Engine::FieldTable<RummyGameResultsElements> t) {
    using E = RummyGameResultsElements;
    KVT::UI::DescribeLayoutPresentationFields(t)
        .Field("headerLabel", &E::headerLabel)
        .Field("leftArrowButton", &E::leftArrowButton)
        .Field("rightArrowButton", &E::rightArrowButton)
        .Field("backButton", &E::backButton)
        .Field("nextButton", &E::nextButton)
        .Field("rematchButton", &E::rematchButton)
        .Field("rematchSubtitleLabel", &E::rematchSubtitleLabel)
        .Field("pageOne", &E::pageOne)
        .Field("pageTwo", &E::pageTwo)
        .Field("pageOneBoxes", &E::pageOneBoxes)
        .Field("pageOneMessage", &E::pageOneMessage)
        .Field("pageOneRoundNumberLabel", &E::pageOneRoundNumberLabel);
}

RummyGameResultsElements::~RummyGameResultsElements() {
    for (auto& t : timers)
        if (t && !t->tweenCompleted()) t->Remove(false, false);
}

void RummyGameResultsElements::Init(RummyGameResultsController& owner, bool inEndGameFlow,
                                    const RummyGameResultsContent& gameContent) {
    controller = &owner;
    displayedInEndGameFlow = inEndGameFlow;
    content = gameContent;
    if (auto* left = leftArrowButton.Get()) {
        left->onClick.RemoveAllListeners();
        left->onClick.AddListener([this] { controller->OnPageButtonDown(true, true); });
    }
    if (auto* right = rightArrowButton.Get()) {
        right->onClick.RemoveAllListeners();
        right->onClick.AddListener([this] { controller->OnPageButtonDown(false, true); });
    }
    // No rematch: that offer belongs to leagues games, which this game does
    // not play yet.
    Show(rematchButton, false);
    Show(rematchSubtitleLabel, false);
    SetButton(nextButton, KVTLocalization::Get(LocKey::Game::NEW_GAME),
              [this] { OnNextButtonPressed(); });
    SetButton(backButton, KVTLocalization::Get(LocKey::KVT::CLOSE),
              [this] { CloseGameResultsScreen(); });
    alreadyPressedNextButton = false;

    // Page one: the final scores.
    for (std::size_t i = 0; i < pageOneBoxes.size(); ++i) {
        RummyScoreBox* box = pageOneBoxes[i].Get();
        if (!box) continue;
        if (i >= content.players.size()) {
            box->GetObject().SetActive(false);
            continue;
        }
        box->GetObject().SetActive(true);
        box->Init(RummyScoreBoxState::RoundResults);
        box->SetCurrentRoundScoreText(content.players[i].roundScoreText);
        box->SetTotalScoreText(content.players[i].totalScoreText);
        box->SetAvatarPicture(content.players[i].avatar);
        box->SetAvatarOutlineEnabled(false);
    }
    SetText(pageOneRoundNumberLabel,
            KVTLocalization::Get(LocKey::Game::ROUND_NUMBER, content.rounds));
    SetText(pageOneMessage,
            KVTLocalization::Get(LocKey::Game::GAME_RESULTS_PAGE_ONE_MESSAGE, content.targetScore));
    Show(pageOne, false);
    SetupPageTwo();
    Show(pageTwo, true);
    SetHeaderForPage(false);
}

void RummyGameResultsElements::SetHeaderForPage(bool pageOneShown) {
    SetText(headerLabel,
            pageOneShown ? KVTLocalization::Get(LocKey::Game::MID_GAME_ROUND_HEADER, content.rounds)
                         : KVTLocalization::Get(LocKey::Game::GAME_RESULTS_FINAL_RESULTS));
}

void RummyGameResultsElements::ShowPage(bool pageOneShown) {
    Show(pageOne, pageOneShown);
    Show(pageTwo, !pageOneShown);
    // The arrow towards the page shown is spent; the other leads back.
    if (auto* left = leftArrowButton.Get()) left->SetInteractable(!pageOneShown);
    if (auto* right = rightArrowButton.Get()) right->SetInteractable(pageOneShown);
    SetHeaderForPage(pageOneShown);
}

bool RummyGameResultsElements::IsPageOneActive() const {
    const Engine::Object* one = pageOne.Get();
    return one && one->IsActiveSelf();
}

void RummyGameResultsElements::SetNextButtonInteractable(bool interactable) {
    for (const auto* button : {&nextButton, &rematchButton, &backButton})
        if (auto* b = button->Get()) b->SetInteractable(interactable);
}

float RummyGameResultsElements::PresentDuration() const {
    return presentationParams.presentParameters.tweenDuration;
}

void RummyGameResultsElements::After(float seconds, Action action) {
    auto tween = std::make_shared<KVT::UI::KVTGenericTweener>(
        seconds, [handle = Engine::Handle<RummyGameResultsElements>(this), action] {
            // The layout may be gone when a delay outlives the screen.
            if (handle.Get() && action) action();
        });
    timers.push_back(tween);
    tween->Start();
}

void RummyGameResultsElements::StopAllAnimations(bool isDismissing) {
    if (!isDismissing) SetNextButtonInteractable(true);
    for (auto& t : timers)
        if (t && !t->tweenCompleted()) t->Remove(false, false);
    timers.clear();
}

void RummyGameResultsElements::OnAnimationsFinished() {
    SetNextButtonInteractable(true);
    if (onAnimationCompleteAction) onAnimationCompleteAction();
}

void RummyGameResultsElements::OnNextButtonPressed() {
    if (alreadyPressedNextButton || !controller) return;
    alreadyPressedNextButton = true;
    RummyGameResultsController* owner = controller;
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "CongratsNewDeal",
                            nullptr);
    if (!displayedInEndGameFlow) {
        // Closing may destroy this layout: nothing of it is used after.
        auto newGame = owner->onNewGame;
        CloseGameResultsScreen();
        if (newGame) newGame();
    } else if (owner->onEndGameFlowFinished) {
        owner->onEndGameFlowFinished();
    }
}

void RummyGameResultsElements::CloseGameResultsScreen() {
    if (controller && controller->onClose) controller->onClose();
}

}  // namespace Rummy::Results
