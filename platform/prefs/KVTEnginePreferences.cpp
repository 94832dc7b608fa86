/*
 * Holds one process-wide preference store, made at first use and replaceable through Install. A
 * reference from Get is good only while something owns that store; Shared gives the caller a share
 * of its own.
 */
#include "platform/prefs/KVTEnginePreferences.h"

#include "platform/prefs/KVTPreferenceStore.h"

namespace KVT::Platform {
namespace {

std::shared_ptr<KVTIPreferenceStore>& Installed() {
    static std::shared_ptr<KVTIPreferenceStore> store = std::make_shared<KVTPreferenceStore>();
    return store;
}

}  // namespace

KVTIPreferenceStore& KVTEnginePreferences::Get() {
    return *Installed();
}

std::shared_ptr<KVTIPreferenceStore> KVTEnginePreferences::Shared() {
    return Installed();
}

std::shared_ptr<KVTIPreferenceStore> KVTEnginePreferences::Install(
    std::shared_ptr<KVTIPreferenceStore> store) {
    // Null installs a fresh default store, so Get can always dereference. After the swap, store
    // holds the previous one.
    if (!store) store = std::make_shared<KVTPreferenceStore>();
    std::swap(Installed(), store);
    return store;
}

}  // namespace KVT::Platform
