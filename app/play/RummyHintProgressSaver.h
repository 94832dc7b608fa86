#pragma once
// The hint manager's progress (the tutorial and situation hints already
// shown) in the game manager's save chain, under "RummyHintManager", for as
// long as this object lives.
#include "app/KVTAppManagers.h"
#include "foundations/core/KVTISingletonManager.h"
#include "game/talk/hints/RummyHintManager.h"

namespace Rummy::App {

class RummyHintProgressSaver : public KVT::Common::KVTISingletonManager {
public:
    static constexpr const char* NAME = "RummyHintManager";

    RummyHintProgressSaver(KVT::Common::KVTAppManagers& managers, Talk::RummyHintManager& hints)
        : managers_(managers), hints_(hints) {
        managers_.Attach(NAME, *this);
    }
    ~RummyHintProgressSaver() override { managers_.Detach(NAME); }
    RummyHintProgressSaver(const RummyHintProgressSaver&) = delete;
    RummyHintProgressSaver& operator=(const RummyHintProgressSaver&) = delete;

    // The controller drives the hint manager; the save chain only stores it.
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override { hints_.SaveMyData(writer); }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override { hints_.LoadMyData(reader); }

private:
    KVT::Common::KVTAppManagers& managers_;
    Talk::RummyHintManager& hints_;
};

}  // namespace Rummy::App
