// The game's notification manager: its channels and instance.
#include <gtest/gtest.h>

#include "platform/tests/recorders/RecordingLocalNotificationPlatform.h"
#include "services/notifications/rummy/RummyNotificationManager.h"

namespace {

using Rummy::Notifications::RummyNotificationManager;

TEST(RummyNotificationManager, CreatesTheGamesChannelsAndRegisters) {
    // The device is declared outside the inner block because the manager reaches it through the
    // callback for as long as it exists.
    KVT::Platform::RecordingLocalNotificationPlatform device;
    {
        // Construction alone creates the channels and registers the instance; no further call is
        // needed before the checks.
        RummyNotificationManager manager([&] { return &device; });
        EXPECT_EQ(RummyNotificationManager::gameInstance(), &manager);
        // Both lookups must give the same object, since code that knows only the base class
        // reaches the manager this way.
        EXPECT_EQ(KVT::Common::KVTNotificationManager::instance(), &manager);
        ASSERT_EQ(device.channels.size(), 2u);
        EXPECT_EQ(device.channels[0].id, "ComeBackNotificationChannelID");
        EXPECT_EQ(device.channels[0].name, "Rummy Notifications");
        EXPECT_EQ(device.channels[0].description, "Notifications for Rummy");
        EXPECT_EQ(device.channels[1].id, "NewGoalsNotificationChannelID");
        EXPECT_EQ(device.channels[1].name, "Rummy Goals");
        EXPECT_EQ(device.channels[1].importance, 2);
        EXPECT_EQ(manager.DefaultSmallIconName(), "ic_stat_onesignal_default");
        // Neither of these optional parts is created here, so callers must be ready for null.
        EXPECT_EQ(manager.smartNotificationsScheduler(), nullptr);
        EXPECT_EQ(manager.notificationReceivedArchive(), nullptr);
    }
    // Leaving the block destroyed the manager, which must clear the pointer so that nobody is
    // handed a dangling one.
    EXPECT_EQ(RummyNotificationManager::gameInstance(), nullptr);
}

TEST(RummyNotificationManager, TheDynamicEventsChannelNeedsItsFeature) {
    KVT::Platform::RecordingLocalNotificationPlatform device;
    // The second callback answers whether the feature is on. With true the extra channel is added
    // last, which is why back() finds it.
    RummyNotificationManager manager([&] { return &device; }, [] { return true; });
    EXPECT_EQ(device.channels.back().id, "DynamicEventsNotificationChannelID");
    EXPECT_EQ(device.channels.back().name, "Game Events");
}

}  // namespace
