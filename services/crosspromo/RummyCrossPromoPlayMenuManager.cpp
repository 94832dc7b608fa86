/*
 * Rotates the play menu's promotion through a list of apps, passing over installed ones where it
 * can. Saved values restore the last choice, and DoFirstUpdate turns the saved index back into a
 * selection, so loading has to come first. Each new game raises a counter that
 * ReadyToShowPromotion tests. Showing the promotion marks it as seen, and the next new game then
 * moves on to another app. The current selection is a pointer into the app list, so that list must
 * not be resized or reordered while a selection is held.
 */
#include "services/crosspromo/RummyCrossPromoPlayMenuManager.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy {

using TBX::TBXCrossPromoButtonAvatarConfig;

RummyCrossPromoPlayMenuManager::RummyCrossPromoPlayMenuManager(
    Services services, std::vector<TBX::TBXCrossPromoPlayMenuButtonScriptableObject> promos)
    : appPromoList(std::move(promos)), services_(std::move(services)) {
    // Walks the member list because the parameter has already been moved from. The click handlers
    // capture this manager's address, so it must not move or be destroyed while they can still
    // run.
    for (auto& promo : appPromoList)
        promo.SetKVTCrossPromoPlayMenuButtonPromoObject([this] { CrossPromoClickAction(); });
}

RummyCrossPromoPlayMenuManager* RummyCrossPromoPlayMenuManager::gameInstance() {
    // Null when there is no instance or when the registered one is of another class.
    return dynamic_cast<RummyCrossPromoPlayMenuManager*>(KVTCrossPromoPlayMenuManager::instance());
}

void RummyCrossPromoPlayMenuManager::DoFirstUpdate() {
    // The saved index may not fit the list: -1 means nothing was saved, and a saved 4 is out of
    // range once the list has 3 apps. Either case leaves no selection, so a new promotion is
    // assigned below.
    const bool inside = currentPromoAppCycleIndex >= 0 &&
                        currentPromoAppCycleIndex < static_cast<int>(appPromoList.size());
    currentSelection =
        inside ? &appPromoList[static_cast<std::size_t>(currentPromoAppCycleIndex)] : nullptr;
    currentPromo = currentSelection ? currentSelection->GetPromoPlayButton() : nullptr;
    if (!currentSelection || (currentPromo && currentPromo->IsPromoAppInstalled()))
        AssignNewPromotion();
}

namespace {

// Bounds for the saved numbers that LoadMyData clamps. The app cycle index is not among them,
// because its limit is the list's size and DoFirstUpdate checks it there.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyCrossPromoPlayMenuManager",
    {{RummyCrossPromoPlayMenuManager::KEY_TBX_CURRENT_PROMOTION_AVATAR_ID, 0, 1000000},
     {RummyCrossPromoPlayMenuManager::KEY_TBX_GAMES_SINCE_LAST_VISIBLE_CROSS_PROMO, 0, 10000000},
     // The type of the promoted avatar's asset bundle, as the promotion's
     // configuration numbers them.
     {RummyCrossPromoPlayMenuManager::KEY_TBX_CURRENT_PROMO_AVATAR_ASSET_BUNDLE_ID, 0, 1000000}}};

}  // namespace

void RummyCrossPromoPlayMenuManager::LoadMyData(KVT::Common::KVTIStorageReader& r) {
    // The default -1 lies outside any list, which sets it apart from a saved choice of the first
    // app.
    currentPromoAppCycleIndex = r.GetInt(KEY_TBX_CURRENT_PROMOTION_APP_CYCLE_INDEX, -1);
    currentPromoTypeId = r.GetString(KEY_TBX_CURRENT_PROMOTION_TYPE_ID, "").value_or("");
    currentPromoAvatarId = kStoredKeys.Clamp(KEY_TBX_CURRENT_PROMOTION_AVATAR_ID,
                                             r.GetInt(KEY_TBX_CURRENT_PROMOTION_AVATAR_ID, 0));
    currentPromoHasBeenSeen = r.GetBool(KEY_TBX_CURRENT_PROMOTION_SEEN, false);
    gamesSinceLastVisibleCrossPromo =
        kStoredKeys.Clamp(KEY_TBX_GAMES_SINCE_LAST_VISIBLE_CROSS_PROMO,
                          r.GetInt(KEY_TBX_GAMES_SINCE_LAST_VISIBLE_CROSS_PROMO, 0));
    currentPromoAvatarAssetBundleTypeID =
        kStoredKeys.Clamp(KEY_TBX_CURRENT_PROMO_AVATAR_ASSET_BUNDLE_ID,
                          r.GetInt(KEY_TBX_CURRENT_PROMO_AVATAR_ASSET_BUNDLE_ID, 0));
}

// The selection pointers are not stored; DoFirstUpdate rebuilds them from the index. The keys must
// match those in LoadMyData, or a value falls back to its default at the next start.
void RummyCrossPromoPlayMenuManager::SaveMyData(KVT::Common::KVTIStorageWriter& w) {
    w.SetInt(KEY_TBX_CURRENT_PROMOTION_APP_CYCLE_INDEX, currentPromoAppCycleIndex);
    w.SetString(KEY_TBX_CURRENT_PROMOTION_TYPE_ID, currentPromoTypeId);
    w.SetInt(KEY_TBX_CURRENT_PROMOTION_AVATAR_ID, currentPromoAvatarId);
    w.SetBool(KEY_TBX_CURRENT_PROMOTION_SEEN, currentPromoHasBeenSeen);
    w.SetInt(KEY_TBX_GAMES_SINCE_LAST_VISIBLE_CROSS_PROMO, gamesSinceLastVisibleCrossPromo);
    w.SetInt(KEY_TBX_CURRENT_PROMO_AVATAR_ASSET_BUNDLE_ID, currentPromoAvatarAssetBundleTypeID);
}

// Searches forward from the current app and wraps around. With 4 apps, the current one at 2 and
// app 3 installed, it tries 3, then 0, and returns 0. Only an empty list gives -1.
int RummyCrossPromoPlayMenuManager::FindNextPromoIndex() const {
    const int n = static_cast<int>(appPromoList.size());
    if (n == 0) return -1;
    const auto installed = [&](int i) {
        const auto& promo = appPromoList[static_cast<std::size_t>(i)].GetPromoPlayButton();
        // A promotion without a button object counts as not installed.
        return promo && promo->IsPromoAppInstalled();
    };
    if (currentPromoAppCycleIndex < 0 || currentPromoAppCycleIndex >= n) {
        // Nothing chosen yet: every position once, else the first.
        for (int i = 0; i < n; ++i)
            if (!installed(i)) return i;
        return 0;
    }
    const int start = currentPromoAppCycleIndex;
    // With a single app the first step lands back on the start, so the loop body never runs. If
    // all the others are installed the current one is kept, even if it is installed too;
    // ReadyToShowPromotion then refuses it.
    for (int i = (start + 1) % n; i != start; i = (i + 1) % n)
        if (!installed(i)) return i;
    return start;
}

void RummyCrossPromoPlayMenuManager::AssignNewPromotion() {
    // Cleared before the choice, so neither an empty list nor an app without a variant keeps the
    // previous app's avatar or seen mark.
    gamesSinceLastVisibleCrossPromo = 0;
    currentPromoAvatarId = 0;
    currentPromoAvatarAssetBundleTypeID = 0;
    currentPromoHasBeenSeen = false;
    const int next = FindNextPromoIndex();
    if (next < 0) {
        currentSelection = nullptr;
        currentPromo.reset();
        currentPromoTypeId.clear();
        currentPromoAppCycleIndex = 0;
        return;
    }
    currentSelection = &appPromoList[static_cast<std::size_t>(next)];
    currentPromo = currentSelection->GetPromoPlayButton();
    currentPromoTypeId = currentSelection->typeId;
    currentPromoAppCycleIndex = next;
    // The avatar is drawn once per assignment and saved, so the same one comes back after a
    // restart. Without a variant both ids stay 0.
    if (const TBXCrossPromoButtonAvatarConfig* variant = currentSelection->PickRandomConfig()) {
        currentPromoAvatarId = variant->avatarId;
        currentPromoAvatarAssetBundleTypeID = variant->avatarAssetBundleTypeID;
    }
}

// Needs a selected app that is not installed, enough games won and enough games since the last
// assignment; the base class then has the final say. Without the win-count service the count is
// taken as 0.
bool RummyCrossPromoPlayMenuManager::ReadyToShowPromotion() {
    if (!currentSelection || !currentPromo || currentPromo->IsPromoAppInstalled()) return false;
    const int won = services_.numGamesEverWon ? services_.numGamesEverWon() : 0;
    return won >= MIN_GAMES_WON_REQUIRED &&
           gamesSinceLastVisibleCrossPromo >= MIN_GAMES_BETWEEN_PROMOTIONS &&
           KVTCrossPromoPlayMenuManager::ReadyToShowPromotion();
}

// Copies the selection's picture, texts and colors into the promotion object that the button is
// drawn from. It can also replace the promotion, so callers should read the current one only
// afterwards.
void RummyCrossPromoPlayMenuManager::UpdateVisibleValues() {
    if (!currentSelection || !currentPromo) return;
    if (currentPromoAvatarAssetBundleTypeID ==
        TBXCrossPromoButtonAvatarConfig::RELAXED_AVATARS_ASSET_BUNDLE_ID) {
        auto picture = services_.relaxedAvatarPicture
                           ? services_.relaxedAvatarPicture(currentPromoAvatarId)
                           : std::nullopt;
        // No picture for the saved avatar means this promotion cannot be drawn as chosen, so
        // another is assigned and its picture asked for. This is tried once and not in a loop; if
        // the second picture is missing too, the icon is left empty.
        if (!picture) {
            AssignNewPromotion();
            if (!currentSelection || !currentPromo) return;
            picture = services_.relaxedAvatarPicture
                          ? services_.relaxedAvatarPicture(currentPromoAvatarId)
                          : std::nullopt;
        }
        // The reassignment above may have picked an avatar of another bundle type, and the picture
        // fetched here applies only to this type.
        if (currentPromoAvatarAssetBundleTypeID ==
            TBXCrossPromoButtonAvatarConfig::RELAXED_AVATARS_ASSET_BUNDLE_ID)
            currentPromo->secondaryIcon = picture.value_or("");
    } else if (currentPromoAvatarAssetBundleTypeID ==
               TBXCrossPromoButtonAvatarConfig::LEAGUES_AVATARS_ASSET_BUNDLE_ID) {
        currentPromo->secondaryIcon =
            services_.leaguesAvatarPicture
                ? services_.leaguesAvatarPicture(currentPromoAvatarId).value_or("")
                : std::string();
    }
    // Set after the picture step, because that step may have changed the selection and the avatar
    // id that these texts depend on.
    currentPromo->mainText = currentSelection->GetDescriptionTextByAvatarId(currentPromoAvatarId);
    const auto& t = TBX::TBXCrossPromoPlayMenuButtonScriptableObject::translate;
    // Without a translate function the button's text is used as written.
    currentPromo->overrideButtonText =
        t ? t(currentSelection->buttonText) : currentSelection->buttonText;
    currentPromo->backgroundColor = currentSelection->backgroundColor;
    currentPromo->downloadButtonColor = currentSelection->buttonColor;
}

void RummyCrossPromoPlayMenuManager::UpdatePromotionUI(
    KVT::CrossPromotion::KVTCrossPromoPlayMenuButtonUI& button) {
    // Has to run before the base class draws the button, or the button would show the previous
    // values.
    UpdateVisibleValues();
    KVTCrossPromoPlayMenuManager::UpdatePromotionUI(button);
    // Reports one impression per assignment however often the button is redrawn. The flag is
    // saved, so a restart does not report it again, while AssignNewPromotion clears it for the
    // next app.
    if (currentPromo && !currentPromoHasBeenSeen) {
        currentPromoHasBeenSeen = true;
        CrossPromoImpressionAction();
    }
}

std::string RummyCrossPromoPlayMenuManager::GetAvatarAnalyticsName() const {
    if (!currentSelection) return {};
    const auto name = currentSelection->GetAnalyticsWithAvatarId(currentPromoAvatarId);
    // A missing name and an empty one both become the generic name, so an event for a selected app
    // always carries a non-empty type.
    return name && !name->empty() ? *name : std::string("partner_generic");
}

void RummyCrossPromoPlayMenuManager::Log(const char* event) const {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        // The parameters are passed by address, so they must live until the call returns.
        const KVT::Platform::AnalyticsParameters params{{"TBX_type", GetAvatarAnalyticsName()}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, event, &params);
    }
}

void RummyCrossPromoPlayMenuManager::CrossPromoImpressionAction() {
    TrySendQVXImpressionEvent();
    Log("TBX_Shown");
}

// The handler shared by all the list's promotions: it acts on the current promotion, whichever
// button object was clicked.
void RummyCrossPromoPlayMenuManager::CrossPromoClickAction() {
    if (currentPromo) currentPromo->LaunchAppStorePage();
    TrySendQVXClickEvent();
    Log("TBX_Download");
}

void RummyCrossPromoPlayMenuManager::OnNewGameStarted() {
    ++gamesSinceLastVisibleCrossPromo;
    // The count is raised first, so when a seen promotion is replaced the counter ends at 0 and
    // this game does not count toward the new one's wait. An unseen promotion stays and keeps
    // gathering games.
    if (currentPromoHasBeenSeen) AssignNewPromotion();
}

// The id is compared with the Android package name and the first match wins. An unknown id gives
// empty text here, while GetNameForCrossPromoAppId gives no value.
std::string RummyCrossPromoPlayMenuManager::GetSpriteForCrossPromoAppId(
    const std::string& id) const {
    for (const auto& p : appPromoList)
        if (p.androidPackageName == id) return p.appIcon;
    return {};
}

std::optional<std::string> RummyCrossPromoPlayMenuManager::GetNameForCrossPromoAppId(
    const std::string& id) const {
    for (const auto& p : appPromoList)
        if (p.androidPackageName == id) return p.typeId;
    return std::nullopt;
}

}  // namespace Rummy
