// The values of support restore links, past their check: the first byte picks
// the kind, the rest is the value, and the target signs it with the salt the
// links use, so the parsers behind the check run on everything.
//   multi restore ("mrst"): its pairs are the matches of the documented
//     pattern, left to right, the first of a repeated key kept;
//   crowns ("dccr"): restored days lie from the first day of challenges to
//     today;
//   rewards ("urwd"): a Base64 gzip text as given, or one the target makes
//     from the rest, so the list inside is read too;
//   streak ("kert"): a plain decimal number, exactly as the integer parse
//     reads digits.
// None throws.
#include <charconv>
#include <map>
#include <regex>
#include <string>

#include "app/links/KVTLaunchLinks.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "fuzz/FuzzSupport.h"
#include "game/base/services/KVTDailyChallengesCrownRestore.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crypto/KVTCrypto.h"

namespace {

using Pairs = std::map<std::string, std::string, std::less<>>;
using KVT::System::DateTime;

// The recorder with no challenges to fetch: a restore only sets days.
struct DailyChallenges : KVT::Testing::RecordingDailyChallengesManager {
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(DateTime, DateTime,
                                                            const OnChallengeLoaded&) override {
        return {};
    }
};

constexpr const char* kSalt = "0123456789abcde";
// Longer texts are parsed but not compared with the regular expression,
// whose matcher recurses per character.
constexpr std::size_t kMaxComparedLength = 2048;

std::string Sign(const std::string& value) {
    return KVT::Common::KVTUtil::CalcMD5(value + kSalt);
}

void MultiRestore(std::string data) {
    const auto pairs = KVT::Common::KVTLaunchLinks::ParseMultiRestore(
        data,
        Sign(data.find('|') == std::string::npos && data.find("%7C") != std::string::npos
                 ? KVT::Common::FormUrlDecode(data)
                 : data),
        kSalt);
    Fuzz::Check(pairs.has_value());
    if (data.size() > kMaxComparedLength) return;
    if (data.find('|') == std::string::npos && data.find("%7C") != std::string::npos)
        data = KVT::Common::FormUrlDecode(data);
    // \w and \d in the C locale: the pattern's own classes, spelled out.
    static const std::regex pattern("([A-Za-z0-9_]+):([0-9]+)");
    Pairs expected;
    for (auto it = std::sregex_iterator(data.begin(), data.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        expected.emplace((*it)[1].str(), (*it)[2].str());
    }
    Fuzz::Check(*pairs == expected);
}

void Crowns(const std::string& code) {
    DailyChallenges manager;
    if (!KVT::Common::KVTDailyChallengesCrownRestore::RestoreCrowns(manager, code, Sign(code)))
        return;
    const DateTime first(2014, 7, 1);
    const DateTime today = KVT::Common::KVTDateTime::Today();
    for (const auto& [day, data] : manager.archivesData.days)
        Fuzz::Check(!(day < first) && !(today < day));
}

void Rewards(const std::string& code) {
    KVT::Common::KVTVisualCustomizationUnlockableRewards::Settings settings;
    settings.rewardsFolder = Fuzz::ScratchFolder() / "no_rewards";
    settings.restoreSalt = kSalt;
    KVT::Common::KVTVisualCustomizationUnlockableRewards rewards(std::move(settings));
    rewards.AttemptRewardRestoreAFromUrl(code, Sign(KVT::Common::UrlDecode(code)));
}

void Streak(const std::string& value) {
    // The restore value reads as the framework reads an integer; plain
    // digits within an int read as themselves.
    const std::int32_t parsed = KVT::Extensions::ToInt32(value, -1);
    bool digits = !value.empty();
    for (const char c : value) digits = digits && c >= '0' && c <= '9';
    std::int32_t expected = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), expected);
    if (digits && ec == std::errc() && end == value.data() + value.size())
        Fuzz::Check(parsed == expected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVT::Common::KVTDailyChallengesCrownRestore::MD5_SALT_SETTING, kSalt);
    KVT::Platform::KVTAppConfiguration::Install(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string value(Fuzz::Text(data + 1, size - 1));
    switch (data[0] % 5) {
        case 0:
            MultiRestore(value);
            break;
        case 1:
            Crowns(value);
            break;
        case 2:
            Rewards(value);
            break;
        case 3:
            Rewards(KVT::Platform::Base64Encode(KVT::Platform::GzipCompress(value)));
            break;
        default:
            Streak(value);
            break;
    }
    return 0;
}
