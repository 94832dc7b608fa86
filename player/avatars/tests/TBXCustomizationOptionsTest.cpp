// The card game's customization catalogue: emote and picture-avatar lookups
// (first match wins, empty entries passed over) and the cached avatar list.
#include <gtest/gtest.h>

#include "player/avatars/RummyAvatarManager.h"
#include "player/avatars/TBXCustomizationOptions.h"

using TBX::Avatars::TBXAvatarDefinition;
using TBX::Common::TBXCustomizationOptions;
using TBX::Emotes::TBXEmoteDefinition;

namespace {

std::shared_ptr<TBXEmoteDefinition> Emote(int id, const char* name) {
    auto e = std::make_shared<TBXEmoteDefinition>();
    e->_uniqueId = id;
    e->name = name;
    return e;
}
// The order and active flag decide an avatar's place in the built list; the name is derived from
// the id, so 4 gives "A4".
std::shared_ptr<TBXAvatarDefinition> Avatar(int id, int order, bool active = true) {
    auto a = std::make_shared<TBXAvatarDefinition>();
    a->_uniqueId = id;
    a->name = "A" + std::to_string(id);
    a->_displayOrder = order;
    a->_isActive = active;
    return a;
}

TEST(TBXCustomizationOptions, LookupsTakeTheFirstMatchAndPassOverEmptyEntries) {
    TBXCustomizationOptions options;
    EXPECT_TRUE(options.GetCustomizationEmotes().empty());
    options.SetEmoteDefinitions({Emote(1000, "first"), Emote(1001, "other"), Emote(1000, "twin")});
    // The leading null would crash a lookup that did not skip it. The two avatars share id 4, and
    // their display orders, 0 and 1, tell which one was returned.
    options.SetLocalAvatarDefinitions({nullptr, Avatar(4, 0), Avatar(4, 1)});
    EXPECT_EQ(options.FindEmoteDefinitionById(1000)->name, "first");
    EXPECT_FALSE(options.FindEmoteDefinitionById(7));
    EXPECT_EQ(options.FindAvatarDefinitionById(4)->DisplayOrder(), 0);
    EXPECT_FALSE(options.FindAvatarDefinitionById(9));
    // The lists are the catalogue's own.
    EXPECT_EQ(&options.GetCustomizationEmotes(), &options.emotes);
    // Comparing addresses proves that the getters return the stored lists and not equal copies.
    EXPECT_EQ(&options.GetAllEmoteDefinitions(), &options.emotes);
    EXPECT_EQ(&options.GetAllLocalAvatarDefinitions(), &options.avatarDefinitions);
}

// The cached list goes stale on purpose: neither a changed avatar nor a newly set list is seen
// until ClearAvatarList is called.
TEST(TBXCustomizationOptions, TheAvatarListIsBuiltOnceUntilCleared) {
    TBXCustomizationOptions options;
    auto late = Avatar(3, 0, false);
    options.SetLocalAvatarDefinitions({Avatar(1, 5), Avatar(2, 1), late});
    const auto& first = options.GetAvatars();
    ASSERT_EQ(first.size(), 2u);
    // Sorting is by display order, not by id: id 2 with order 1 comes before id 1 with order 5.
    EXPECT_EQ(first[0]->UniqueId(), 2);
    // The catalogue shares this object, so the avatar is now active there too, yet the cached list
    // still holds two entries.
    late->_isActive = true;
    EXPECT_EQ(&options.GetAvatars(), &first);
    EXPECT_EQ(options.GetAvatars().size(), 2u);
    // Setting the avatars keeps the cached list; clearing it shows the change.
    options.SetLocalAvatarDefinitions(options.avatarDefinitions);
    EXPECT_EQ(options.GetAvatars().size(), 2u);
    options.ClearAvatarList();
    ASSERT_EQ(options.GetAvatars().size(), 3u);
    // The rebuilt list is sorted by orders 0, 1 and 5, giving ids 3, 2 and 1.
    EXPECT_EQ(options.GetAvatars()[0]->UniqueId(), 3);

    TBXCustomizationOptions inactive;
    inactive.SetLocalAvatarDefinitions({Avatar(1, 0, false)});
    EXPECT_TRUE(inactive.GetAvatars().empty());
}

TEST(TBXCustomizationOptions, TheGamesOptionsAreTheCardGamesWithTheirOwnList) {
    Rummy::Avatars::RummyCustomizationOptions options;
    // Calls through the base reference show that the derived class's list is used even by code
    // that knows only the base.
    TBXCustomizationOptions& base = options;
    base.SetLocalAvatarDefinitions({Avatar(1, 2), Avatar(2, 2), Avatar(3, 1, false)});
    // The game's list keeps equal orders as listed, through the base too.
    const auto& list = base.GetAvatars();
    ASSERT_EQ(list.size(), 2u);
    // Ids 1 and 2 tie at order 2, so the one listed first stays first.
    EXPECT_EQ(list[0]->UniqueId(), 1);
    base.avatarDefinitions[2]->_isActive = true;
    base.ClearAvatarList();
    EXPECT_EQ(options.GetAvatars().size(), 3u);
}

}  // namespace
