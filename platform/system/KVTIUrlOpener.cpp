/*
 * Keeps one process-wide opener pointer that callers fetch and the host replaces; it is never
 * deleted here.
 */
#include "platform/system/KVTIUrlOpener.h"

namespace KVT::Platform {

namespace {

KVTIUrlOpener* g_opener = nullptr;

}  // namespace

KVTIUrlOpener* KVTIUrlOpener::Instance() {
    return g_opener;
}
void KVTIUrlOpener::SetInstance(KVTIUrlOpener* opener) {
    g_opener = opener;
}

}  // namespace KVT::Platform
