#pragma once
// The last place of the save chain: it only reports that every place failed.
#include <string_view>

#include "foundations/storage/KVTSaveLoadChain.h"

namespace KVT::Common {

class KVTSaveLoadFailed : public KVTSaveLoadChain {
public:
    KVTSaveLoadFailed() : KVTSaveLoadChain(nullptr) {}

    void LoadFailed() override {}
    // Ends the load with an empty store (reported when a fallback copy
    // existed but could not be read); true.
    bool AttemptLoad(KVTPlayerPrefs& store) override;
    // Logs that the save reached no place; false, so the save reports failure.
    bool AttemptSave(std::string_view blob) override;
    void SaveFailed() override {}
};

}  // namespace KVT::Common
