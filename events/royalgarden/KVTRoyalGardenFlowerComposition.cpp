/*
 * Dresses a flower pot for a garden status and plays its opening and closing animations.
 * SetComposition comes first: it picks the pot sprite, activates the matching tier, gives it the
 * garden's sprites and remembers it as current. SetOpen and the button press then act on that
 * remembered tier and do nothing when no tier matched. The pot button is locked by SetComposition
 * and unlocked by SetOpen(true) or SetCurrent(true), so those calls have to come after it.
 */
#include "events/royalgarden/KVTRoyalGardenFlowerComposition.h"

#include "engine/anim/AnimationClipField.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "events/royalgarden/KVTRoyalGardenEventDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "ui/controls/buttons/KVTButton.h"

namespace KVT::Events::RoyalGarden {

namespace {

using Tier = KVTRoyalGardenFlowerCompositionTier;
using Composition = KVTRoyalGardenFlowerComposition;

// The sprite of a resource path (".png" added without an extension); none
// for an empty path or one that does not load.
std::optional<Engine::Sprite> LoadSprite(Engine::World& world, const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string file = path;
    // "pots/rose" becomes "pots/rose.png", while "pots/rose.jpg" is used as it stands.
    if (file.find('.') == std::string::npos) file += ".png";
    auto texture = world.GetResources().Load<Engine::Texture>(file);
    if (!texture) return std::nullopt;
    return Engine::Sprite::FromTexture(texture);
}

void SetSprites(Engine::World& world, const std::vector<Engine::Handle<Engine::UI::Image>>& images,
                const std::string& path) {
    // The sprite is loaded once and shared by the whole list. If it does not load, the images keep
    // what they show.
    auto sprite = LoadSprite(world, path);
    if (!sprite) return;
    for (const auto& image : images)
        if (Engine::UI::Image* i = image.Get()) i->SetSprite(sprite);
}

}  // namespace

// [SECTION] one tier of flowers

void Tier::DescribeFields(Engine::FieldTable<Tier>& t) {
    t.Field("tierStatus", &Tier::_tierStatus)
        .Field("bushImage", &Tier::bushImage)
        .Field("smallFlowers", &Tier::smallFlowers)
        .Field("mediumFlowers", &Tier::mediumFlowers)
        .Field("largeFlowers", &Tier::largeFlowers)
        .Field("flowerPotEmptyAnim", &Tier::flowerPotEmptyAnim)
        .Field("flowerPotIdleAnim", &Tier::flowerPotIdleAnim)
        .Field("flowerPotBuildAnim", &Tier::flowerPotBuildAnim);
}

Engine::Anim::ClipAnimationComponent* Tier::AnimationPlayer() const {
    return GetObject().FindInChildren<Engine::Anim::ClipAnimationComponent>(true);
}

void Tier::PlayClip(const char* name, const Clip& clip) {
    Engine::Anim::ClipAnimationComponent* player = AnimationPlayer();
    if (!player) return;
    // A clip is added to the player under its name on first use and found there afterwards.
    // Without a clip, Play still runs by name, for a state the player may already hold.
    if (clip && !player->Player().FindState(name)) player->Player().AddClip(clip, name);
    player->Player().Play(name);
}

void Tier::SetOpen(bool open) {
    // A pending switch to idle must be stopped first, or closing within a second of opening would
    // let the idle clip replace the empty one.
    PopupSupport::StopCountdown(idleTimer);
    // Opening a closed tier plays the build clip and goes idle after 1.0 second. A second
    // SetOpen(true) at 0.4 seconds stops that countdown and goes idle at once.
    if (open && areFlowersOpened) {
        PlayClip(FLOWER_IDLE_ANIM, flowerPotIdleAnim);
    } else if (open) {
        PlayClip(FLOWER_BUILD_ANIM, flowerPotBuildAnim);
        Engine::Handle<Tier> self(this);
        PopupSupport::StartCountdown(idleTimer, BUILD_TO_IDLE_SECONDS, [self] {
            if (Tier* t = self.Get()) t->PlayClip(FLOWER_IDLE_ANIM, t->flowerPotIdleAnim);
        });
    } else {
        PlayClip(FLOWER_EMPTY_ANIM, flowerPotEmptyAnim);
    }
    // Set last, because the branches above need the state from before this call.
    areFlowersOpened = open;
}

void Tier::SetBushSprite(const std::string& sprite) {
    if (Engine::UI::Image* image = bushImage.Get())
        if (auto s = LoadSprite(GetWorld(), sprite)) image->SetSprite(s);
}

void Tier::SetSmallFlowerSprites(const std::string& sprite) {
    SetSprites(GetWorld(), smallFlowers, sprite);
}

void Tier::SetMediumFlowerSprites(const std::string& sprite) {
    SetSprites(GetWorld(), mediumFlowers, sprite);
}

void Tier::SetLargeFlowerSprites(const std::string& sprite) {
    SetSprites(GetWorld(), largeFlowers, sprite);
}

void Tier::OnDestroyed() {
    PopupSupport::StopCountdown(idleTimer);
}

// [SECTION] the pot

void Composition::DescribeFields(Engine::FieldTable<Composition>& t) {
    t.Field("potImage", &Composition::potImage)
        .Field("flowerPotButton", &Composition::flowerPotButton)
        .Field("activeTierGlow", &Composition::activeTierGlow)
        .Field("compositionTiers", &Composition::compositionTiers);
}

void Composition::SetComposition(KVTRoyalGardenEventGardenStatus status,
                                 const KVTRoyalGardenEventAssets* assets) {
    if (!assets) return;
    if (Engine::UI::Image* pot = potImage.Get()) {
        const auto* m = PopupSupport::Manager();
        const auto sprite =
            m ? LoadSprite(GetWorld(), m->GetFlowerPotSpriteForTier(status)) : std::nullopt;
        // Unlike the flower images, the pot does not keep its old picture: without a sprite it is
        // cleared and disabled.
        pot->SetSprite(sprite);
        pot->SetEnabled(sprite.has_value());
    }
    // Cleared before the search, so a status without a matching tier does not leave the previous
    // tier current.
    currentCompositionTier = nullptr;
    for (const auto& handle : compositionTiers) {
        Tier* tier = handle.Get();
        if (!tier) continue;
        const bool match = tier->tierStatus() == status;
        tier->GetObject().SetActive(match);
        // The loop runs on after a match because the remaining tiers still have to be hidden. If
        // two tiers share the status, both are shown and the later one becomes current.
        if (!match) continue;
        tier->SetBushSprite(assets->bushSprite());
        tier->SetSmallFlowerSprites(assets->smallFlowerSprite());
        tier->SetMediumFlowerSprites(assets->mediumFlowerSprite());
        tier->SetLargeFlowerSprites(assets->largeFlowerSprite());
        currentCompositionTier = tier;
    }
    if (KVT::UI::KVTButton* button = flowerPotButton.Get()) {
        // SetComposition can run repeatedly on the same pot; without this, one press would report
        // the tier several times. It also drops listeners added elsewhere.
        button->onClick.RemoveAllListeners();
        Engine::Handle<Composition> self(this);
        button->onClick.AddListener([self] {
            if (Composition* c = self.Get()) c->OnFlowerPotButtonPressed();
        });
        button->SetInteractable(false);
    }
}

void Composition::OnFlowerPotButtonPressed() {
    const Tier* tier = currentCompositionTier.Get();
    if (!tier || !onFlowerPotButtonPressed) return;
    // Turns the status into a zero-based index: the first garden, status 1, reports 0 and the
    // third reports 2.
    onFlowerPotButtonPressed(static_cast<std::int32_t>(tier->tierStatus()) - 1);
}

void Composition::SetOpen(bool open) {
    Tier* tier = currentCompositionTier.Get();
    if (!tier) return;
    tier->SetOpen(open);
    // Closing does not lock the button again; only SetComposition does that.
    if (open)
        if (KVT::UI::KVTButton* button = flowerPotButton.Get()) button->SetInteractable(true);
}

void Composition::SetCurrent(bool current) {
    if (Engine::Object* glow = activeTierGlow.Get()) glow->SetActive(current);
    // Works without a matching tier too. Losing the current mark hides the glow but leaves the
    // button as it was.
    if (current)
        if (KVT::UI::KVTButton* button = flowerPotButton.Get()) button->SetInteractable(true);
}

}  // namespace KVT::Events::RoyalGarden
