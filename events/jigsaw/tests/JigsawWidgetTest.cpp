// The puzzle badge widget: the container of a status is the only one shown,
// settings without a matching container do nothing, a border recolour gets
// its own material with the effect switched on for any colour but white,
// and the reward-collection entry fills it from a past event's record.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "events/jigsaw/KVTJigsawRewardCollectionPuzzleReward.h"
#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

using Status = KVTJigsawEventPuzzleStatus;

// Builds a widget with three containers in one engine world. The vectors are flat lists in
// creation order, so the tests reach a badge by its position across all containers, while the
// widget counts its image index within one container. The raw pointers refer to objects of the
// world member and are good only as long as this struct lives.
struct WidgetWorld {
    Engine::World world;
    KVTEventHubPuzzleWidget* widget = nullptr;
    std::vector<Engine::UI::RawImage*> images, borders;
    std::vector<Engine::Object*> containers, markers;
    WidgetWorld() {
        auto& root = world.CreateObject("widget");
        widget = &root.Add<KVTEventHubPuzzleWidget>();
        for (Status s : {Status::FirstPuzzle, Status::SecondPuzzle, Status::ThirdPuzzle}) {
            auto& c = world.CreateObject("container", root);
            c.Add<Engine::UI::RectTransform>();
            KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo info;
            info.puzzleReward = s;
            info.badgeContainerCanvasGroup = &c.Add<Engine::UI::CanvasGroup>();
            // Markers start out active, so a marker still active after SetNewlyEarned(false) shows
            // that the call reached no container.
            auto& marker = world.CreateObject("new", c);
            info.newKeywordIndicator = &marker;
            markers.push_back(&marker);
            // The status value doubles as the badge count: one, two and three badges. Images and
            // borders therefore lie at 0 for the first container, 1 and 2 for the second, and 3 to
            // 5 for the third.
            for (int i = 0; i < static_cast<int>(s); ++i) {
                auto& img = world.CreateObject("badge", c);
                img.Add<Engine::UI::RectTransform>();
                auto& border = world.CreateObject("border", c);
                border.Add<Engine::UI::RectTransform>();
                KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo e;
                e.badgeImage = &img.Add<Engine::UI::RawImage>();
                e.badgeBorderImage = &border.Add<Engine::UI::RawImage>();
                images.push_back(e.badgeImage.Get());
                borders.push_back(e.badgeBorderImage.Get());
                info.puzzleBadgeImages.push_back(e);
            }
            containers.push_back(&c);
            // The entry is added last because info is a local that must already hold its reward,
            // marker and badges.
            widget->jigsawPuzzleBadgeContainerInfo.push_back(info);
        }
    }
};

TEST(JigsawPuzzleWidget, ShowsOnlyTheStatusContainer) {
    WidgetWorld w;
    w.widget->SetBadgeContainerActive(Status::ThirdPuzzle);
    EXPECT_FALSE(w.containers[0]->IsActiveSelf());
    EXPECT_FALSE(w.containers[1]->IsActiveSelf());
    EXPECT_TRUE(w.containers[2]->IsActiveSelf());
    // A status no container has: all hidden, and image settings ignored.
    w.widget->SetBadgeContainerActive(Status::NONE);
    for (auto* c : w.containers) EXPECT_FALSE(c->IsActiveSelf());
    // SetBadgeContainer picks the container that the image, marker and border setters then work
    // on, separately from SetBadgeContainerActive, which decides what is shown.
    w.widget->SetBadgeContainer(Status::NONE);
    // A real texture is passed because the images start with none, so a stray assignment would
    // show up as non-null.
    auto picture = std::make_shared<Engine::Texture>(4, 4);
    w.widget->SetImage(picture, 0);
    w.widget->SetNewlyEarned(false);
    for (auto* i : w.images) EXPECT_EQ(i->GetTexture(), nullptr);
    for (auto* m : w.markers) EXPECT_TRUE(m->IsActiveSelf());
}

TEST(JigsawPuzzleWidget, BorderColourSwitchesTheEffectOnlyForNonWhite) {
    WidgetWorld w;
    auto shared = std::make_shared<Engine::Material>();
    // All six borders begin on one material, so a recolour that wrote to it directly would tint
    // every badge.
    for (auto* b : w.borders) b->SetMaterial(shared);
    w.widget->SetBadgeContainer(Status::SecondPuzzle);
    // White must match in all four channels: an alpha of 0.99 alone already switches the effect
    // on.
    const struct {
        Engine::Color colour;
        float toggle;
    } cases[] = {{{1, 1, 1, 1}, 0}, {{1, 1, 1, 0.99f}, 1}, {{0.2f, 0.5f, 1, 1}, 1}};
    // The cases run in turn on the same border, so each starts from the material the previous one
    // left.
    for (const auto& c : cases) {
        w.widget->SetBorderColor(c.colour, 1);
        auto* border = w.borders[2];  // the second container's second border
        EXPECT_NE(border->GetMaterial(), shared);
        EXPECT_EQ(border->GetMaterial()->GetFloat("_EffectToggle", -1), c.toggle);
        EXPECT_EQ(border->GetMaterial()->GetColor("_Color").b, c.colour.b);
    }
    EXPECT_EQ(w.borders[1]->GetMaterial(), shared);  // the others keep theirs
    // Index 5 exists in the flat list of borders, but the chosen container has only entries 0 and
    // 1.
    w.widget->SetBorderColor({0, 0, 0, 1}, 5);       // past the entries: nothing
}

TEST(JigsawPuzzleWidget, RewardEntryShowsTheFinishedPuzzles) {
    WidgetWorld w;
    auto& o = w.world.CreateObject("entry");
    auto& entry = o.Add<KVTJigsawRewardCollectionPuzzleReward>();
    entry.puzzleWidget = w.widget;
    std::vector<std::string> loaded;
    entry.loader = [&](const std::string& path) {
        loaded.push_back(path);
        return std::make_shared<Engine::Texture>(2, 2);
    };
    auto definition = Week(20260607);
    auto status = std::make_shared<KVTJigsawEventRewardsStatus>();
    // Two finished puzzles select the second container, whose two badges need two pictures, hence
    // the two loads expected below.
    status->SetStatus(2);
    status->newlyEarnedBadge = true;
    KVTEventsRewardCollectionData record(definition, status, DateTime(2026, 6, 7, 0, 0, 0),
                                         DateTime(2026, 6, 14, 0, 0, 0));
    entry.Init(record);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(w.containers[1]->IsActiveSelf());
    EXPECT_FALSE(w.containers[0]->IsActiveSelf());
    // Image 1 is the first badge of the second container, since image 0 belongs to the first.
    EXPECT_NE(w.images[1]->GetTexture(), nullptr);
    EXPECT_TRUE(w.markers[1]->IsActiveSelf());
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
