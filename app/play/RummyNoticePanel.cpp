/*
 * Shows a queue of texts one at a time in a panel loaded from a document. The front of `notices_`
 * is the text on screen and an empty vector means hidden, so Show and Update change the vector
 * first and then call ShowFirst to bring the panel into line with it. The constructor leaves the
 * content's active state as it finds it.
 */
#include "app/play/RummyNoticePanel.h"

#include <algorithm>
#include <stdexcept>

#include "content/localization/KVTLocalization.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Rummy::App {

RummyNoticePanel::RummyNoticePanel(Engine::World& world, const std::string& document,
                                   Engine::Camera& camera)
    : camera_(camera) {
    Engine::Scene& scene = world.LoadScene(document, Engine::SceneLoadMode::Additive);
    Engine::Object* root = scene.FindRoot("NoticePanel");
    if (root == nullptr) throw std::runtime_error(document + " has no NoticePanel");
    // In front of the table and the results panel, behind the loading screen.
    if (auto* canvas = root->Find<Engine::UI::Canvas>()) {
        canvas->SetWorldCamera(&camera);
        canvas->SetPlaneDistance(0.75f);
    }
    content_ = root->FindChild("Content");
    Engine::Object* message = root->FindChild("Content/Panel/Message");
    Engine::Object* caption = root->FindChild("Content/Panel/OkCaption");
    Engine::Object* ok = root->FindChild("Content/Panel/Ok");
    message_ = message ? message->Find<Engine::UI::Label>() : nullptr;
    button_ = ok ? ok->Find<Engine::UI::RectTransform>() : nullptr;
    auto* captionLabel = caption ? caption->Find<Engine::UI::Label>() : nullptr;
    // The other methods use the three members without a null check, so a document lacking one of
    // them is refused here. The canvas above is optional.
    if (!content_ || !message_ || !button_ || !captionLabel)
        throw std::runtime_error(document + " lacks a part of the notice panel");
    captionLabel->SetText(
        KVT::Content::KVTLocalization::GetTranslatedValue(KVT::Content::LocKey::KVT::OK));
}

// Replaces the queue rather than adding to it: notices not yet dismissed are dropped, and an empty
// list hides the panel.
void RummyNoticePanel::Show(std::vector<std::string> notices) {
    notices_ = std::move(notices);
    ShowFirst();
}

void RummyNoticePanel::ShowFirst() {
    content_->SetActive(!notices_.empty());
    if (!notices_.empty()) message_->SetText(notices_.front());
}

bool RummyNoticePanel::ButtonCentre(float& x, float& y) const {
    // On false, `x` and `y` keep their old values.
    if (notices_.empty()) return false;
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (100, 40) and
    // (180, 80) give (140, 60). The middle is then projected to the screen.
    const auto corners = button_->GetWorldCorners();
    const Engine::Vector2 centre = Engine::UI::RectTransformUtility::WorldToScreenPoint(
        &camera_, (corners[0] + corners[2]) * 0.5f);
    x = centre.x;
    y = centre.y;
    return true;
}

void RummyNoticePanel::Update(const Engine::Input& input) {
    // One release removes at most one notice, so two waiting notices need two clicks. The place of
    // the release is what is tested.
    if (notices_.empty() || !input.GetMouseButtonUp(Engine::MouseButton::Left)) return;
    if (!Engine::UI::RectTransformUtility::RectangleContainsScreenPoint(
            *button_, {input.MouseX(), input.MouseY()}, &camera_))
        return;
    notices_.erase(notices_.begin());
    ShowFirst();
}

}  // namespace Rummy::App
