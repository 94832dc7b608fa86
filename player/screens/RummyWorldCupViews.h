#pragma once
// The world-cup game's two full-screen moments: the versus intro of the two
// flags before a tournament game (intro, idle, outro; the skip button jumps
// to the idle state) and the victory animation after a won tournament. One
// template per layout; the game's flow creates, shows and destroys them.
//
// Avatar view data fields: "avatarIcon" (Image id). Versus data fields:
// "layoutType", "appUserLabel", "opponentLabel" (Label ids), "appUserAvatar",
// "opponentAvatar" (RummyWorldCupAvatarView ids), "skipButton" (KVTButton
// id, may be absent), "introSeconds", "idleSeconds", "outroSeconds". Victory
// data fields: "layoutType", "introSeconds", "outroSeconds".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"
#include "ui/layout/KVTLayout.h"

namespace Rummy::Avatars {

class RummyWorldCupAvatarView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyWorldCupAvatarView>& t) {
        t.Field("avatarIcon", &RummyWorldCupAvatarView::avatarIcon);
    }
    void Populate(const std::optional<Engine::Sprite>& sprite) {
        if (auto* icon = avatarIcon.Get(); icon && sprite) icon->SetSprite(sprite);
    }
    Engine::Handle<Engine::UI::Image> avatarIcon;
};

// What the versus intro shows of the game: the person's and the opponent's
// pictures and country names.
struct RummyWorldCupVSContent {
    std::optional<Engine::Sprite> appUserSprite, opponentSprite;
    std::string appUserCountry, opponentCountry;
};

class RummyWorldCupVSView : public Engine::Component {
public:
    static constexpr std::string_view ANIM_INTRO = "Intro";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_OUTRO = "Outro";
    static constexpr std::string_view VS_SOUND = "worldCupVs";

    static void DescribeFields(Engine::FieldTable<RummyWorldCupVSView>& t);
    const KVT::UI::KVTLayout& layoutType() const { return _layoutType; }

    void ShowPlayfieldState(std::function<void()> onIdle, std::function<void()> onCompletion);
    // Cuts the intro short: on idle and on completion still run once each.
    void Skip();
    void ClearAllAnimations(bool ignoreCallbacks);
    void PopulateContent() { PopulateAvatars(); }

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<Engine::UI::Label> appUserLabel, opponentLabel;
    Engine::Handle<RummyWorldCupAvatarView> appUserAvatar, opponentAvatar;
    Engine::Handle<KVT::UI::KVTButton> skipButton;
    float introSeconds = 1.2f, idleSeconds = 1.5f, outroSeconds = 0.5f;
    // None without a game to show.
    std::function<std::optional<RummyWorldCupVSContent>()> getContent;
    std::function<void(std::string_view)> playSound;

protected:
    void OnStart() override;

private:
    KVT::Mecanim::KVTMecanimComponent& Animator();
    void PopulateAvatars();
    void SetSkipEnabled(bool enabled);
    // Runs on idle, then plays the outro and runs on completion when it ends.
    void AfterIntro();

    std::function<void()> onIdle, onCompletion;
};

class RummyWorldCupVictoryView : public Engine::Component {
public:
    static constexpr std::string_view ANIM_INTRO = "WorldCup_Victory_Intro";
    static constexpr std::string_view ANIM_OUTRO = "WorldCup_Victory_Outro";

    static void DescribeFields(Engine::FieldTable<RummyWorldCupVictoryView>& t);
    const KVT::UI::KVTLayout& layoutType() const { return _layoutType; }

    // Plays the intro, which moves on to the outro by itself; `onCompletion`
    // runs when the outro ends.
    void Show(std::function<void()> onCompletion);

    KVT::UI::KVTLayout _layoutType;
    float introSeconds = 1.5f, outroSeconds = 0.8f;

private:
    std::function<void()> onCompletion;
};

}  // namespace Rummy::Avatars
