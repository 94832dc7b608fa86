#pragma once
// A weekly saga map of 30 levels on the shipped map definitions, with badges
// at 10, 20 and 30 and decoration cards at 5 and 15, and recorders for what
// the controller asks of the app.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "events/sagamap/KVTSagaMapWorldSpaceController.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::SagaMap::Testing {

inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline KVTSagaMapDefinitionsAsset ShippedDefinitions() {
    return *KVTSagaMapDefinitionsAsset::FromJson(ReadAsset("sagamap/weekly/map_definitions.json"));
}

class SagaMapFixture : public ::testing::Test {
protected:
    SagaMapFixture() {
        KVTSagaMapWorldSpaceServices s;
        s.disableInput = [this] { ++inputOff; };
        s.enableInput = [this] { ++inputOn; };
        s.showBlockerPopup = [this](std::int32_t level) { popups.push_back(level); };
        s.playAudioHook = [this](const char* hook) { sounds.emplace_back(hook); };
        s.rewardedVideosEnabled = [] { return true; };
        s.registerFrameRatePredicate = [this](const void*, std::function<bool()> p) {
            limiterPredicate = std::move(p);
        };
        s.removeFrameRatePredicate = [this](const void*) { limiterPredicate = nullptr; };
        s.now = [this] { return clock; };
        controller = KVTSagaMapWorldSpaceController::Create(definitions, std::move(s));
        config.totalNumLevels = 30;
        config.badgeObtainLevels = {10, 20, 30};
        config.decorationConfigs = {5, 15};
    }

    void Configure(std::int32_t level, bool blockerEnabled = false) {
        controller->SetBlockerEnabledForTesting(blockerEnabled);
        controller->Configure(level, config, [this](std::int32_t l) { clicked.push_back(l); });
    }
    void Frames(int count, float seconds = 1.0f / 30) {
        for (int i = 0; i < count; ++i) controller->DoUpdate(Common::KVTTimeVals(seconds, seconds));
    }
    // What the UI manager does when it opens the map to walk on to `level`:
    // map at the level, marker on the level won, path into it locked.
    void OpenForTheWalk(std::int32_t level) {
        controller->ShowSagaMapElements(true);
        controller->MoveMapToLevel(level, false);
        controller->MoveMarkerToLevel(level - 1);
        controller->ShowPathUpToHighestLockedLevel();
    }
    int CountSound(const std::string& hook) const {
        int n = 0;
        for (const auto& s : sounds) n += s == hook;
        return n;
    }
    KVTSagaMapProceduralVerticalScroller& scroller() { return controller->scrollView().scroller(); }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    KVTSagaMapDefinitionsAsset definitions = ShippedDefinitions();
    Events::KVTSagaMapWeeklyEventsConfigData config;
    std::unique_ptr<KVTSagaMapWorldSpaceController> controller;
    System::DateTime clock = System::DateTime(2026, 3, 1, 12, 0, 0);
    int inputOff = 0, inputOn = 0;
    std::vector<std::int32_t> popups, clicked;
    std::vector<std::string> sounds;
    std::function<bool()> limiterPredicate;
};

}  // namespace KVT::SagaMap::Testing
