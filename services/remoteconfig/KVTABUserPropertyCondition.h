#pragma once
// A targeting asset that passes when the player's properties (fed at run
// time) hold the expected values: keys compared lower-cased, values by
// their text without regard to case. Nothing here is saved.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/remoteconfig/KVTABCustomTargetedUserScriptableObject.h"

namespace KVT::Scripts::Common {

struct KVTSerializablePropertyString {
    std::string key;
    std::string value;
};

// A property value; monostate is a null value (counts as missing).
using KVTABPropertyValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
std::string PropertyValueText(const KVTABPropertyValue& value);

class KVTABUserPropertyCondition : public KVTABCustomTargetedUserScriptableObject {
public:
    KVT::Common::KVTABTest::CustomIsTargetedUserCheck targetedUserAdditionalCheck() override {
        return [this] { return Evaluate(); };
    }
    void SetProperty(std::string_view key, KVTABPropertyValue value);
    bool ShouldInitializeWithProperty(std::string_view key, KVTABPropertyValue value);
    bool Evaluate();

    std::vector<KVTSerializablePropertyString> userConditions;
    std::unique_ptr<std::map<std::string, KVTABPropertyValue, std::less<>>> userProperties;
    bool isDirty = true;
    bool areAllConditionsMet = true;
};

}  // namespace KVT::Scripts::Common
