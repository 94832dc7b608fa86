// The plain picture-avatar selector from its template: it opens on the
// avatar it last snapped to (the user's avatar when unset, one lap on for
// the first two), done chooses the middle avatar, back returns the shared
// index to the user's avatar, the frame-rate limiter is held while the
// carousel moves, and opening the other selector clears the shared index.
#include <gtest/gtest.h>

#include "content/localization/KVTLocalization.h"
#include "engine/render/Texture.h"
#include "player/avatars/TBXAvatarDefinition.h"
#include "player/screens/KVTAvatarSelectorController.h"
#include "player/screens/KVTNonDrawingGraphic.h"
#include "player/screens/RummyAvatarSelectorView.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

using KVT::UI::KVTAvatarSelectorCell;
using KVT::UI::KVTAvatarSelectorController;
using KVT::UI::KVTAvatarSelectorElements;

struct PlainSelectorFixture : ScreensFixture {
    KVT::UI::AvatarList avatars;
    int offsetIndex = 2;
    std::vector<std::string> calls;
    KVTAvatarSelectorController* selector = nullptr;

    explicit PlainSelectorFixture(int count = 6) {
        for (std::int32_t id = 1; id <= count; ++id) {
            auto a = std::make_shared<TBX::Avatars::TBXAvatarDefinition>();
            a->_uniqueId = id;
            avatars.push_back(a);
        }
    }
    KVTAvatarSelectorController* Open() {
        selector = KVT::UI::InstantiateMultiLayoutUI<KVTAvatarSelectorController>(
            *ui, world, "player/KVTAvatarSelector");
        if (!selector) return nullptr;
        selector->SetGameManagerHooks([this] { return offsetIndex; },
                                      [this] { calls.push_back("pause"); },
                                      [this] { calls.push_back("resume"); });
        selector->SetOnBackButtonPressed([this] { calls.push_back("back"); });
        selector->SetOnDoneButtonPressed(
            [this](std::int32_t id) { calls.push_back("done " + std::to_string(id)); });
        selector->LoadWithAvatarDefinitions(std::make_shared<const KVT::UI::AvatarList>(avatars),
                                            [](const KVT::Avatars::KVTAvatarDefinition&) {
                                                auto t = std::make_shared<Engine::Texture>(4, 4);
                                                t->Fill({200, 100, 50, 255});
                                                t->Apply();
                                                return t;
                                            });
        ui->ShowView(selector);
        Steps(6);
        calls.clear();
        return selector;
    }
    KVTAvatarSelectorElements& Shown() { return *selector->currentlyDisplayedElement; }
    KVT::UI::KVTCarouselScroller& Carousel() { return *Shown().multiplayerAvatarScroller; }
    int Middle() { return Carousel().NearestCellToCenter(); }
};

TEST(PlainAvatarSelector, TheFirstTwoIndexesAreCentredOneLapOn) {
    struct Case {
        int snapped, count, expected;
    };
    for (const Case c : {Case{1, 6, 7}, Case{0, 6, 6}, Case{2, 6, 2}, Case{5, 6, 5}})
        EXPECT_EQ(KVTAvatarSelectorElements::CenteringDataIndex(c.snapped, c.count), c.expected)
            << c.snapped;
}

TEST(PlainAvatarSelector, OpensOnTheSharedIndexOrTheUsersAvatar) {
    struct Case {
        int snapped, offset, expectedMiddle;
    };
    // Unset (or a negative answer) falls back to the user's avatar, then 0.
    for (const Case c : {Case{-1, 2, 2}, Case{-1, -3, 0}, Case{1, 2, 1}, Case{4, 2, 4}}) {
        SCOPED_TRACE(std::to_string(c.snapped) + " " + std::to_string(c.offset));
        KVTAvatarSelectorElements::snappedIndex = c.snapped;
        PlainSelectorFixture fx;
        fx.offsetIndex = c.offset;
        ASSERT_NE(fx.Open(), nullptr);
        EXPECT_EQ(fx.Middle(), c.expectedMiddle);
        EXPECT_EQ(KVTAvatarSelectorElements::snappedIndex, c.expectedMiddle);
        // Once centred, the carousel's content takes the pointer between its cells.
        auto* hit = fx.Carousel().content->GetObject().Find<KVT::UI::KVTNonDrawingGraphic>();
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->RaycastTarget());
        EXPECT_EQ(fx.Shown().footerText->GetText(),
                  KVT::Content::KVTLocalization::Get(
                      KVT::Content::LocKey::KVT::CHOOSE_A_PROFILE_IMAGE_DESC));
    }
}

TEST(PlainAvatarSelector, DoneChoosesTheMiddleAndTheIndexSurvivesReopening) {
    KVTAvatarSelectorElements::snappedIndex = -1;
    PlainSelectorFixture fx;
    ASSERT_NE(fx.Open(), nullptr);
    // Moving the carousel holds the limiter; where it rests is the snapped avatar.
    auto& carousel = fx.Carousel();
    carousel.SetScrollPosition(carousel.CenteredPositionOf(4) + 40.0f);
    fx.Steps(4);
    EXPECT_EQ(fx.calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(KVTAvatarSelectorElements::snappedIndex, 4);
    // Done snaps at once and chooses the avatar in the middle.
    fx.Shown().doneButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(carousel.ScrollPosition(), carousel.CenteredPositionOf(4));
    EXPECT_EQ(fx.calls.back(), "done 5");
    fx.ui->DismissView(fx.selector);
    fx.Steps(20);
    EXPECT_FALSE(fx.ui->IsShowingUI<KVTAvatarSelectorController>());

    PlainSelectorFixture again;
    again.Open();
    EXPECT_EQ(again.Middle(), 4) << "reopens where it was left";
    // The middle cell is whole; its neighbours fade and shrink, never below half.
    for (const auto& h : again.Carousel().ActiveCellViews()) {
        auto* cell = dynamic_cast<KVTAvatarSelectorCell*>(h.Get());
        ASSERT_NE(cell, nullptr);
        const float alpha = cell->avatarImage->GetColor().a;
        EXPECT_FLOAT_EQ(cell->avatarImage->GetObject().GetTransform().LocalScale().x, alpha);
        if (cell->dataIndex == 4)
            EXPECT_NEAR(alpha, 1.0f, 1e-3);
        else
            EXPECT_TRUE(alpha >= 0.5f && alpha < 1.0f) << alpha;
    }
    // Back and the back key return the shared index to the user's avatar.
    again.Shown().backButton->onClick.Invoke();
    EXPECT_EQ(KVTAvatarSelectorElements::snappedIndex, 2);
    KVTAvatarSelectorElements::snappedIndex = 5;
    EXPECT_TRUE(again.selector->HandleBackButtonPressed());
    EXPECT_EQ(again.calls, (std::vector<std::string>{"back", "back"}));
}

TEST(PlainAvatarSelector, OpeningThePictureSelectorClearsTheSharedIndex) {
    KVTAvatarSelectorElements::snappedIndex = 3;
    PlainSelectorFixture fx;
    Rummy::Avatars::RummyAvatarSelectorServices services;
    services.offlineAvatars = [&fx] { return fx.avatars; };
    ASSERT_NE(Rummy::Avatars::ShowAvatarSelectorView(*fx.ui, fx.world, "player/KVTAvatarSelectorV2",
                                                     services),
              nullptr);
    EXPECT_EQ(KVTAvatarSelectorElements::snappedIndex, -1);
}

}  // namespace
}  // namespace PlayerScreensTest
