/*
 * Decides whether a player matches a list of expected key and value pairs, all of which must hold.
 * SetProperty stores a property under its lower-cased key and marks the cached answer stale;
 * Evaluate recomputes a stale answer and otherwise returns the last one. Typed values are compared
 * as text, so both sides go through Lower after PropertyValueText has rendered the stored one.
 */
#include "services/remoteconfig/KVTABUserPropertyCondition.h"

#include <algorithm>
#include <cctype>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Scripts::Common {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::string PropertyValueText(const KVTABPropertyValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return KVT::Common::RoundTripText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Text{}, value);
}

void KVTABUserPropertyCondition::SetProperty(std::string_view key, KVTABPropertyValue value) {
    if (!userProperties)
        userProperties = std::make_unique<decltype(userProperties)::element_type>();
    const std::string lowered = Lower(key);
    // Storing an equal value again keeps the cached answer. Variant equality also compares the
    // held type, so an integer 5 followed by a double 5.0 counts as a change. A null never takes
    // this shortcut.
    if (auto found = userProperties->find(lowered);
        found != userProperties->end() && !std::holds_alternative<std::monostate>(found->second) &&
        found->second == value)
        return;
    (*userProperties)[lowered] = std::move(value);
    isDirty = true;
}

bool KVTABUserPropertyCondition::ShouldInitializeWithProperty(std::string_view key,
                                                              KVTABPropertyValue value) {
    SetProperty(key, std::move(value));
    return Evaluate();
}

bool KVTABUserPropertyCondition::Evaluate() {
    // This check comes before the override, so an asset without conditions fails even when
    // overrideInitialization is set.
    if (userConditions.empty()) {
        KVT::Common::KVTLogger::LogError("KVTABUserPropertyCondition no conditions set for: " +
                                         name);
        return false;
    }
    if (overrideInitialization) return true;
    if (!userProperties || userProperties->empty()) return false;
    // Only SetProperty marks the answer stale; code that edits userConditions after an evaluation
    // has to set isDirty itself to have them compared again.
    if (!isDirty) return areAllConditionsMet;
    bool met = true;
    for (const auto& condition : userConditions) {
        const auto found = userProperties->find(Lower(condition.key));
        if (found == userProperties->end() ||
            std::holds_alternative<std::monostate>(found->second)) {
            met = false;
            break;
        }
        // A stored true renders as "True" and so matches an expected "true" or "TRUE". Once met is
        // false, no later condition can make it true again.
        met = met && Lower(condition.value) == Lower(PropertyValueText(found->second));
    }
    areAllConditionsMet = met;
    isDirty = false;
    return met;
}

}  // namespace KVT::Scripts::Common
