#include "game/table/RummyHUDBuilder.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "content/localization/KVTLocalization.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSpriteAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiServices.h"
#include "engine/ui/UiTypes.h"
#include "foundations/json/KVTJson.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyCardActionButtonView.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyGoOutButtonController.h"
#include "game/table/RummyHUDAvatarView.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHUDPlayerScoreView.h"
#include "game/table/RummyHUDSeatAnimations.h"
#include "game/table/RummyHUDTurnTimerUIController.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/table/RummySortPanelController.h"
#include "game/table/RummyTableTypes.h"
#include "game/table/RummyUndoPanelController.h"
#include "platform/prefs/KVTFileIO.h"
#include "ui/controls/KVTUIControlsTypes.h"
#include "ui/shell/widgets/header/KVTHintsBannerController.h"
#include "ui/shell/widgets/rummy/RummyShellWidgetsTypes.h"

namespace Rummy::Table {

using Engine::Color;
using Engine::Object;
using Engine::Vector2;
using namespace Engine::UI;

namespace {

Object& Element(Object& parent, const std::string& name, Vector2 anchorMin = {0.5f, 0.5f},
                Vector2 anchorMax = {0.5f, 0.5f}, Vector2 size = {}) {
    Object& o = parent.GetWorld().CreateObject(name, parent);
    RectTransform& r = o.Add<RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetSizeDelta(size);
    return o;
}

// Stretched over its parent.
Object& Fill(Object& parent, const std::string& name) {
    return Element(parent, name, {0, 0}, {1, 1});
}

Image& Filled(Object& parent, const std::string& name, Color colour) {
    Image& image = Fill(parent, name).Add<Image>();
    image.SetColor(colour);
    return image;
}

Label& Text(Object& parent, const std::string& name, Color colour) {
    Label& label = Fill(parent, name).Add<Label>();
    label.SetColor(colour);
    label.SetAutoSize(true);
    label.SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Center);
    label.SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
    return label;
}

Button& MakeButton(Object& o, Image& target) {
    Button& b = o.Add<Button>();
    b.SetTargetGraphic(&target);
    return b;
}

// A seat container: the glow with its three states, the background, the
// item parent, and the emote-menu button and indicator (hidden; the HUD
// brings them out on the person's seat).
RummyHUDExpandableContainer* MakeSeatContainer(Object& parent, const RummyHUDStyle& style) {
    Object& root = Element(parent, "Avatar HUD");
    auto& c = root.Add<RummyHUDExpandableContainer>();
    c.rootAlphaLayer = &root.Add<CanvasGroup>();
    // The glow stands a margin outside the seat.
    Object& glow =
        Element(root, RummyHUDSeatAnimations::GLOW_PATH, {-style.glowMargin, -style.glowMargin},
                {1 + style.glowMargin, 1 + style.glowMargin});
    Image& glowImage = glow.Add<Image>();
    glowImage.SetColor(style.seatGlow);
    glow.Add<RummyAnimatedImage>().image = &glowImage;
    glow.SetActive(false);
    c.highlightImage = &glowImage;
    auto& vfx = root.Add<Engine::Anim::ClipAnimationComponent>();
    vfx.playAutomatically = false;
    vfx.Player().AddClip(
        RummyHUDSeatAnimations::MakePulseOff(c.pulseOffAnimation, c.pulseOffSeconds));
    vfx.Player().AddClip(RummyHUDSeatAnimations::MakePulseStart(c.pulseStartAnimation));
    vfx.Player().AddClip(
        RummyHUDSeatAnimations::MakeActivateNoPulse(c.activateHighlightNoPulseAnimation));
    c.highlightVFX = &vfx;
    c.backgroundImage = &Filled(root, "Background", style.seatBackground);
    Object& items = Fill(root, "Items");
    c.objectContainer = RectTransform::Of(items);

    Object& emote = Element(root, "EmoteMenuButton", {0, 0}, {1, 1});
    Image& hit = emote.Add<Image>();
    hit.SetColor(Color(0, 0, 0, 0));
    c.emoteMenuButton = &MakeButton(emote, hit);
    emote.SetActive(false);
    Object& bubble = Element(root, "EmoteBubbleIndicator", {0.5f, 1}, {0.5f, 1}, {16, 16});
    Image& bubbleImage = bubble.Add<Image>();
    // A speech bubble where the picture loads (the emote manager tints it).
    Engine::SpriteSource bubblePicture;
    bubblePicture.texture =
        parent.GetWorld().GetResources().Load<Engine::Texture>("shell/icons/emote_bubble");
    bubbleImage.SetSprite(bubblePicture.Build());
    bubbleImage.SetColor(Color(1, 1, 1, 0.9f));
    bubble.SetActive(false);
    c.emoteMenuBubbleIndicator = &bubbleImage;
    auto& indicatorAnimation = bubble.Add<Engine::Anim::ClipAnimationComponent>();
    indicatorAnimation.playAutomatically = false;
    c.emoteMenuIndicatorAnimation = &indicatorAnimation;
    c.gameStartPulse = RummyHUDSeatAnimations::MakeGameStartPulse();
    c.firstTurnIdleWiggle = RummyHUDSeatAnimations::MakeFirstTurnIdleWiggle();
    root.SetActive(false);
    return &c;
}

// The line over the table before the first round against the month's
// special opponent, shown with its clip and sound by the deal's intro; its
// clip leaves it faded out.
void MakeSpecialOpponentIntroText(Object& hudObject, RummyHUDManager& hud) {
    Object& intro =
        Element(hudObject, "SpecialOpponentMatchIntroText", {0.1f, 0.56f}, {0.9f, 0.68f});
    auto& group = intro.Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.0f);
    intro.Add<RummyAnimatedCanvasGroup>().group = &group;
    Label& line = Text(intro, "Line", Color(1, 1, 1, 1));
    line.SetText(KVT::Content::KVTLocalization::GetTranslatedValue(
        KVT::Content::LocKey::TBX::TBX_NOTI_SO_ANNOUNCEMENT));
    line.SetRaycastTarget(false);
    auto& animation = intro.Add<Engine::Anim::ClipAnimationComponent>();
    animation.playAutomatically = false;
    animation.Player().SetDefaultClip(RummyHUDSeatAnimations::MakeSpecialOpponentIntroText());
    intro.SetActive(false);
    hud.specialOpponentMatchIntroTextGameObject = &intro;
    hud.specialOpponentMatchIntroTextAnimation = &animation;
}

// The avatar item: the picture, the special opponent's outline, the rank, the name and
// the countdown's overlay and label.
RummyHUDAvatarView* MakeAvatarItem(Object& parent, const RummyHUDStyle& style) {
    Object& avatarObject = Element(parent, "Avatar");
    auto& avatar = avatarObject.Add<RummyHUDAvatarView>();
    Object& picture = Element(avatarObject, "Picture", {0.08f, 0.08f}, {0.92f, 0.92f});
    Image& pictureImage = picture.Add<Image>();
    pictureImage.SetColor(style.seatAvatars[0]);
    avatar.avatar = &pictureImage;
    Image& outline = Filled(avatarObject, "SpecialOpponentOutline", Color(1, 0.8f, 0, 0.5f));
    avatar.specialOpponentOutline = &outline;
    // The leagues rank on a dark badge in the picture's top right corner:
    // inside the seat, so neither the header over a top or side seat nor the
    // active seat's frame hides it, and clear of the face and the name under
    // it. The badge shows only with a rank.
    Object& rank = Element(avatarObject, "Rank", {0.71f, 0.72f}, {0.99f, 0.99f});
    rank.Add<Image>().SetColor(Color(0, 0, 0, 0.65f));
    rank.SetActive(false);
    Label& rankLabel = Text(rank, "Text", Color(1, 1, 1, 1));
    rankLabel.SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Center);
    rankLabel.SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
    // A two-digit rank shrinks to one line on the small badge.
    rankLabel.SetWrap(false);
    rankLabel.SetMinFontSize(4);
    avatar.avatarRanking = &rankLabel;
    avatar.avatarRankingBadge = &rank;
    // A leagues participant's name in a strip under the picture, shown only
    // while one is set.
    Object& name = Element(avatarObject, "Name", {-0.3f, -0.34f}, {1.3f, -0.04f});
    Label& nameLabel = name.Add<Label>();
    nameLabel.SetColor(style.scoreText);
    nameLabel.SetAutoSize(true);
    nameLabel.SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Center);
    nameLabel.SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
    name.SetActive(false);
    avatar.avatarName = &nameLabel;
    // The countdown's overlay slides out of the picture, clipped to it.
    Object& overlayFrame = Fill(avatarObject, "TimerFrame");
    overlayFrame.Add<RectMask>();
    Object& overlay = Fill(overlayFrame, "TimerOverlay");
    Image& overlayImage = overlay.Add<Image>();
    overlayImage.SetColor(Color(0, 0, 0, 0.5f));
    avatar.timerOverlayImage = &overlayImage;
    avatar.timerTransform = RectTransform::Of(overlay);
    avatar.SetTimerCompletion(1.0f, 0.0f, RummyHUDTurnTimerPhase::Turn);
    // Online play's waiting overlay (this game never shows it).
    Image& waiting = Filled(avatarObject, "WaitingForPlayer", Color(0, 0, 0, 0.6f));
    avatar.waitingForPlayerOverlayImage = &waiting;
    avatar.onlineOverlayWaitingForPlayer = &waiting.GetObject();
    Label& timer = Text(avatarObject, "TimerText", style.scoreText);
    timer.GetObject().SetActive(false);
    avatar.timerText = &timer;
    avatar.originalTimerTextColor = style.scoreText;
    avatar.lowOnTimeAnimationStarted = false;
    avatar.HideOverlaysOfNewItem();
    return &avatar;
}

RummyHUDPlayerScoreView* MakeScoreItem(Object& parent, const RummyHUDStyle& style) {
    Object& scoreObject = Element(parent, "Score");
    auto& score = scoreObject.Add<RummyHUDPlayerScoreView>();
    score.text = &Text(scoreObject, "Text", style.scoreText);
    score.text->SetText("0");
    return &score;
}

// The four suits drawn as the hint label's inline pictures: red hearts and
// diamonds, black spades and clubs, each shape a union of discs, a diamond
// and triangles in a square of its own. The hint texts name a suit by the
// table's outlined suit label, so the same shapes also stand for the two-
// and four-colour outlined sets (the latter in the four-colour deck's suit
// colours).
std::shared_ptr<Engine::Text::TextSpriteAssets> MakeHintTextSprites() {
    constexpr int kSize = 48;
    auto inDisc = [](float x, float y, float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    // A heart point up (y grows upwards, -1..1); the spade is a heart upside
    // down with a stem.
    auto heart = [&](float x, float y) {
        if (inDisc(x, y, -0.42f, 0.3f, 0.45f) || inDisc(x, y, 0.42f, 0.3f, 0.45f)) return true;
        return y <= 0.38f && y >= -0.9f && std::abs(x) <= (y + 0.9f) * 0.68f;
    };
    auto stem = [](float x, float y) {
        return y <= -0.1f && y >= -0.95f && std::abs(x) <= 0.08f + (-0.1f - y) * 0.35f;
    };
    struct Suit {
        const char* name;
        KVT::Common::KVTCard::Suit suit;
        Engine::Color32 colour;
        std::function<bool(float, float)> inside;
    };
    const Engine::Color32 red(210, 30, 40), black(25, 25, 30);
    const Suit suits[] = {
        {"Spades", KVT::Common::KVTCard::Suit::Spades, black,
         [&](float x, float y) { return heart(x, -y + 0.1f) || stem(x, y); }},
        {"Diamonds", KVT::Common::KVTCard::Suit::Diamonds, red,
         [](float x, float y) { return std::abs(x) / 0.7f + std::abs(y) <= 0.95f; }},
        {"Clubs", KVT::Common::KVTCard::Suit::Clubs, black,
         [&](float x, float y) {
             return inDisc(x, y, 0, 0.42f, 0.36f) || inDisc(x, y, -0.42f, -0.08f, 0.36f) ||
                    inDisc(x, y, 0.42f, -0.08f, 0.36f) || inDisc(x, y, 0, 0.05f, 0.22f) ||
                    stem(x, y);
         }},
        {"Hearts", KVT::Common::KVTCard::Suit::Hearts, red, heart},
    };
    auto picture = [&](const Suit& suit, Engine::Color32 colour) {
        auto texture = std::make_shared<Engine::Texture>(kSize, kSize, suit.name);
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                // Four samples a pixel for a smooth edge.
                int hits = 0;
                for (int s = 0; s < 4; ++s) {
                    const float x = (px + 0.25f + 0.5f * (s % 2)) / kSize * 2 - 1;
                    const float y = 1 - (py + 0.25f + 0.5f * (s / 2)) / kSize * 2;
                    hits += suit.inside(x, y) ? 1 : 0;
                }
                Engine::Color32 c = colour;
                c.a = static_cast<std::uint8_t>(hits * 255 / 4);
                texture->SetPixel(px, py, c);
            }
        return Engine::Sprite(texture, Engine::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, 100.0f, {},
                              suit.name);
    };
    auto assets = std::make_shared<Engine::Text::TextSpriteAssets>();
    for (const Suit& suit : suits) {
        assets->Add(RummyHUDManager::HINT_TEXT_SPRITE_ASSET, picture(suit, suit.colour));
        assets->Add(RummyHUDManager::OUTLINED_SUITS_SPRITE_ASSET, picture(suit, suit.colour));
        Engine::Color32 fourColour = suit.colour;
        Engine::Text::ParseColorText(
            Controller::RummyGameLogic::GetCardSuitFourColorDeckColor(suit.suit), fourColour);
        assets->Add(RummyHUDManager::OUTLINED_FOUR_COLOUR_SUITS_SPRITE_ASSET,
                    picture(suit, fourColour));
    }
    return assets;
}

// A control from its screen template under the parent, its root sized; its
// elements (one per layout) are made by the HUD's Init.
template <typename Controller>
Controller& ControlFromTemplate(Object& parent, const std::string& path, Vector2 size) {
    Engine::World& world = parent.GetWorld();
    const auto control = world.GetResources().Load<Engine::ObjectTemplate>(path);
    Object* object = control ? world.Instantiate(*control, &parent) : nullptr;
    Controller* controller = object ? object->Find<Controller>() : nullptr;
    if (controller == nullptr)
        throw std::runtime_error("the HUD control template \"" + path + "\" cannot be read");
    if (auto* rect = RectTransform::Of(*object)) rect->SetSizeDelta(size);
    return *controller;
}

}  // namespace

Canvas& RummyHUDBuilder::CreateOverlayCanvas(Engine::World& world, Engine::Camera* tableCamera,
                                             int layer) {
    if (tableCamera) tableCamera->SetCullingMask(tableCamera->CullingMask() & ~(1u << layer));
    Object& cameraObject = world.CreateObject("HUDCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10000});
    auto& camera = cameraObject.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(static_cast<float>(world.GetScreen().Height()) / 2);
    camera.SetClearMode(Engine::CameraClear::Nothing);
    camera.SetCullingMask(1u << layer);
    camera.SetDepth(tableCamera ? tableCamera->Depth() + 1 : 1);
    Object& canvasObject = world.CreateObject("HUDCanvas");
    canvasObject.SetLayer(layer);
    canvasObject.Add<RectTransform>();
    Canvas& canvas = canvasObject.Add<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(10);
    return canvas;
}

KVT::UI::KVTLayout RummyHUDBuilder::LayoutForScreen(const Engine::World& world, bool tablet) {
    using L = KVT::UI::KVTLayout;
    const auto& screen = world.GetScreen();
    L layout;
    layout.device = tablet ? L::LayoutDevices::Tablet : L::LayoutDevices::Phone;
    layout.orientation = screen.Width() > screen.Height() ? L::LayoutOrientations::Landscape
                                                          : L::LayoutOrientations::Portrait;
    return layout;
}

RummyHUDManager& RummyHUDBuilder::Create(Canvas& canvas, RummyPlayfield& table,
                                         const RummyHUDStyle& style) {
    // The controls' templates name these component types.
    Engine::UI::RegisterUiTypes(canvas.GetWorld());
    KVT::UI::RegisterUiControlsTypes(canvas.GetWorld());
    RegisterTableTypes(canvas.GetWorld());
    Object& hudObject = Fill(canvas.GetObject(), "HUD");
    auto& hud = hudObject.Add<RummyHUDManager>();
    hud.canvas = &canvas;
    const auto& screen = canvas.GetWorld().GetScreen();
    const float button =
        style.buttonSizeShare * static_cast<float>(std::min(screen.Width(), screen.Height()));

    Object& deckArea = Fill(hudObject, "DeckArea");
    hud.deckCanvasGroup = &deckArea.Add<CanvasGroup>();
    // The meld area: a rectangle only (the felt shows through it), placed
    // over the meld grid when the table is laid out.
    Object& meldArea = Element(hudObject, "MeldTableBackground");
    meldArea.SetActive(false);
    hud.meldTableBackground = &meldArea;

    // The draw counter and the go-out button lie between the card layers:
    // over the resting cards, under a dragged or flying one. Laid out with the
    // HUD, they are drawn by the table's camera in its order of cards.
    Object& between = Fill(hudObject, "BetweenCardsUI");
    between.SetLayer(table.GetObject().Layer());
    auto& betweenCanvas = between.Add<Canvas>();
    betweenCanvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    betweenCanvas.SetWorldCamera(canvas.WorldCamera());
    betweenCanvas.SetSortedIntoCameraView(true);
    betweenCanvas.SetSortingOrder(RummyPlayfieldPositionerBase::BETWEEN_CARDS_UI_ORDER_1);
    hud.betweenCardsUIGroup = &between;

    hud.drawCounter = &ControlFromTemplate<RummyDrawCounterController>(
        between, "table/hud/RummyDrawCounter", {button, button});

    // The seats are made by Init from these templates.
    hud.expandableContainerPrefab = [style](Object& parent) {
        return MakeSeatContainer(parent, style);
    };
    hud.temporaryAvatarItemPrefab = [style](Object& parent) {
        return MakeAvatarItem(parent, style);
    };
    hud.temporaryScoreItemPrefab = [style](Object& parent) { return MakeScoreItem(parent, style); };

    hud.sortPanel = &ControlFromTemplate<RummySortPanelController>(
        hudObject, "table/hud/RummySortPanel", {button, button});
    hud.undoPanel = &ControlFromTemplate<RummyUndoPanelController>(
        hudObject, "table/hud/RummyUndoPanel", {button, button});
    hud.goOutButton = &ControlFromTemplate<RummyGoOutButtonController>(
        between, "table/hud/RummyGoOutButton", {button * 2.5f, button * 0.8f});

    Object& timerRoot = Fill(hudObject, "TurnTimer");
    auto& timer = timerRoot.Add<RummyHUDTurnTimerUIController>();
    Object& timerElementObject =
        Element(timerRoot, "TurnTimerLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {button, button * 0.5f});
    auto& timerElement = timerElementObject.Add<RummyHUDTurnTimerUIElement>();
    timerElement.canvasGroup = &timerElementObject.Add<CanvasGroup>();
    timerElement.timerText = &Text(timerElementObject, "Text", style.scoreText);
    timer.elements.emplace_back(&timerElement);
    hud.turnTimerUIController = &timer;

    // The hints banner, one element per layout from its screen template in
    // the HUD's look; the hint manager writes and fades its label.
    Rummy::UI::RegisterRummyShellWidgetsTypes(canvas.GetWorld());
    auto& hints = ControlFromTemplate<KVT::UI::KVTHintsBannerController>(
        hudObject, "shell/widgets/KVTHintsBanner", {});
    hints.styleElement = [style, button](KVT::UI::KVTHintsBannerElements& element) {
        const Vector2 size{button * 6, button};
        if (auto* rect = RectTransform::Of(element.GetObject())) rect->SetSizeDelta(size);
        if (auto* strip = element.hintBanner.Get()) {
            strip->SetColor(style.seatBackground);
            if (auto* rect = RectTransform::Of(strip->GetObject())) rect->SetSizeDelta(size);
        }
        Label* hintLabel = element.hintLabel.Get();
        if (hintLabel == nullptr) return;
        // The label fills the strip; its margins keep the text off the edges.
        if (auto* rect = RectTransform::Of(hintLabel->GetObject())) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetAnchoredPosition({});
            rect->SetSizeDelta({});
        }
        hintLabel->SetColor(style.scoreText);
        hintLabel->SetAutoSize(true);
        hintLabel->SetHorizontalAlignment(Engine::Text::HorizontalAlignment::Center);
        hintLabel->SetVerticalAlignment(Engine::Text::VerticalAlignment::Middle);
        hintLabel->SetMargins({button * 0.25f, button * 0.06f, button * 0.25f, button * 0.06f});
        hintLabel->SetRichText(true);
        hintLabel->SetSpriteAsset(RummyHUDManager::HINT_TEXT_SPRITE_ASSET);
    };
    hud.hintLabelParent = hints.hintFadeTarget.Get();
    hud.hintTextSpriteAsset = MakeHintTextSprites();
    // Lent to the world's labels unless the app gives pictures of its own.
    if (auto services = Engine::UI::UiServices::Find(canvas.GetWorld());
        services && services->sprites == nullptr)
        services->sprites = hud.hintTextSpriteAsset.get();
    hints.GetObject().SetActive(false);
    hud.hintBanner = &hints;

    Object& versus = Fill(hudObject, "Versus");
    hud.vSRootCanvasGroup = &versus.Add<CanvasGroup>();
    // Only shown, never touched: clicks reach the seats and buttons under it,
    // also while it is faded out.
    hud.vSRootCanvasGroup->SetBlocksRaycasts(false);
    Filled(versus, "Background", style.versusBackground).SetRaycastTarget(false);
    // The letters over the seats (made by Init below), so that the person's
    // avatar passing the middle does not hide them.
    Object& versusText = Fill(hudObject, "VersusText");
    hud.vSTextCanvasGroup = &versusText.Add<CanvasGroup>();
    hud.vSTextCanvasGroup->SetBlocksRaycasts(false);
    Label& versusLabel = Text(versusText, "VS", Color(1, 1, 1, 1));
    versusLabel.SetText("VS");
    versusLabel.SetRaycastTarget(false);
    hud.vSText = &versusLabel;

    MakeSpecialOpponentIntroText(hudObject, hud);

    Object& buttons = Fill(hudObject, "CardActionButtons");
    // The card action buttons' layer; their templates come from the screen
    // directory (UseCardActionButtonTemplates).
    hud.cardButtonsContainer = &buttons;

    hud.SetTable(&table);
    const KVT::UI::KVTLayout current = LayoutForScreen(canvas.GetWorld(), table.IsTablet());
    KVT::UI::KVTLayout device;
    device.device = current.device;
    hud.Init(current, device);
    // The versus letters and the card action buttons over the seats made by
    // Init: a button over the middle of the hand stands where the person's
    // seat is.
    versusText.SetAsLastSibling();
    buttons.SetAsLastSibling();
    // Over everything else, the seats made by Init included: the emote
    // system's bubbles.
    hud.overHudParent = &Fill(hudObject, "OverHUD");
    // Each seat's placeholder picture has its own colour.
    for (int seat = 0; seat < RummyHUDManager::SEAT_COUNT; ++seat)
        if (auto* avatar = hud.GetAvatarHUDForPlayer(seat))
            if (auto* picture = avatar->avatar.Get()) picture->SetColor(style.seatAvatars[seat]);
    hud.HideAll();
    return hud;
}

// --- Style as data --------------------------------------------------------------------

namespace {

using Json = KVT::Common::KVTJsonValue;

bool ReadColor(const Json& v, Color& out) {
    if (!v.is_array() || v.size() != 4) return false;
    for (const Json& c : v)
        if (!c.is_number()) return false;
    out = Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
    return true;
}

}  // namespace

std::optional<RummyHUDStyle> RummyHUDStyle::FromJson(std::string_view text, std::string* error) {
    std::optional<Json> doc = KVT::Common::ParseJsonSafely(text, error);
    if (!doc) return std::nullopt;
    auto fail = [&](const std::string& why) -> std::optional<RummyHUDStyle> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!doc->is_object()) return fail("the HUD style must be a JSON object");
    RummyHUDStyle s;
    const std::pair<const char*, Color*> colours[] = {{"seatBackground", &s.seatBackground},
                                                      {"seatGlow", &s.seatGlow},
                                                      {"scoreText", &s.scoreText},
                                                      {"versusBackground", &s.versusBackground}};
    for (const auto& [key, value] : doc->items()) {
        bool known = key == "comment";
        for (const auto& [name, target] : colours) {
            if (key != name) continue;
            if (!ReadColor(value, *target)) return fail(key + ": expected [r, g, b, a]");
            known = true;
        }
        if (key == "seatAvatars") {
            if (!value.is_array() || value.size() != 4)
                return fail(key + ": expected four colours");
            for (std::size_t i = 0; i < 4; ++i)
                if (!ReadColor(value[i], s.seatAvatars[i]))
                    return fail(key + ": expected four colours");
            known = true;
        }
        if (key == "glowMargin" || key == "buttonSizeShare") {
            if (!value.is_number() || value.get<float>() < 0)
                return fail(key + ": expected a number");
            (key == "glowMargin" ? s.glowMargin : s.buttonSizeShare) = value.get<float>();
            known = true;
        }
        if (!known) return fail("unknown HUD style field: " + key);
    }
    return s;
}

std::optional<RummyHUDStyle> RummyHUDStyle::LoadFile(const std::string& path, std::string* error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return FromJson(text, error);
}

}  // namespace Rummy::Table
