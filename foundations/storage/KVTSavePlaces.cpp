/*
 * Answers which preference store and data folder the save code should use, from a per-thread
 * pointer that Scope sets, or from the platform's installed ones when no Scope is active.
 */
#include "foundations/storage/KVTSavePlaces.h"

#include "platform/config/KVTAppFolders.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace KVT::Common {
namespace {
thread_local const KVTSavePlaces* t_current = nullptr;
}  // namespace

KVTSavePlaces KVTSavePlaces::Capture() {
    return {Platform::KVTEnginePreferences::Shared(),
            Platform::KVTAppFolders::PersistentDataPath()};
}

Platform::KVTIPreferenceStore& KVTSavePlaces::EnginePrefs() {
    return t_current ? *t_current->enginePrefs : Platform::KVTEnginePreferences::Get();
}

std::string KVTSavePlaces::PersistentDataPath() {
    return t_current ? t_current->persistentDataPath
                     : Platform::KVTAppFolders::PersistentDataPath();
}

KVTSavePlaces::Scope::Scope(const KVTSavePlaces& places) : previous_(t_current) {
    // Only the address is kept, so `places` must outlive the Scope; restoring previous_ lets
    // scopes nest.
    t_current = &places;
}

KVTSavePlaces::Scope::~Scope() {
    t_current = previous_;
}

}  // namespace KVT::Common
