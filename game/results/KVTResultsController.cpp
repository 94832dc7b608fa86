#include "game/results/KVTResultsController.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

void KVTResultsController::DescribeFields(Engine::FieldTable<KVTResultsController>& t) {
    KVTMultiLayoutUI<KVTResultsElements>::DescribeFields(
        t.As<KVTMultiLayoutUI<KVTResultsElements>>());
    t.Field("background", &KVTResultsController::background);
}

void KVTResultsController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI<KVTResultsElements>::Init(currentLayout, supportedLayouts);
    for (KVTResultsElements* element : instancedLayouts)
        element->Init(
            [this] {
                if (delOnButtonOnePressed) delOnButtonOnePressed();
            },
            [this] {
                if (delOnButtonTwoPressed) delOnButtonTwoPressed();
            });
    if (auto* image = background.Get()) backgroundColor = image->GetColor();
}

void KVTResultsController::FadeBackground(Engine::Color from, Engine::Color to) {
    if (backgroundTweener_ && !backgroundTweener_->tweenCompleted())
        backgroundTweener_->Remove(false, false);
    Engine::Handle<Engine::UI::Image> image = background;
    if (!image.Get()) return;
    image->SetColor(from);
    backgroundTweener_ = std::make_shared<KVTGenericTweener>(
        [image, from, to](float f, bool) {
            if (auto* i = image.Get())
                i->SetColor({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
                             from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f});
        },
        CONGRATULATIONS_ANIMATION_DURATION, 0.0f, KVTTweenerBase::TweenEasing::IOSEaseOut);
    backgroundTweener_->Start();
}

void KVTResultsController::ForEachContent(
    void (KVTResultsModularContent::*hook)(KVTResultsController&)) {
    for (KVTResultsModularContent* content : modularContents_) (content->*hook)(*this);
}

void KVTResultsController::DoUpdate(Common::KVTTimeVals timeVals) {
    for (KVTResultsModularContent* content : modularContents_) content->DoUpdate(timeVals);
}

void KVTResultsController::ViewWillBeShown() {
    Engine::Color clear = backgroundColor;
    clear.a = 0.0f;
    FadeBackground(clear, backgroundColor);
}

void KVTResultsController::ViewWasShown() {
    backgroundTweener_.reset();
    ForEachLayout([](KVTResultsElements& e) { e.StartRecordStars(); });
    ForEachContent(&KVTResultsModularContent::ContainerWasShown);
}

void KVTResultsController::ViewWillBeDismissed() {
    Engine::Color clear = backgroundColor;
    clear.a = 0.0f;
    const Engine::UI::Image* image = background.Get();
    FadeBackground(image ? image->GetColor() : backgroundColor, clear);
    ForEachContent(&KVTResultsModularContent::ContainerWillBeDismissed);
}

void KVTResultsController::ViewWasDismissed() {
    backgroundTweener_.reset();
    ForEachLayout([](KVTResultsElements& e) { e.StopRecordStars(); });
    ForEachContent(&KVTResultsModularContent::ContainerWasDismissed);
    Engine::Destroy(GetObject());
}

bool KVTResultsController::HandleBackButtonPressed() {
    if (delOnButtonOnePressed) delOnButtonOnePressed();
    return true;
}

const KVTPresentationParams* KVTResultsController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTResultsController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

void KVTResultsController::SetResultIcon(Common::KVTResultIcons icon) {
    ForEachLayout([icon](KVTResultsElements& e) { e.SetResultIcon(icon); });
}

void KVTResultsController::SetButton(int index, const Common::KVTResultButtonConfig& config) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetButtonText(index, config.item1); });
    (index == 0 ? delOnButtonOnePressed : delOnButtonTwoPressed) = config.item2;
}

void KVTResultsController::SetLeaderboardButton(std::int32_t, Common::LeaderboardImages,
                                                std::function<void()> action) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetLeaderboardButton(action); });
}

void KVTResultsController::SetPuzzlePieceButton(std::function<void()> action) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetPuzzlePieceButton(action); });
}

void KVTResultsController::SetUpForBrainTraining(std::function<void()> action) {
    ForEachLayout([&](KVTResultsElements& e) {
        e.SetResultIcon(Common::KVTResultIcons::BrainTraining);
        e.SetSubHeadersEnabled(true);
        e.SetBrainTrainingButton(action);
    });
}

void KVTResultsController::SetPerformNewRecordAnimations(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.performNewRecordAnimations = on; });
}

void KVTResultsController::SetHeaderText(const std::string& text) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetHeaderText(text); });
}
void KVTResultsController::SetSubHeadersEnabled(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.SetSubHeadersEnabled(on); });
}
void KVTResultsController::SetSubHeaderText(const std::string& text, bool isNewHighScore) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetSubHeaderText(text, isNewHighScore); });
}
void KVTResultsController::SetInfoText(const std::string& text) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetInfoText(text); });
}
void KVTResultsController::SetInfoDescriptionText(const std::string& text) {
    ForEachLayout([&](KVTResultsElements& e) { e.SetInfoDescriptionText(text); });
}
void KVTResultsController::SetPuzzlePieceTimerEnabled(bool on) {
    ForEachLayout([on](KVTResultsElements& e) { e.SetPuzzlePieceTimerEnabled(on); });
}

void KVTResultsController::InsertTableEntries(const KVTResultsData& data) {
    ForEachLayout([&](KVTResultsElements& e) {
        e.InsertTableEntries(data, &e == currentlyDisplayedElement, playSound);
    });
}

void KVTResultsController::AttachCustomContent(ModularContentSection section,
                                               ModularContentPlacement placement,
                                               const std::vector<std::string>& templatePaths,
                                               std::function<void(Engine::Object&)> onInstantiate) {
    Engine::World& world = GetObject().GetWorld();
    for (KVTResultsElements* layout : instancedLayouts) {
        // The first template made for this layout's device, orientation,
        // platform and aspect ratio.
        Engine::Object* made = nullptr;
        for (const std::string& path : templatePaths) {
            auto found = world.GetResources().Load<Engine::ObjectTemplate>(path);
            if (!found) continue;
            Engine::Object* object = world.Instantiate(*found, &layout->GetObject());
            auto* content = object ? object->Find<KVTResultsModularContent>() : nullptr;
            const KVTLayout& type = content ? content->layoutType() : KVTLayout{};
            const KVTLayout& mine = layout->layoutType();
            if (object && KVTLayout::IsMatch(mine.device, type.device) &&
                KVTLayout::IsMatch(mine.orientation, type.orientation) &&
                KVTLayout::IsMatch(mine.platform, type.platform) &&
                KVTLayout::IsMatch(mine.aspectRatio, type.aspectRatio)) {
                made = object;
                break;
            }
            if (object) Engine::Destroy(*object);
        }
        if (!made) {
            Common::KVTLogger::LogError(
                "Could not find eligible prefab for header insertion of results screen.");
            continue;
        }
        if (!layout->InsertContent(section, placement, *made)) {
            Engine::Destroy(*made);
            continue;
        }
        if (auto* content = made->Find<KVTResultsModularContent>()) {
            content->Init(*this);
            if (onInstantiate) onInstantiate(*made);
            modularContents_.push_back(content);
        }
    }
}

}  // namespace KVT::UI
