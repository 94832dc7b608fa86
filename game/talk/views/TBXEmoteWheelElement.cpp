/*
 * Lays the emote buttons out on an arc and the text buttons around it, and changes pages at once
 * or with animation. The menu model decides what a page holds; this element maps it onto a fixed
 * pool of buttons made in Init. For each pool button, positions_ holds its place on the arc, or -1
 * when it has none, and leaving_ tells that it is still sliding out. An animated change first
 * hides the old buttons, then after a delay gives the new page buttons that are neither placed nor
 * leaving. Timed steps run as tweens kept in activeTweens_, so they can be stopped together.
 */
#include "game/talk/views/TBXEmoteWheelElement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/talk/views/TBXEmoteMenuButton.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "game/talk/views/TBXTalkViewStyle.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteConfigurationReader.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Emotes {

using Engine::Vector2;
using KVT::UI::KVTGenericTweener;

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

TBXEmoteWheelElement::TweenEasing Easing(const std::string& name,
                                         TBXEmoteWheelElement::TweenEasing fallback) {
    const int index = TBXEmoteConfigurationReader::EasingIndex(name);
    // The reader's index is cast directly, so the order of TweenEasing must match the reader's
    // numbering. A negative index means an unknown name.
    return index < 0 ? fallback : static_cast<TBXEmoteWheelElement::TweenEasing>(index);
}

}  // namespace

// Call once, with the templates already set: a second call would append another set of buttons.
// The configuration and the sprites are kept as pointers and must outlive the element. Lengths in
// the style are multiplied by the unit.
void TBXEmoteWheelElement::Init(const TBXEmoteConfiguration& configuration,
                                const TBXTalkViewStyle& style, float unit, TBXEmoteSprites& sprites,
                                Tapped onTap) {
    configuration_ = &configuration;
    sprites_ = &sprites;
    onTap_ = std::move(onTap);
    radius_ = style.wheelRadius * unit;
    buttonColour_ = style.buttonColour;
    pageButtonColour_ = style.pageButtonColour;
    // The arc is kept as its middle and its width: a start of 30 and an end of 150 degrees give 90
    // and 120.
    arcCenterInDegrees = (style.wheelStartAngle + style.wheelEndAngle) * 0.5f;
    arcSpanInDegrees = style.wheelEndAngle - style.wheelStartAngle;
    textDistance_ = style.textButtonDistance * unit;
    hideEasing_ = Easing(configuration.hideTweenEasing, TweenEasing::BackIn);
    revealEasing_ = Easing(configuration.revealTweenEasing, TweenEasing::BackOut);
    // Handed over before the menu is initialised, so the fallback pages are there when it reads
    // the configuration.
    menu.backupObsoleteEmotePageConfigs = backupObsoleteEmotePageConfigs;
    menu.Init(configuration);
    // One index serves the model's buttons, emoteButtons, positions_ and leaving_ alike, so all
    // four must keep this length.
    const std::size_t pool = menu.buttons().size();
    for (std::size_t i = 0; i < pool; ++i)
        emoteButtons.emplace_back(
            &MakeButton(false, "EmoteButton " + std::to_string(i), style, unit));
    positions_.assign(pool, -1.0f);
    leaving_.assign(pool, false);
    for (std::size_t i = 0; i < menu.textButtons().size(); ++i)
        textEmoteButtons.emplace_back(
            &MakeButton(true, "TextEmoteButton " + std::to_string(i), style, unit));
}

void TBXEmoteWheelElement::DescribeFields(Engine::FieldTable<TBXEmoteWheelElement>& t) {
    // These names are the keys a template uses for the members, so renaming one here cuts it off
    // from templates that set it.
    t.Field("layoutType", &TBXEmoteWheelElement::layoutType)
        .Field("emoteButtonParent", &TBXEmoteWheelElement::emoteButtonParent)
        .Field("textEmoteButtonParent", &TBXEmoteWheelElement::textEmoteButtonParent)
        .Field("emoteButtonTemplate", &TBXEmoteWheelElement::emoteButtonTemplate)
        .Field("textEmoteButtonTemplate", &TBXEmoteWheelElement::textEmoteButtonTemplate)
        .Field("closeEmoteMenuButton", &TBXEmoteWheelElement::closeEmoteMenuButton)
        .Field("menuNextPageImage", &TBXEmoteWheelElement::menuNextPageImage)
        .Field("backupObsoleteEmotePageConfigs",
               &TBXEmoteWheelElement::backupObsoleteEmotePageConfigs);
}

// The template's fallback pages, written as the configuration writes its
// pages; their text buttons are not checked against the banter lines here.
void ReadValue(const nlohmann::json& j, std::vector<TBXEmoteButtonPage>& out,
               Engine::FieldReadContext& c) {
    // A text that is not empty is the reader's error, and it is passed on as this field's failure.
    if (std::string e = TBXEmoteConfigurationReader::ReadPages(j, "", nullptr, out); !e.empty())
        c.Fail(e);
}

void TBXEmoteTextBanterClips::DescribeFields(Engine::FieldTable<TBXEmoteTextBanterClips>& t) {
    t.Field("hideTextEmoteButton", &TBXEmoteTextBanterClips::hideTextEmoteButton)
        .Field("showTextEmoteButton", &TBXEmoteTextBanterClips::showTextEmoteButton);
}

// Makes a short-lived object from the template just to read the two clips off it. When the
// template, the object or the component is missing it returns false and leaves the banter
// configuration as it was.
bool TBXEmoteTextBanterClips::LoadInto(Engine::World& world,
                                       TBXEmoteTextBanterConfiguration& banter) {
    // The template names the talk views' own types: they are registered
    // before it is read, whoever set the world up.
    RegisterTalkViewTypes(world);
    auto found = world.GetResources().Load<Engine::ObjectTemplate>(TEMPLATE_PATH);
    if (!found) return false;
    Engine::Object* holder = world.Instantiate(*found);
    if (holder == nullptr) return false;
    const auto* clips = holder->Find<TBXEmoteTextBanterClips>();
    if (clips) {
        // Copied before the holder is destroyed, since the component they are read from belongs to
        // it.
        banter.hideTextEmoteButton = clips->hideTextEmoteButton;
        banter.showTextEmoteButton = clips->showTextEmoteButton;
    }
    world.Destroy(*holder);
    // The component may be gone by now; its pointer is only compared, not followed.
    return clips != nullptr;
}

// The matching template must be set, as it is followed unchecked. Without a parent in the template
// the button goes under this element's own object.
TBXEmoteMenuButton& TBXEmoteWheelElement::MakeButton(bool text, const std::string& name,
                                                     const TBXTalkViewStyle& style, float unit) {
    const float size = style.buttonSize * unit;
    const Vector2 extent = text ? style.textButtonSize * unit : Vector2{size, size};
    const Engine::Color colour = text ? style.textButtonColour : style.buttonColour;
    const Engine::Color labelColour = text ? style.textButtonTextColour : style.textColour;
    // An emote button's label is sized from the button: one 80 units wide gets a font size of 40.
    const float fontSize = text ? style.fontSize * unit : size * 0.5f;
    // A copy of the template's button under its parent (the menu checked
    // the template's parts before it made the element).
    const auto& from = *(text ? textEmoteButtonTemplate : emoteButtonTemplate).Get();
    Engine::Object* parent = (text ? textEmoteButtonParent : emoteButtonParent).Get();
    return *TBXEmoteMenuButton::CreateFromTemplate(from.GetObject(), parent ? *parent : GetObject(),
                                                   name, extent, colour, labelColour, fontSize);
}

// Gives four corners for each button that is really visible, one under a hidden parent not
// counting. With no button shown the list is empty, which callers have to expect.
std::vector<Engine::Vector3> TBXEmoteWheelElement::GetRepresentativeUIWorldPoints() const {
    std::vector<Engine::Vector3> points;
    auto add = [&points](const std::vector<Engine::Handle<TBXEmoteMenuButton>>& buttons) {
        for (const auto& h : buttons) {
            const auto* b = h.Get();
            if (b == nullptr || !b->GetObject().IsActiveInHierarchy()) continue;
            if (const auto* rect = Engine::UI::RectTransform::Of(b->GetObject())) {
                const auto corners = rect->GetWorldCorners();
                points.insert(points.end(), corners.begin(), corners.end());
            }
        }
    };
    add(emoteButtons);
    add(textEmoteButtons);
    return points;
}

std::vector<Vector2> TBXEmoteWheelElement::GetWorldPoints(
    const std::vector<float>& positions) const {
    std::vector<Vector2> points;
    points.reserve(positions.size());
    for (const float t : positions) points.push_back(GetWorldPositionFromInterpolatePosition(t));
    return points;
}

// Turns a place on the arc into a point around the centre, with 0 at the start angle and 1 at the
// end. For an arc from 30 to 150 degrees, 0.25 lies at 90 - 60 + 30 = 60 degrees. Values outside 0
// to 1 continue the circle past the ends, so buttons can come from or go to a place off the arc.
Vector2 TBXEmoteWheelElement::GetWorldPositionFromInterpolatePosition(float t) const {
    const float angle =
        (arcCenterInDegrees - arcSpanInDegrees * 0.5f + arcSpanInDegrees * t) * kDegrees;
    return {std::cos(angle) * radius_, std::sin(angle) * radius_};
}

Vector2 TBXEmoteWheelElement::GetWorldPositionOffsetForTextEmoteButtonAtIndex(int index) const {
    // The UI manager sets this source on menus it makes; the style's distance is used only without
    // it.
    return textOffsetSource ? textOffsetSource(index) : StyleTextOffset(index);
}

Vector2 TBXEmoteWheelElement::StyleTextOffset(int index) const {
    // From index 4 on the angle grows by 22.5 degrees a button: 4 stands at 22.5, 5 at 45 and 11
    // at 180.
    static constexpr float kAngles[] = {0.0f, 30.0f, 150.0f, 180.0f};
    // Further buttons (the shipped pages have four) stand evenly above.
    const float degrees =
        index >= 0 && index < 4 ? kAngles[index] : 180.0f * static_cast<float>(index - 3) / 8.0f;
    const float a = degrees * kDegrees;
    return {std::cos(a) * textDistance_, std::sin(a) * textDistance_};
}

// Pool buttons are reused across pages, so one that last turned the page may now hold an emote.
// Picture, text and colour are therefore all worked out afresh, except that text buttons keep the
// colour they were made with.
void TBXEmoteWheelElement::ConfigureButton(TBXEmoteMenuButton& button,
                                           const TBXEmoteButtonConfig& config) const {
    std::optional<Engine::Sprite> picture;
    std::string text;
    if (config.isNextPageButton) {
        picture = menuNextPageImage;
        if (!picture) text = ">";
    } else {
        // An emote may have a picture, a text, both or neither; each lookup leaves its value empty
        // when it finds nothing.
        if (sprites_) picture = sprites_->GetEmoteSprite(config.id);
        if (configuration_) configuration_->TryGetTextForUserBanterOption(config.id, text);
    }
    button.ConfigureEmoteButton(config, picture, text, onTap_);
    // The page button stands out from the pictures.
    const bool textButton = std::any_of(textEmoteButtons.begin(), textEmoteButtons.end(),
                                        [&](const auto& h) { return h.Get() == &button; });
    // A drawn page button shows its own colours.
    if (auto* i = button.image.Get(); i && !textButton)
        i->SetColor(!config.isNextPageButton ? buttonColour_
                    : menuNextPageImage      ? Engine::Color::White()
                                             : pageButtonColour_);
}

// Returns false for a page that does not exist or cannot be laid out. For an animated change true
// means that it has begun, not that the page is already in place.
bool TBXEmoteWheelElement::DisplayPage(int page, bool animate, bool banterViewable) {
    const auto& pages = menu.loadedEmotePages();
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size()) return false;
    if (!animate) return DisplayPageImmediate(page, banterViewable);
    const auto& p = pages[static_cast<std::size_t>(page)];
    // Checked before anything moves, so a page whose buttons and positions do not match leaves the
    // present one standing.
    if (menu.GetEmoteButtonPositions(p).size() != p.buttonConfigs.size()) return false;
    // The page counts as shown from here on, while its buttons are still to come.
    menu.lastPageShown = page;
    // Hiding has to come first: it marks the old buttons as leaving, which keeps the reveal from
    // taking them while they move.
    AnimateHidingEmoteButtons();
    // The delay counts from the start of the hiding, so a short one lets the new buttons come in
    // while the old ones are still on their way out.
    auto reveal = std::make_shared<KVTGenericTweener>(
        configuration_->startRevealTweenDelayAfterHideTween, [this, page, banterViewable] {
            AnimateShowingEmoteButtons(page);
            TryAnimateChangingTextEmoteButtons(page, banterViewable);
        });
    StartTween(reveal);
    return true;
}

// The model is changed first and then copied onto the buttons. If it refuses the page, no button
// is touched.
bool TBXEmoteWheelElement::DisplayPageImmediate(int page, bool banterViewable) {
    if (!menu.DisplayPageImmediate(page, banterViewable)) return false;
    for (std::size_t i = 0; i < emoteButtons.size(); ++i) {
        auto* b = emoteButtons[i].Get();
        if (b == nullptr) continue;
        const auto& model = menu.buttons()[i];
        // Kept up to date here too, because the next animated change finds the buttons it must
        // hide from these positions.
        positions_[i] = model.enabled ? model.position : -1.0f;
        // Set anew for each button, so one caught on its way out is available to later pages.
        leaving_[i] = false;
        if (!model.enabled) {
            b->DisableButton();
            continue;
        }
        ConfigureButton(*b, model.config);
        b->EnableButton(GetWorldPositionFromInterpolatePosition(model.position));
    }
    for (std::size_t i = 0; i < textEmoteButtons.size(); ++i) {
        auto* b = textEmoteButtons[i].Get();
        if (b == nullptr) continue;
        const auto& model = menu.textButtons()[i];
        if (!model.enabled) {
            b->DisableButton();
            continue;
        }
        ConfigureButton(*b, model.config);
        b->EnableButton(GetWorldPositionOffsetForTextEmoteButtonAtIndex(static_cast<int>(i)));
    }
    return true;
}

// Returns up to n pool indexes, lowest first. Fewer come back when the pool runs short, and the
// caller has to check for that.
std::vector<std::size_t> TBXEmoteWheelElement::FreeButtons(std::size_t n) {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < positions_.size() && free.size() < n; ++i)
        if (positions_[i] < 0.0f && !leaving_[i]) free.push_back(i);
    return free;
}

// Slides the shown buttons along the arc to the end position at one common speed and fades them
// out. The positions are expected to lie before the end.
void TBXEmoteWheelElement::AnimateHidingEmoteButtons() {
    const float end = configuration_->endInterpolatePosition;
    const float each = configuration_->emoteButtonHideTweenDuration;
    const float total = configuration_->hideTweenTotalDuration;
    std::vector<std::size_t> hiding;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        auto* b = emoteButtons[i].Get();
        // Free buttons stand at -1 and drop out here, as do buttons that are switched off.
        if (b && positions_[i] >= 0.0f && positions_[i] <= 1.0f && b->GetObject().IsActiveSelf())
            hiding.push_back(i);
    }
    if (hiding.empty()) return;
    std::sort(hiding.begin(), hiding.end(),
              [&](std::size_t a, std::size_t b) { return positions_[a] < positions_[b]; });
    // The lowest position is the farthest from the end, so its button sets the speed and takes the
    // whole duration. With the end at 1, a total of 0.4 and buttons at 0.2 and 0.6, the moves last
    // 0.4 and 0.2.
    const float first = positions_[hiding.front()];
    for (std::size_t i : hiding) {
        TBXEmoteMenuButton& b = *emoteButtons[i].Get();
        const float p = positions_[i];
        // Nearer buttons reach the end sooner; each fades over its last part.
        const float d = end - first > 0 ? total * std::fabs(end - p) / (end - first) : 0.0f;
        // The place is given up at once but the button is not free yet; the end of its move clears
        // this flag.
        leaving_[i] = true;
        positions_[i] = -1.0f;
        b.AnimateMove(GetWorldPositionFromInterpolatePosition(p),
                      GetWorldPositionFromInterpolatePosition(end), d, 0.0f, hideEasing_,
                      [this, i] { leaving_[i] = false; });
        // The fade ends together with the move: a move of 0.4 with a fade of 0.1 starts fading at
        // 0.3. A move shorter than the fade starts fading at once.
        b.AnimateDisablingButton(each, std::max(0.0f, d - each), TweenEasing::Linear, {});
    }
    StartTween(std::make_shared<KVTGenericTweener>(total, [this, hiding] {
        // A button that a reveal has taken again in the meantime has a position of 0 or more, and
        // its flag is left to that reveal.
        for (std::size_t i : hiding)
            if (auto* b = emoteButtons[i].Get(); b && !leaving_[i] && positions_[i] < 0)
                b->isAnimating = false;
    }));
}

// Brings the page's buttons in from the start position. The page number must be valid; DisplayPage
// has checked it before the delay.
void TBXEmoteWheelElement::AnimateShowingEmoteButtons(int page) {
    const auto& p = menu.loadedEmotePages()[static_cast<std::size_t>(page)];
    const std::vector<float> positions = menu.GetEmoteButtonPositions(p);
    const float start = configuration_->startInterpolatePosition;
    const float each = configuration_->emoteButtonRevealTweenDuration;
    const float total = configuration_->revealTweenTotalDuration;
    std::vector<std::size_t> taken = FreeButtons(p.buttonConfigs.size());
    // All or nothing: if the pool cannot supply every button, none is shown. A reveal that
    // overlaps the hiding therefore needs a pool large enough for both pages.
    if (taken.empty() || taken.size() != positions.size()) return;
    // The last position is taken as the farthest, so the page's positions are expected to rise.
    const float last = positions.back();
    for (std::size_t k = 0; k < taken.size(); ++k) {
        const std::size_t i = taken[k];
        TBXEmoteMenuButton& b = *emoteButtons[i].Get();
        const float q = positions[k];
        // The same speed for all: the farthest leaves first, all arrive at `total`.
        const float d = last - start != 0
                            ? std::max(0.0f, total * std::fabs(q - start) / (last - start))
                            : 0.0f;
        // Holds the target from now on, not the button's present place, which also marks the
        // button as taken. With a start of 0, a last position of 0.8 and a total of 0.4, the
        // button for 0.2 moves for 0.1 after waiting 0.3.
        positions_[i] = q;
        // Ends what is left of the button's earlier use before the new picture goes on it.
        b.CancelAnimations();
        ConfigureButton(b, p.buttonConfigs[k]);
        // Fading in and moving share the same wait, so a waiting button does not appear early at
        // the start position.
        b.AnimateEnablingButton(GetWorldPositionFromInterpolatePosition(start), each, total - d,
                                TweenEasing::Linear, {});
        b.AnimateMove(GetWorldPositionFromInterpolatePosition(start),
                      GetWorldPositionFromInterpolatePosition(q), d, total - d, revealEasing_, {});
    }
    // All moves end at the total, so one tween can clear the flags of the whole page.
    StartTween(std::make_shared<KVTGenericTweener>(total, [this, taken] {
        for (std::size_t i : taken)
            if (auto* b = emoteButtons[i].Get()) b->isAnimating = false;
    }));
}

TBXEmoteWheelElement::Clip TBXEmoteWheelElement::HideTextEmoteButton() const {
    const auto* banter = configuration_ ? configuration_->GetBanterConfiguration() : nullptr;
    return banter ? banter->hideTextEmoteButton : nullptr;
}

TBXEmoteWheelElement::Clip TBXEmoteWheelElement::ShowTextEmoteButton() const {
    const auto* banter = configuration_ ? configuration_->GetBanterConfiguration() : nullptr;
    return banter ? banter->showTextEmoteButton : nullptr;
}

// The clips are used for all text buttons or for none: one button without an animator sends the
// whole page to the plain fade. A button that no longer exists does not count against it.
bool TBXEmoteWheelElement::TextButtonsHaveClips() const {
    if (!HideTextEmoteButton() || !ShowTextEmoteButton()) return false;
    return std::all_of(textEmoteButtons.begin(), textEmoteButtons.end(), [](const auto& h) {
        const auto* b = h.Get();
        return b == nullptr || b->HasAnimator();
    });
}

void TBXEmoteWheelElement::AnimateChangingTextEmoteButtonsWithClips(int page) {
    const auto& p = menu.loadedEmotePages()[static_cast<std::size_t>(page)];
    // Asked once for the whole group and before anything is cancelled, so every button takes the
    // same path: hide then show, or show only.
    const bool wasVisible =
        std::any_of(textEmoteButtons.begin(), textEmoteButtons.end(), [](const auto& h) {
            const auto* b = h.Get();
            return b && b->GetObject().IsActiveSelf() && b->IsCurrentlyVisible();
        });
    for (auto& h : textEmoteButtons)
        if (auto* b = h.Get()) b->CancelAnimations();
    // Only the buttons that take a line are marked: a button left without
    // one would otherwise never take a tap again.
    const int c = static_cast<int>(std::min(p.textButtonConfigs.size(), textEmoteButtons.size()));
    for (int i = 0; i < c; ++i) {
        auto* b = textEmoteButtons[static_cast<std::size_t>(i)].Get();
        if (b == nullptr) continue;
        b->isAnimating = true;
        // The first text button waits longest, the last not at all.
        float delay = menu.TextButtonDelay(i, c);
        // Copied rather than referred to, because the callback below needs it after this method
        // has returned.
        const auto config = p.textButtonConfigs[static_cast<std::size_t>(i)];
        const Vector2 at = GetWorldPositionOffsetForTextEmoteButtonAtIndex(i);
        auto placeInvisible = [this, b, config, at] {
            ConfigureButton(*b, config);
            b->EnableButtonWhileInvisible(at);
            b->GetObject().SetActive(true);
        };
        // The clip can outlast the button, so its end looks the button up again and does nothing
        // if it is gone.
        Engine::Handle<TBXEmoteMenuButton> self(b);
        auto show = [self, clip = ShowTextEmoteButton()](float wait) {
            if (auto* button = self.Get())
                button->PlayAnimationClip(clip, wait, [self] {
                    if (auto* done = self.Get()) done->isAnimating = false;
                });
        };
        // For a button with an old line the wait comes before the hide clip, and the show clip
        // follows without a further one.
        if (wasVisible) {
            // The old line plays its hide clip; the new one is put in place
            // unseen when that ends, then plays its show clip.
            b->PlayAnimationClip(HideTextEmoteButton(), delay, [placeInvisible, show] {
                placeInvisible();
                show(0.0f);
            });
            continue;
        }
        // With nothing to hide, the line is put in place at once and only its show clip waits.
        placeInvisible();
        show(delay);
    }
}

void TBXEmoteWheelElement::TryAnimateChangingTextEmoteButtons(int page, bool banterViewable) {
    // Without viewable banter the text buttons are left exactly as they are.
    if (!banterViewable) return;
    if (TextButtonsHaveClips()) {
        AnimateChangingTextEmoteButtonsWithClips(page);
        return;
    }
    const auto& p = menu.loadedEmotePages()[static_cast<std::size_t>(page)];
    const int c = static_cast<int>(std::min(p.textButtonConfigs.size(), textEmoteButtons.size()));
    // A page without lines leaves the text buttons alone too.
    if (c < 1) return;
    const float clip = configuration_->emoteButtonRevealTweenDuration;
    for (int i = 0; i < c; ++i) {
        auto* b = textEmoteButtons[static_cast<std::size_t>(i)].Get();
        if (b == nullptr) continue;
        // Decided for each button by itself, unlike in the clip version, and before the cancelling
        // below can change what it sees.
        const bool wasVisible = b->IsCurrentlyVisible() && b->GetObject().IsActiveSelf();
        b->CancelAnimations();
        float delay = menu.TextButtonDelay(i, c);
        const auto config = p.textButtonConfigs[static_cast<std::size_t>(i)];
        const Vector2 at = GetWorldPositionOffsetForTextEmoteButtonAtIndex(i);
        if (wasVisible) {
            b->AnimateDisablingButton(clip, delay, TweenEasing::Linear, {});
            // With a delay of 0.1 and a fade of 0.2, the old line fades from 0.1 to 0.3 and the
            // new one starts at 0.3.
            delay += clip;
        }
        // The new line comes in once the old one has gone.
        StartTween(std::make_shared<KVTGenericTweener>(delay, [this, b, config, at, clip] {
            // Clears the fade-out before the button is switched on again, so the two do not work
            // against each other.
            b->CancelAnimations();
            ConfigureButton(*b, config);
            b->AnimateEnablingButton(at, clip, 0.0f, TweenEasing::Linear,
                                     [b] { b->isAnimating = false; });
        }));
    }
}

void TBXEmoteWheelElement::StartTween(KVT::UI::KVTTweenerPtr tween) {
    // Finished tweens are dropped here, which keeps the list from growing with each page change.
    std::erase_if(activeTweens_, [](const auto& t) { return t->tweenCompleted(); });
    // Listed before it starts, so a cancel can reach it from its first moment.
    activeTweens_.push_back(tween);
    tween->Start();
}

// Stops everything in progress and, when a page is given, puts that page in its final state.
// Without one the buttons are not laid out again.
void TBXEmoteWheelElement::CancelAllAnimations(std::optional<int> page, bool banterViewable) {
    std::vector<KVT::UI::KVTTweenerPtr> tweens;
    // The list is emptied before the tweens are removed, so a tween started or dropped during the
    // removal cannot disturb the loop.
    tweens.swap(activeTweens_);
    // These go before the buttons' own animations, so that a waiting reveal cannot start on
    // buttons that have just been stopped.
    for (const auto& t : tweens) t->Remove(false, false);
    for (auto& list : {&emoteButtons, &textEmoteButtons})
        for (auto& h : *list)
            if (auto* b = h.Get()) b->CancelAnimations();
    // A flag left standing after its move was stopped would keep the button out of FreeButtons.
    std::fill(leaving_.begin(), leaving_.end(), false);
    if (page) DisplayPageImmediate(*page, banterViewable);
}

// Goes by the buttons' flags and not by activeTweens_, so a reveal that is only waiting for its
// delay does not count by itself.
bool TBXEmoteWheelElement::IsAnimating() const {
    for (const auto& list : {&emoteButtons, &textEmoteButtons})
        for (const auto& h : *list)
            if (const auto* b = h.Get(); b && b->isAnimating) return true;
    return false;
}

void TBXEmoteWheelElement::OnDestroyed() {
    // The tweens' callbacks hold this element's address, so none may run after it is gone.
    for (const auto& t : activeTweens_) t->Remove(false, false);
    activeTweens_.clear();
}

}  // namespace TBX::Emotes
