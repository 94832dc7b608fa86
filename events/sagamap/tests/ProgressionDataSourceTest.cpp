// The header's level bar: stand-in figures before the progression manager
// is initialised, the manager's figures after, and a fill that never
// divides by zero.
#include <gtest/gtest.h>

#include "events/sagamap/KVTSagaMapProgressionElement.h"
#include "events/sagamap/KVTSagaMapProgressionElementsDataSource.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"

namespace KVT::SagaMap {
namespace {

// Levels above 0 share one threshold, and the text lookup hands back its key behind "text:", so an
// expected string shows which key was asked for.
KVTSagaMapProgressionElementsDataSource::Sources Sources(std::uint32_t threshold) {
    return {[] { return std::string("Ace 7"); },
            [threshold](std::uint32_t level) { return level == 0 ? 0u : threshold; },
            [](const char* key) { return std::string("text:") + key; }};
}

TEST(ProgressionDataSourceTest, BeforeTheManagerIsReadyTheBarShowsStandInFigures) {
    KVTSagaMapProgressionElementsDataSource source(Sources(500));
    const auto view = ReloadViewData(&source);
    EXPECT_EQ(view.title, "text:ANONYMOUS");
    EXPECT_EQ(view.level, 1u);
    EXPECT_EQ(view.xpSinceLevel, 40u);
    EXPECT_EQ(view.xpToNextLevel, 100u);
    // 40 of 100 points gives 0.4.
    EXPECT_FLOAT_EQ(view.fill, 0.4f);
    // Until the manager is initialised neither setter takes effect: the popup stays hidden and the
    // scroll share stays 0.
    source.SetTitlePopupVisible(true);
    source.SetTitlesScrollPercent(0.7f);
    EXPECT_FALSE(source.IsTitlePopupVisible());
    EXPECT_EQ(source.GetTitlesScrollPercent(), 0.0f);
    // A null source is allowed and gives an empty title.
    EXPECT_EQ(ReloadViewData(nullptr).title, "");
}

TEST(ProgressionDataSourceTest, AReadyManagerGivesItsOwnFigures) {
    // The source is never handed this manager, yet its level must match, so the manager has to
    // outlive the reload.
    KVT::Testing::RecordingProgressionManager manager;
    manager.initialized = true;
    KVTSagaMapProgressionElementsDataSource source(Sources(0));
    const auto view = ReloadViewData(&source);
    EXPECT_EQ(view.title, "Ace 7");
    EXPECT_EQ(view.level, manager.GetDeltaCurrentLevel());
    EXPECT_EQ(view.xpToNextLevel, 0u);
    EXPECT_FLOAT_EQ(view.fill, 0.0f);  // a level that needs nothing
}

TEST(ProgressionDataSourceTest, TheHeaderElementShowsTheSourcesFigures) {
    // The formatter joins key and both numbers, so each label shows exactly what it was given.
    KVTSagaMapProgressionElement element([](const char* key, std::uint32_t a, std::uint32_t b) {
        return std::string(key) + ":" + std::to_string(a) + "/" + std::to_string(b);
    });
    element.ReloadViewData();  // no source yet: nothing
    EXPECT_EQ(element.barLvlLabel, "");
    KVTSagaMapProgressionElementsDataSource source(Sources(500));
    // Init fills the labels itself; no reload follows it here.
    element.Init(&source);
    EXPECT_EQ(element.textCurrentTitle, "text:ANONYMOUS");
    // The level text has one figure, 1; the second number is passed as 0.
    EXPECT_EQ(element.barLvlLabel, "PROGRESSION_BAR_LEVEL:1/0");
    EXPECT_EQ(element.barXPLabel, "PROGRESSION_BAR_XP:40/100");
    EXPECT_FLOAT_EQ(element.sliderXPFill, 0.4f);
}

}  // namespace
}  // namespace KVT::SagaMap
