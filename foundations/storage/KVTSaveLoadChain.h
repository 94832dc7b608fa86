#pragma once
// One place in the chain of places that the save store's encrypted blob is
// written to and read from, tried in turn until one succeeds. The chains are
// built anew for each save and load.
#include <memory>
#include <string_view>

namespace KVT::Common {

class KVTPlayerPrefs;

class KVTSaveLoadChain {
public:
    explicit KVTSaveLoadChain(std::unique_ptr<KVTSaveLoadChain> subsequentChain)
        : _nextChain(std::move(subsequentChain)) {}
    virtual ~KVTSaveLoadChain() = default;
    KVTSaveLoadChain(const KVTSaveLoadChain&) = delete;
    KVTSaveLoadChain& operator=(const KVTSaveLoadChain&) = delete;

    KVTSaveLoadChain* nextChain() const { return _nextChain.get(); }

    virtual void LoadFailed() = 0;
    virtual bool AttemptLoad(KVTPlayerPrefs& store) = 0;
    virtual bool AttemptSave(std::string_view blob) = 0;
    virtual void SaveFailed() = 0;

    // AttemptLoad, and LoadFailed when it gives false.
    bool Load(KVTPlayerPrefs& store) {
        if (AttemptLoad(store)) return true;
        LoadFailed();
        return false;
    }
    // AttemptSave, and SaveFailed when it gives false.
    bool Save(std::string_view blob) {
        if (AttemptSave(blob)) return true;
        SaveFailed();
        return false;
    }

private:
    std::unique_ptr<KVTSaveLoadChain> _nextChain;
};

}  // namespace KVT::Common
