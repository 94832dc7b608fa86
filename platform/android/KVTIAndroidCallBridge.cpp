/*
 * Keeps the process-wide pointer to the Android call bridge and reads the tagged values that cross
 * it. SetInstance registers a bridge; callers fetch it with Instance and must allow for null. Call
 * results arrive as one variant, which the As readers turn into a plain type or a default.
 */
#include "platform/android/KVTIAndroidCallBridge.h"

#include <atomic>

namespace KVT::Platform::Android {

namespace {
// Not owned: SetInstance swaps the pointer without deleting the old bridge, so the registrant must
// keep a bridge alive while callers may use it.
std::atomic<KVTIAndroidCallBridge*> g_instance{nullptr};
}

KVTIAndroidCallBridge* KVTIAndroidCallBridge::Instance() {
    return g_instance.load();
}
void KVTIAndroidCallBridge::SetInstance(KVTIAndroidCallBridge* bridge) {
    g_instance.store(bridge);
}

KVTAndroidKind KindOf(const KVTAndroidValue& value) {
    // The case numbers are positions in the KVTAndroidValue variant, so reordering its
    // alternatives breaks this mapping. The int64 stands last, hence 6 for Long; monostate, index
    // 0, falls to None.
    switch (value.index()) {
        case 1:
            return KVTAndroidKind::Int;
        case 2:
            return KVTAndroidKind::Bool;
        case 3:
            return KVTAndroidKind::Double;
        case 4:
            return KVTAndroidKind::Text;
        case 5:
            return KVTAndroidKind::Object;
        case 6:
            return KVTAndroidKind::Long;
        default:
            return KVTAndroidKind::None;
    }
}

char KindLetter(KVTAndroidKind kind) {
    switch (kind) {
        case KVTAndroidKind::Int:
            return 'i';
        case KVTAndroidKind::Bool:
            return 'b';
        case KVTAndroidKind::Double:
            return 'd';
        case KVTAndroidKind::Text:
            return 's';
        case KVTAndroidKind::Object:
            return 'o';
        case KVTAndroidKind::Long:
            return 'l';
        default:
            return '-';
    }
}

// The stored alternative must match exactly, without conversion: an int64 7 read here with default
// 0 gives 0, not 7.
std::int32_t AsInt(const KVTAndroidValue& v, std::int32_t d) {
    const auto* p = std::get_if<std::int32_t>(&v);
    return p ? *p : d;
}
std::int64_t AsLong(const KVTAndroidValue& v, std::int64_t d) {
    const auto* p = std::get_if<std::int64_t>(&v);
    return p ? *p : d;
}
bool AsBool(const KVTAndroidValue& v, bool d) {
    const auto* p = std::get_if<bool>(&v);
    return p ? *p : d;
}
double AsDouble(const KVTAndroidValue& v, double d) {
    const auto* p = std::get_if<double>(&v);
    return p ? *p : d;
}
std::string AsText(const KVTAndroidValue& v, const std::string& d) {
    const auto* p = std::get_if<std::string>(&v);
    return p ? *p : d;
}
KVTAndroidObject AsObject(const KVTAndroidValue& v) {
    const auto* p = std::get_if<KVTAndroidObject>(&v);
    return p ? *p : KVTAndroidObject{};
}

}  // namespace KVT::Platform::Android
