#pragma once
// The loading screen's suits animation: the four suits under "Suits" (in
// their colours) and under "GreySuits" (grey) pulse one after another. The
// state "Anim_loadingScreen" shows the coloured suits, the state
// "Anim_loadingScreen_greySuits" the grey ones once before the coloured
// ones loop.
#include <memory>

namespace Engine::Anim {
struct AnimatorController;
}

namespace KVT::Assets {

class KVTLoadingAnimation {
public:
    static constexpr const char* DEFAULT_STATE = "Anim_loadingScreen";
    static constexpr const char* GREY_SUITS_STATE = "Anim_loadingScreen_greySuits";
    // The suits' child names, in the order they pulse.
    static constexpr const char* SUITS[4] = {"Spade", "Heart", "Club", "Diamond"};
    static constexpr float LOOP_SECONDS = 1.2f;
    static constexpr float PULSE_SECONDS = 0.3f;
    static constexpr float PULSE_SCALE = 1.25f;

    static std::shared_ptr<const Engine::Anim::AnimatorController> MakeController();
};

}  // namespace KVT::Assets
