/*
 * Builds the customizations page on data held in memory and lets a test steer it through plain
 * fields. The constructor fills the avatars, catalogue and pictures, then Reopen creates the
 * profile pages with the result of Services, and Open shows a tab and runs two frames. The service
 * lambdas capture the fixture and read its fields at each call, so unseen ids or the user's record
 * can be set after construction but before Open. What the page asks for comes back through calls,
 * savedRecords and the changed fields. The fixture must stay in place while its pages exist.
 */
#pragma once
// The customizations page over the real templates: picture avatars 10..15
// (display order reverses the ids, 15 inactive) with a picture colour of
// their own, a composed-avatar catalogue with its pictures, the page's
// services recording what they are asked, and the profile pages that open it.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "player/avatars/TBXOnlineAvatarDefinitions.h"
#include "player/screens/TBXPlayerProfilePages.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {

using namespace TBX::Profile;
using namespace TBX::Avatars;
using Options = TBXPlayerProfileCustomizationsToggleMenuView::Options;

// The default size of 32 is also what the band loops in the fixture's constructor count on.
inline std::shared_ptr<Engine::Texture> Solid(Engine::Color32 c, int size = 32) {
    auto t = std::make_shared<Engine::Texture>(size, size);
    t->Fill(c);
    t->Apply();
    return t;
}

template <typename T>
std::shared_ptr<const T> Part(std::int32_t id, std::int32_t order, std::string resource,
                              bool active = true) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    d->_displayOrder = order;
    d->_isActive = active;
    // Copies the text before resourceName takes it over by move; in the other order the name would
    // be read from a moved-from string.
    d->name = resource;
    d->assetBundleName = "avatars";
    d->resourceName = std::move(resource);
    return d;
}

struct CustomizationsFixture : ScreensFixture {
    // Picture avatars 10..15: display order reverses the ids; 15 is inactive.
    TBXPlayerProfileCustomizationsServices::AvatarList avatars;
    TBXOnlineAvatarDefinitions catalogue;
    std::map<std::string, std::shared_ptr<Engine::Texture>> pictures;
    std::int32_t currentAvatar = 12;
    std::set<std::int32_t> unseenAvatars, unseenHats;
    std::vector<std::string> calls;
    std::vector<TBXOnlineAvatarData> savedRecords;
    // Parts left unset here are drawn by the editor through the random service, except the hat,
    // which stays off.
    TBXOnlineAvatarData usersRecord;
    bool online = true;
    bool emotes = false, emotesUnseen = false;
    std::unique_ptr<TBXPlayerProfilePages> pages;

    explicit CustomizationsFixture(int w = 1280, int h = 720, bool recordingAvatarPage = true)
        : ScreensFixture(w, h, recordingAvatarPage) {
        for (std::int32_t id = 10; id <= 15; ++id) {
            auto a = std::make_shared<TBXAvatarDefinition>();
            a->_uniqueId = id;
            // Ids 10 to 15 get orders 10 down to 5. Among the active ones 14 comes first, with
            // order 6, and the current avatar 12, with order 8, comes third.
            a->_displayOrder = 20 - id;
            a->_isActive = id != 15;
            avatars.push_back(a);
        }
        // The hats are passed with 7 before 6 although 6 has the lower display order, so a test
        // can tell sorting by order from keeping the list as given. Overlay 4 is inactive and has
        // no picture.
        catalogue.SetDefinitions(
            {Part<AvatarBase>(1, 0, "base1"), Part<AvatarBase>(2, 1, "base2")},
            {Part<AvatarHairstyle>(1, 0, "hair1"), Part<AvatarHairstyle>(2, 1, "hair2")},
            {Part<AvatarHairColor>(1, 0, "c1"), Part<AvatarHairColor>(2, 1, "c2")},
            {Part<AvatarOverlay>(1, 0, "over1"), Part<AvatarOverlay>(2, 1, "over2"),
             Part<AvatarOverlay>(3, 2, "over3"), Part<AvatarOverlay>(4, 3, "off", false)},
            {Part<AvatarHat>(7, 1, "hat7"), Part<AvatarHat>(6, 0, "hat6")});
        // Bases fill the picture; each overlay paints a band on rows of its own.
        pictures["base1"] = Solid({200, 150, 120, 255});
        pictures["base2"] = Solid({90, 60, 40, 255});
        // Overlay i paints rows 8i and 8i + 1: 8 and 9, 16 and 17, 24 and 25. The row of the blue
        // band therefore tells which overlay a composed picture holds, and the last band still
        // fits in 32 rows.
        for (int i = 1; i <= 3; ++i) {
            auto t = Solid({0, 0, 0, 0});
            for (int x = 0; x < 32; ++x)
                for (int y = 8 * i; y < 8 * i + 2; ++y) t->SetPixel(x, y, {0, 0, 255, 255});
            t->Apply();
            pictures["over" + std::to_string(i)] = t;
        }
        // Fully transparent, so hair and hats never cover the skin colour or the bands that tests
        // read from the composed picture.
        pictures["hair1"] = pictures["hair2"] = Solid({0, 0, 0, 0});
        pictures["hat6"] = pictures["hat7"] = Solid({0, 0, 0, 0});
        // The profile screen is offered: items still to be seen carry badges.
        SetProfileViewable(true);
        Reopen();
    }
    void SetProfileViewable(bool viewable) {
        // Answers just the profile key and gives the caller's fallback for others. The switch is
        // captured by value because the callback is kept after this method returns.
        profile->LoadFirebaseRemoteCallback([viewable](std::string_view key, bool fallback) {
            return key == TBX::Profile::TBXPlayerProfileManager::KEY_FIREBASE_PLAYER_PROFILE
                       ? viewable
                       : fallback;
        });
    }
    TBXPlayerProfileCustomizationsServices Services() {
        TBXPlayerProfileCustomizationsServices s;
        s.offlineAvatars = [this] { return avatars; };
        s.avatarTexture = [](const TBXAvatarDefinition& a) {
            // The red channel is ten times the id, 100 to 150 for these avatars, so each has its
            // own colour; an id above 25 would overflow the byte.
            return Solid({static_cast<std::uint8_t>(a.UniqueId() * 10), 200, 90, 255});
        };
        s.currentAvatarId = [this] { return currentAvatar; };
        s.setCurrentAvatarId = [this](std::int32_t id) {
            currentAvatar = id;
            calls.push_back("avatar " + std::to_string(id));
        };
        s.refreshLeaguesHub = [this] { calls.push_back("hub"); };
        s.avatarNeedsToBeSeen = [this](std::int32_t id) { return unseenAvatars.count(id) > 0; };
        // Erasing the id makes the matching query above answer false from then on, as a saved seen
        // mark would.
        s.markAvatarSeen = [this](std::int32_t id) { unseenAvatars.erase(id); };
        s.hatNeedsToBeSeen = [this](std::int32_t id) { return unseenHats.count(id) > 0; };
        s.markHatSeen = [this](std::int32_t id) { unseenHats.erase(id); };
        s.onlinePlayEnabled = [this] { return online; };
        s.emotesSupported = [this] { return emotes; };
        s.emotesNeedToBeSeen = [this] { return emotesUnseen; };
        // Handed over as a pointer, so the catalogue has to live as long as the services and the
        // pages using them.
        s.onlineCatalogue = &catalogue;
        s.usersOnlineAvatar = [this] { return usersRecord; };
        // Only records the request: usersRecord is left alone, so the page keeps reading the
        // record the test has set.
        s.setUsersOnlineAvatar = [this](const TBXOnlineAvatarData& r) {
            savedRecords.push_back(r);
        };
        // Looks a part up by its resource name and ignores the bundle name; a name without a
        // picture gives null.
        s.componentLoader = [this](const std::string&, const std::string& name) {
            const auto it = pictures.find(name);
            return it == pictures.end() ? nullptr : it->second;
        };
        // The largest value each time, so a draw is predictable.
        s.random = [](std::int32_t min, std::int32_t max) { return max > min ? max - 1 : min; };
        s.playDoneSound = [this] { calls.push_back("doneSound"); };
        s.playTabChangeSound = [this] { calls.push_back("tabSound"); };
        s.playScrollTick = [this] { calls.push_back("tick"); };
        s.playArrowTap = [this] { calls.push_back("arrow"); };
        return s;
    }
    // New pages over the current services (after changing the fixture's switches).
    void Reopen() {
        // This local hides the fixture's member of the same name, which SetProfileViewable uses.
        TBXPlayerProfilePageServices profile;
        profile.playerName = [] { return std::string("Alex"); };
        // The new pages are built before the assignment destroys the old ones. Pointers obtained
        // from the earlier pages must not be used afterwards.
        pages = std::make_unique<TBXPlayerProfilePages>(*ui, world, "player/TBXPlayerProfilePage",
                                                        profile);
        pages->playOpenSound = [this] { calls.push_back("profileOpenSound"); };
        pages->playCustomizationsOpenSound = [this] { calls.push_back("openSound"); };
        pages->SetCustomizations("player/TBXPlayerProfileCustomizationsPage", Services());
    }
    TBXPlayerProfileCustomizationsPageController* Open(Options tab, bool fromProfile = false) {
        auto* page = pages->ShowCustomizationOptionsPage(tab, fromProfile);
        Steps(2);
        return page;
    }
    // Returns the element of the layout displayed at the moment of the call. After a turn of the
    // screen it has to be called again, since an earlier reference still means the previous
    // layout.
    static TBXPlayerProfileCustomizationsPageElements& Shown(
        TBXPlayerProfileCustomizationsPageController& c) {
        return *c.currentlyDisplayedElement;
    }
};

}  // namespace PlayerScreensTest
