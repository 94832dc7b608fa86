// The scrapbook of a souvenir layout: the slots of the souvenirs earned
// before shown, the new one's hidden with its picture set, the page fitted
// to its parent, the slide-in behind the dimmer, and a layout change ending
// it in its end state; a status without a slot calls back at once.
#include <gtest/gtest.h>

#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "events/travel/souvenir/KVTTravelSouvenirScrapbook.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::Events::TravelSouvenir {
namespace {

class SouvenirScrapbookTest : public ::testing::Test {
protected:
    SouvenirScrapbookTest() {
        auto& a = definition._travelSouvenirEventAssets;
        a.stickerResourceDefinition = "sticker";
        a.stampsResourceDefinition = "stamp";
        a.keychainResourceDefinition = "keychain";
        book.config.scrapbookSlideInDuration = 0.4f;
        book.restingX = 20.0f;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            tweens.DoUpdate({1.0f / 60.0f, 1.0f / 60.0f});
    }
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVT::UI::KVTTweenManager tweens;
    KVTTravelSouvenirEventDefinition definition;
    KVTTravelSouvenirScrapbook book;
};

TEST_F(SouvenirScrapbookTest, TheStampStatusShowsTheStickerAndHidesTheNewStamp) {
    book.Configure(2, &definition);
    EXPECT_TRUE(book.slots[0].shown);
    EXPECT_EQ(book.slots[0].picture, "sticker");
    EXPECT_FALSE(book.slots[1].shown);
    EXPECT_EQ(book.slots[1].picture, "stamp") << "set, for the souvenir flying in";
    EXPECT_FALSE(book.slots[2].shown);
    EXPECT_TRUE(book.slots[2].picture.empty());
    EXPECT_EQ(book.GetNewBadgeSlot(), 1);
    EXPECT_FALSE(book.IsKeychainBadge());
    book.UpdateSizing({1000.0f, 2500.0f});
    EXPECT_FLOAT_EQ(book.scale, 0.5f);
}

TEST_F(SouvenirScrapbookTest, SlidesInBehindTheDimmerAndALayoutChangeEndsIt) {
    book.Configure(3, &definition);
    int done = 0;
    book.AnimateScrapbookIn([&] { ++done; });
    Run(0.3f);
    EXPECT_FALSE(book.visible) << "after its delay";
    Run(0.4f);
    EXPECT_TRUE(book.visible);
    EXPECT_GT(book.positionX, book.GetScrapbookOffScreenX());
    book.CancelAnimations();
    EXPECT_FLOAT_EQ(book.positionX, 20.0f);
    EXPECT_FLOAT_EQ(book.dimmerColor.a, 0.75f);
    EXPECT_EQ(done, 1);
    Run(1.0f);
    EXPECT_EQ(done, 1) << "called back once";
}

TEST_F(SouvenirScrapbookTest, AStatusWithoutASlotCallsBackAtOnce) {
    book.Configure(0, &definition);
    int done = 0;
    book.AnimateScrapbookIn([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(book.GetNewBadgeSlot(), -1);
    EXPECT_TRUE(log.Contains("Badge index invalid"));
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir
