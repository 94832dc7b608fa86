// The banner slot: its height rule, the three states and the internal
// banner's press listeners.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "platform/system/KVTIUrlOpener.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTBannerAd.h"

using KVT::Common::KVTBannerAd;
using KVT::Common::KVTInternalBannerAdDefinition;

namespace {

// The height is the banner's height times dpi / 160, divided by the canvas scale and cut to a
// whole number. A phone banner of 50 at 320 dpi is 100 pixels, which at scale 2 is 50 canvas
// units; at 100 dpi it is 31.25 and becomes 31. A scale of 0 has to give 0, without a division by
// it.
TEST(BannerAd, TheHeightIsTheBannersAtTheScreensDensityInCanvasUnits) {
    struct Case {
        int banner;
        float dpi;
        float scale;
        int expected;
    };
    const Case cases[] = {
        {KVT::Common::KVTAdManager::BANNER_AD_HEIGHT_TABLET, 240, 1.0f, 135},
        {KVT::Common::KVTAdManager::BANNER_AD_HEIGHT_PHONE, 240, 1.0f, 75},
        {KVT::Common::KVTAdManager::BANNER_AD_HEIGHT_PHONE, 320, 2.0f, 50},
        {KVT::Common::KVTAdManager::BANNER_AD_HEIGHT_PHONE, 100, 1.0f, 31},  // 31.25 truncated
        {KVT::Common::KVTAdManager::BANNER_AD_HEIGHT_PHONE, 160, 0.0f, 0},   // no canvas scale yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(KVTBannerAd::GetUIAdjustedHeight(c.banner, c.dpi, c.scale), c.expected)
            << c.banner << " at " << c.dpi << " dpi, scale " << c.scale;
}

// Builds the banner's object tree by hand, with the canvas holding the slot, the slot holding the
// button and the button holding the image. The raw pointers lead to components inside world and
// are valid only as long as it lives. Presses are recorded by definition name and opened links by
// the recording opener.
struct BannerSlot : ::testing::Test {
    BannerSlot() {
        Engine::Object& canvasObject = world.CreateObject("Canvas");
        canvasObject.Add<Engine::UI::RectTransform>();
        canvasObject.Add<Engine::UI::Canvas>();
        Engine::Object& slotObject = world.CreateObject("BannerAd", canvasObject);
        slotObject.Add<Engine::UI::RectTransform>();
        spacer = &slotObject.Add<Engine::UI::LayoutElement>();
        Engine::Object& buttonObject = world.CreateObject("InternalAd", slotObject);
        buttonObject.Add<Engine::UI::RectTransform>();
        button = &buttonObject.Add<Engine::UI::Button>();
        Engine::Object& imageObject = world.CreateObject("Image", buttonObject);
        imageRect = &imageObject.Add<Engine::UI::RectTransform>();
        // The horizontal anchors are moved in from the edges on purpose, so that a test can tell
        // whether Show leaves them alone when it insets the image vertically.
        imageRect->SetAnchorMin({0.1f, 0.0f});
        imageRect->SetAnchorMax({0.9f, 1.0f});
        image = &imageObject.Add<Engine::UI::Image>();
        slot = &slotObject.Add<KVTBannerAd>();
        slot->spacer = spacer;
        slot->internalAdButton = button;
        slot->internalAdImage = image;
        // Records the name carried by the definition, so a test sees which banner a press was
        // counted for and not just that there was one.
        slot->onInternalBannerAdClicked = [this](const KVTInternalBannerAdDefinition& d) {
            pressed.push_back(d.name);
        };
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    }
    // The body runs before the members are destroyed, so the shared instance is cleared while
    // opener still exists.
    ~BannerSlot() override { KVT::Platform::KVTIUrlOpener::SetInstance(nullptr); }
    // Sets only the name and the click link. The attribution link keeps its default, which the
    // press test relies on.
    static std::shared_ptr<KVTInternalBannerAdDefinition> Definition(const char* name,
                                                                     const char* url) {
        auto d = std::make_shared<KVTInternalBannerAdDefinition>();
        d->name = name;
        d->androidClickUrl = url;
        return d;
    }
    // The slot collapses by its vertical scale, so 0 means it takes no visible height and 1 means
    // it is open.
    float ScaleY() const { return slot->GetObject().GetTransform().LocalScale().y; }

    Engine::World world;
    Engine::UI::LayoutElement* spacer = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::RectTransform* imageRect = nullptr;
    Engine::UI::Image* image = nullptr;
    KVTBannerAd* slot = nullptr;
    KVT::Platform::RecordingUrlOpener opener;
    std::vector<std::string> pressed;
};

// Hiding comes first so that the later scale of 1 shows a real change back from 0. In both states
// the internal banner's button is inactive; the difference is that the empty state opens the slot
// and gives the spacer the banner's height as its minimum.
TEST_F(BannerSlot, HiddenItCollapsesAndEmptyItReservesTheRoomWithoutTheInternalBanner) {
    slot->Hide();
    EXPECT_EQ(ScaleY(), 0.0f);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    slot->ShowEmptyBannerSpace();
    EXPECT_EQ(ScaleY(), 1.0f);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    EXPECT_EQ(spacer->MinHeight(), static_cast<float>(slot->GetUIAdjustedHeight()));
}

// Show is called twice, and the second call has to replace the listeners of the first. Listeners
// that piled up would make one press open both links and count both banners.
TEST_F(BannerSlot, AnInternalBannerIsInsetAndItsPressKeepsOneListenerOfEachKind) {
    int extra = 0;
    slot->Show(Definition("first", "https://example.com/first"), [&] { ++extra; });
    slot->Show(Definition("second", "https://example.com/second"));
    EXPECT_TRUE(button->GetObject().IsActiveSelf());
    EXPECT_EQ(ScaleY(), 1.0f);
    // The press and the attribution listener; the first call's extra action is gone.
    EXPECT_EQ(button->onClick.ListenerCount(), 2u);
    // Show has run twice by now, yet the inset is a single step from each edge. It is therefore
    // set from the full height each time and not taken from the current anchors, which would
    // shrink the image at each call.
    EXPECT_FLOAT_EQ(imageRect->AnchorMin().y, KVTBannerAd::IMAGE_SCALE_DOWN_AMOUNT);
    EXPECT_FLOAT_EQ(imageRect->AnchorMax().y, 1.0f - KVTBannerAd::IMAGE_SCALE_DOWN_AMOUNT);
    EXPECT_FLOAT_EQ(imageRect->AnchorMin().x, 0.1f) << "the horizontal anchors stay";
    // An empty attribution link: the click link opens and nothing else is asked.
    button->onClick.Invoke();
    // A single entry with the second name shows that the press reaches only the definition shown
    // last.
    EXPECT_EQ(pressed, std::vector<std::string>{"second"});
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/second"});
    EXPECT_EQ(extra, 0);
    // Without a definition the internal banner hides and the room stays.
    slot->Show(nullptr);
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    EXPECT_EQ(ScaleY(), 1.0f);
}

}  // namespace
