// The JSON and list texts kept inside the save, as a damaged or edited save
// could hold them: the first byte picks the entry, the rest is its text.
//   leagues history and banter statistics: read (or refused) without a
//     fault, and what was read writes out to a text that reads back the same;
//   streak week data: every day code kept is a date, and the list stays
//     within its bound;
//   persisted avatars: every avatar kept names a picture inside the avatar
//     folder.
#include <set>
#include <stdexcept>
#include <string>

#include "competition/leagues/TBXLeaguesHistoryArchive.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "fuzz/FuzzSupport.h"
#include "meta/streak/KVTDailyStreakDayCodes.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/emotes/TBXBanterEmoteStatistics.h"

namespace {

constexpr std::size_t kMaxDayCodes = 400;

void LeaguesHistory(std::string_view text) {
    using Archive = TBX::Leagues::TBXLeaguesHistoryArchive;
    const auto history = Archive::Deserialize(text);
    const std::string written = Archive::Serialize(history);
    Fuzz::Check(Archive::Serialize(Archive::Deserialize(written)) == written);
}

void BanterStatistics(std::string_view text) {
    using Statistics = TBX::Emotes::TBXBanterEmoteStatistics;
    Statistics stats;
    try {
        stats = Statistics::Deserialize(text);
    } catch (const std::invalid_argument&) {
        return;
    }
    const std::string written = Statistics::Serialize(stats, false);
    Fuzz::Check(Statistics::Serialize(Statistics::Deserialize(written), false) == written);
}

void StreakWeekData(std::string_view text) {
    const auto codes = KVT::DailyStreak::ParseDayCodes(text, kMaxDayCodes, "fuzz");
    Fuzz::Check(codes.size() <= kMaxDayCodes);
    const auto again = KVT::DailyStreak::ParseDayCodes(KVT::DailyStreak::JoinDayCodes(codes),
                                                       kMaxDayCodes, "fuzz");
    Fuzz::Check(again == codes);
    const auto integers = KVT::DailyStreak::ParseIntegers(text, kMaxDayCodes, "fuzz");
    Fuzz::Check(integers.size() <= kMaxDayCodes);
}

void PersistedAvatars(std::string_view text) {
    static Rummy::Avatars::RummyCustomizationOptions options;
    static const auto folder = Fuzz::ScratchFolder() / "avatars";
    static Rummy::Avatars::RummyAvatarManager manager(options, folder, {});
    // Two pictures on disk, so that entries naming them are kept.
    static const bool pictures = [] {
        const auto dir =
            folder / Rummy::Avatars::RummyAvatarManager::PERSISTED_UNLOCKED_AVATARS_DIR;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "1.png");
        std::ofstream(dir / "2-3.png");
        return true;
    }();
    (void)pictures;
    KVT::Common::KVTDictionaryStorage stored;
    stored.SetString(Rummy::Avatars::RummyAvatarManager::PERSISTED_UNLOCKED_AVATARS_KEY, text);
    manager.LoadMyData(stored);
    for (const auto& avatar : manager.GetPersistedUnlockedAvatarDefinitions()) {
        const auto path = avatar->GetPngFullPath();
        Fuzz::Check(path.parent_path().parent_path() == folder);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            LeaguesHistory(text);
            break;
        case 1:
            BanterStatistics(text);
            break;
        case 2:
            StreakWeekData(text);
            break;
        default:
            PersistedAvatars(text);
            break;
    }
    return 0;
}
