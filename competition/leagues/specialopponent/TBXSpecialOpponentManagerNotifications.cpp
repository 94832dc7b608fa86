// The special opponent's local notifications: its arrival on the 15th and,
// while one is active, reminders the day before it leaves.
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "engine/render/Sprite.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTNotification;
using KVT::Common::KVTRequestCodes;
using KVT::System::DateTime;
using Notifications::TBXNotificationManager;

namespace {

constexpr const char* kChannel = TBXNotificationManager::NOTIFICATION_CHANNEL_ID_SPECIAL_OPPONENTS;

// A scoped enum does not convert to an integer by itself, and the notification builders take the
// code as a plain number.
std::int32_t Code(KVTRequestCodes code) {
    return static_cast<std::int32_t>(code);
}

}  // namespace

// Returns an empty list when notifications are not supported, so the caller needs no check of its
// own.
std::vector<KVTNotification> TBXSpecialOpponentManager::GetLocalNotificationsToSchedule() {
    std::vector<KVTNotification> notifications;
    if (supportsNotifications()) AddSpecialOpponentNotifications(notifications);
    return notifications;
}

void TBXSpecialOpponentManager::AddSpecialOpponentNotifications(
    std::vector<KVTNotification>& notifications) {
    if (!isSpecialOpponentCapabilityEnabled() || !isUserEligibleToUnlockSpecialOpponents()) return;
    for (auto& n : CreateEligibleSpecialOpponentAnnouncementNotifications())
        notifications.push_back(std::move(n));
    auto progress = CreateEligibleSpecialOpponentProgressNotifications();
    // With the smart scheduler all the candidates are handed over with their own fire dates.
    // Without it a single one is kept, so that the user does not get several reminders at the same
    // moment.
    if (KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled()) {
        for (auto& n : progress) notifications.push_back(std::move(n));
        return;
    }
    // Guards the random choice below, which needs at least one entry to point at.
    if (progress.empty()) return;
    // Without the smart scheduler one reminder, chosen at random, fires
    // tomorrow morning.
    const auto pick = static_cast<std::size_t>(
        notificationRandom_.Next(static_cast<std::int32_t>(progress.size())));
    KVTNotification chosen = std::move(progress[pick]);
    const DateTime tomorrow = KVT::Common::KVTDateTime::Now().AddDays(1);
    // Replaces the date set when the reminder was built. At 22:30 on the 31st, adding a day gives
    // the 1st of the next month, and the reminder fires there at 9:00. The time kind is carried
    // over so the hour is read in the same zone.
    chosen.fireDate =
        DateTime(tomorrow.Year(), tomorrow.Month(), tomorrow.Day(), 9, 0, 0, tomorrow.Kind());
    notifications.push_back(std::move(chosen));
}

std::vector<KVTNotification>
TBXSpecialOpponentManager::CreateEligibleSpecialOpponentAnnouncementNotifications() {
    const DateTime now = KVT::Common::KVTDateTime::Now();
    constexpr int kDay = TBXSpecialOpponentSystemConfiguration::FIFTEENTH_DAY_OF_THE_MONTH;
    // On the 15th itself nothing is scheduled, neither for today nor for the next month; a call on
    // a later day picks the next month up.
    if (now.Day() == kDay) return {};
    DateTime fire(now.Year(), now.Month(), kDay, 12, 0, 0, now.Kind());
    // On the 10th the notice fires at noon on the 15th of this month; on the 20th it moves to the
    // next one. From December the month step carries into January of the following year. Every
    // month has a 15th, so the day is never shortened.
    if (now.Day() > kDay) fire = fire.AddMonths(1);
    const auto* manager = KVT::Common::KVTINotificationManager::instance();
    std::vector<KVTNotification> out;
    out.push_back(TBXNotificationManager::GenerateNotification(
        Code(KVTRequestCodes::SpecialOpponent_Announcement), "SpecialOpponent_Announcement",
        kChannel, std::string(), LeaguesText("TBX_NOTI_SO_ANNOUNCEMENT"), std::string(), fire,
        manager ? manager->DefaultIconName() : std::string()));
    return out;
}

std::vector<KVTNotification>
TBXSpecialOpponentManager::CreateEligibleSpecialOpponentProgressNotifications() {
    std::vector<KVTNotification> out;
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr || !archive->specialOpponentConfig) return out;
    // A shared copy, captured by value in the image callback below, so the definition stays alive
    // even if the texture is requested long after this method returns.
    const auto definition = archive->specialOpponentConfig;
    const DateTime fire = archive->CalculateLeaveDate().AddDays(-1);
    const DateTime tomorrow = KVT::Common::KVTDateTime::Now().AddDays(1).Date();
    // The reminder must fall tomorrow or later. For an opponent leaving on the 20th it is due on
    // the 19th: on the 18th it is still made, but on the 19th tomorrow is already the 20th and the
    // list stays empty.
    if (fire.Date() < tomorrow) return out;
    const std::string name = definition->Name();
    const std::string title = services_.appTitle ? services_.appTitle() : std::string();
    // Captures locals by reference, so it may be used only inside this method. The entries share
    // one fire date and differ in code and text.
    const auto add = [&](KVTRequestCodes code, const char* codeText, const std::string& body) {
        out.push_back(TBXNotificationManager::GenerateNotificationWithCustomImage(
            Code(code), codeText, kChannel, std::string(), body, std::string(), fire,
            std::to_string(definition->UniqueId()), "NOTI_SO_PROGRESS",
            [definition]() -> std::shared_ptr<Engine::Texture> {
                // The portrait is fetched when the callback runs, not when the notification is
                // built. The cast is needed because the sprite exposes a read-only texture, while
                // the callback has to return a writable one.
                const auto sprite = definition->GetSpecialOpponentAvatarSprite();
                return sprite ? std::const_pointer_cast<Engine::Texture>(sprite->GetTexture())
                              : nullptr;
            },
            {}));
    };
    const auto& last = archive->lastMatchResult;
    if (last.WasWinner())
        add(KVTRequestCodes::SpecialOpponent_PostVictory, "SpecialOpponent_PostVictory",
            LeaguesTextFormat("TBX_NOTI_SO_LAST_WON", title));
    // Before any match against the opponent there is no winner either, so the match check keeps a
    // new opponent from producing a message about a loss.
    if (last.HasMatch() && !last.WasWinner())
        add(KVTRequestCodes::SpecialOpponent_PostLoss, "SpecialOpponent_PostLoss",
            LeaguesTextFormat("TBX_NOTI_SO_LAST_LOSS", title));
    const auto rewards = archive->GetAvailableRewards();
    // Looks only at the last reward in the list. If it needs 5 wins, the message is added at
    // exactly 4 wins, not earlier and not once it is reached.
    if (!rewards.empty() && rewards.back() &&
        rewards.back()->numberRequiredWins == archive->totalWins + 1)
        add(KVTRequestCodes::SpecialOpponent_AlmostReward, "SpecialOpponent_AlmostReward",
            LeaguesTextFormat("TBX_NOTI_SO_ALMOST_REWARD", name));
    // The two general reminders have no condition, so past the date check the list holds at least
    // two entries and at most five.
    add(KVTRequestCodes::SpecialOpponent_NextMatchGeneric_1, "SpecialOpponent_NextMatchGeneric_1",
        LeaguesTextFormat("TBX_NOTI_SO_NEXT_MATCH_GENERIC_1", name, title));
    add(KVTRequestCodes::SpecialOpponent_NextMatchGeneric_2, "SpecialOpponent_NextMatchGeneric_2",
        LeaguesTextFormat("TBX_NOTI_SO_NEXT_MATCH_GENERIC_2", name, title));
    if (!definition->optionalCustomizedNextMatchNotification.empty())
        add(KVTRequestCodes::SpecialOpponent_NextMatchCustomized,
            "SpecialOpponent_NextMatchCustomized",
            LeaguesTextFormat(definition->optionalCustomizedNextMatchNotification, title));
    return out;
}

}  // namespace TBX::Leagues
