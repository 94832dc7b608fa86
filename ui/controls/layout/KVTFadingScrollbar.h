#pragma once
// A scrollbar image that fades in while its scroll area moves and fades out
// once it has been still for a short wait.
//
// Data fields: "targetScrollingArea" (a ScrollRect), "targetImage",
// "colorVisible", "showOnEnable", "hideWaitDuration" (seconds),
// "fadeInSpeed", "fadeOutSpeed" (alpha per second).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace KVT::UI {

class KVTFadingScrollbar : public Engine::Component {
public:
    enum class State : std::int32_t { Showing = 0, Hiding = 1 };

    static void DescribeFields(Engine::FieldTable<KVTFadingScrollbar>& t);

    Engine::Handle<Engine::UI::ScrollRect> targetScrollingArea;
    Engine::Handle<Engine::UI::Image> targetImage;
    Engine::Color colorVisible = Engine::Color::White();
    bool showOnEnable = false;
    float hideWaitDuration = 0.5f;
    float fadeInSpeed = 3.0f;
    float fadeOutSpeed = 1.0f;

    State curState = State::Hiding;
    Engine::Color curColor;
    float timeUntilHide = 0.0f;
    bool hasSubscribed = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void OnScrolled();

    Engine::Handle<Engine::UI::ScrollRect> subscribedTo;
    std::uint32_t listenerId = 0;
};

}  // namespace KVT::UI
