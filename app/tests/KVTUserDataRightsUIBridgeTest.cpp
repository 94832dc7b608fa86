// The privacy screens' texts come by key name from any of the three key sets
// (the legal list's title is a framework key); a name of no set stays as it is.
#include "app/services/KVTUserDataRightsUIBridge.h"

#include <gtest/gtest.h>

namespace {

using KVT::Common::KVTUserDataRightsUIBridge;

TEST(KVTUserDataRightsUIBridge, TextFindsAKeyOfEverySetAndKeepsAnUnknownName) {
    const struct {
        const char* key;
        const char* english;
    } cases[] = {
        {"GDPR_SETTINGS_LEGAL", "Legal"},
        {"TBX_BONUS_EXP_HAS_DOUBLE_XP_BOOSTER", "Double XP booster!"},
        {"APPTITLE", "Rummy"},
        {"NO_SUCH_PRIVACY_KEY", "NO_SUCH_PRIVACY_KEY"},
    };
    for (const auto& c : cases) EXPECT_EQ(KVTUserDataRightsUIBridge::Text(c.key, true), c.english);
}

}  // namespace
