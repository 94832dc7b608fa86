// The bars' banner slots, from the shipped templates: the toolbar's slot
// shows its empty room and collapses, the header's slot reserves its room,
// and the toolbar's slot shows a banner of the app's own when given one.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/shell/widgets/tests/ShellWidgetsTestSupport.h"

namespace ShellWidgetsTest {
namespace {

using KVT::Common::KVTBannerAd;

// The vertical scale is how these tests tell a collapsed slot, at 0, from one that holds its room,
// at 1.
float ScaleY(const Engine::Object& o) {
    return o.GetTransform().LocalScale().y;
}

// Takes the toolbar's slot through show, hide and show again, then checks that the header's slot
// holds its room without a picture. The host's answers are set before either bar is made, so both
// are built with banners enabled.
TEST(BannerSlots, TheToolbarShowsAndCollapsesItsSlotAndTheHeaderReservesItsRoom) {
    ShellFixture fx;
    fx.widgetsHost.toolbarPlayfieldBannerAdEnabled = [] { return true; };
    fx.widgetsHost.headerPlayfieldBannerAdEnabled = [] { return true; };
    fx.widgetsHost.playfieldBannerAdsAvailable = [] { return true; };
    KVTToolbarController* toolbar = fx.MakeToolbar();
    ASSERT_NE(toolbar, nullptr);
    Engine::Object* slot = toolbar->currentlyDisplayedElement->bannerAd();
    ASSERT_NE(slot, nullptr);
    auto* banner = slot->Find<KVTBannerAd>();
    ASSERT_NE(banner, nullptr) << "the toolbar's slot has no banner component";
    // Both handles have to resolve here, since the checks below dereference the button without
    // testing it again.
    ASSERT_TRUE(banner->internalAdButton && banner->internalAdImage);

    // A null definition means no banner of the app's own: the slot is active at full height while
    // its button stays hidden.
    toolbar->ShowBannerAd(nullptr);
    EXPECT_TRUE(slot->IsActiveSelf());
    EXPECT_FLOAT_EQ(ScaleY(*slot), 1.0f);
    EXPECT_FALSE(banner->internalAdButton->GetObject().IsActiveSelf());
    toolbar->HideBannerAd();
    EXPECT_FLOAT_EQ(ScaleY(*slot), 0.0f) << "a hidden slot collapses";
    // Shown once more to prove that the collapse can be undone and the scale returns from 0 to 1.
    toolbar->ShowBannerAd(nullptr);
    EXPECT_FLOAT_EQ(ScaleY(*slot), 1.0f);

    KVTHeaderController* header = fx.MakeHeader();
    ASSERT_NE(header, nullptr);
    KVTHeaderElements& e = *header->currentlyDisplayedElement;
    Engine::Object* headerSlot = e.bannerAd();
    ASSERT_NE(headerSlot, nullptr);
    auto* headerBanner = headerSlot->Find<KVTBannerAd>();
    ASSERT_NE(headerBanner, nullptr) << "the header's slot has no banner component";
    EXPECT_TRUE(headerBanner->spacer) << "the header's spacer reserves the room";
    header->ShowEmptyBannerSpace();
    EXPECT_TRUE(headerSlot->IsActiveSelf());
    EXPECT_FLOAT_EQ(ScaleY(*headerSlot), 1.0f);
    EXPECT_FALSE(headerBanner->internalAdButton->GetObject().IsActiveSelf());
}

// Fills the toolbar's slot with a definition and then shows it with none, so the button has to go
// on and off again on the same slot.
TEST(BannerSlots, TheToolbarSlotShowsAnInternalBannersPictureUntilShownEmptyAgain) {
    ShellFixture fx;
    fx.widgetsHost.toolbarPlayfieldBannerAdEnabled = [] { return true; };
    fx.widgetsHost.playfieldBannerAdsAvailable = [] { return true; };
    KVTToolbarController* toolbar = fx.MakeToolbar();
    ASSERT_NE(toolbar, nullptr);
    Engine::Object* slot = toolbar->currentlyDisplayedElement->bannerAd();
    ASSERT_NE(slot, nullptr);
    auto* banner = slot->Find<KVTBannerAd>();
    ASSERT_NE(banner, nullptr);
    // Held in a local so that the sprite shown at the end can be matched to this very texture by
    // pointer.
    auto picture = std::make_shared<Engine::Texture>(32, 8);
    auto definition = std::make_shared<KVT::Common::KVTInternalBannerAdDefinition>();
    definition->name = "SolitaireBanner";
    definition->image = Engine::Sprite::FromTexture(picture);
    definition->androidClickUrl = "https://store.example/solitaire";

    // The banner is given through the displayer interface that the controller implements, while
    // the later empty call goes to the controller itself; both have to act on the same slot.
    KVT::UI::KVTIBannerAdDisplayer& displayer = *toolbar;
    displayer.ShowBannerAd(definition);
    EXPECT_FLOAT_EQ(ScaleY(*slot), 1.0f);
    EXPECT_TRUE(banner->internalAdButton->GetObject().IsActiveSelf());
    EXPECT_EQ(banner->internalAdDefinition, definition);
    const auto& shown = banner->internalAdImage->GetSprite();
    // Stops the test on an empty sprite before the next line dereferences it.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetTexture(), picture);
    toolbar->ShowBannerAd(nullptr);
    EXPECT_FALSE(banner->internalAdButton->GetObject().IsActiveSelf()) << "none given: empty room";
}

}  // namespace
}  // namespace ShellWidgetsTest
