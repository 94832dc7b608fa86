/*
 * Shows a promotion for another app while loading, if one is due. The component acts as a
 * template: ShowView checks the stored data, clones its own object under the parent and fills the
 * clone through FindParts and Populate, returning null when there is nothing to show. The clone
 * holds counted textures for icon and avatar, which its destructor gives back. ShouldDismissView
 * belongs on the returned view, since ShowView sets the start time there.
 */
#include "content/assets/KVTLoadingCPXView.h"

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/KVTFileAssetLoader.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace KVT::Assets {

namespace {

using Burst = KVTLoadingCPXDataStoreAccess::BurstData;

// Unspecified dates are taken as local already, so that tick values of different kinds can be
// compared.
System::DateTime Local(const System::DateTime& d) {
    return d.Kind() == System::DateTimeKind::Utc ? d.ToLocalTime() : d;
}

}  // namespace

KVTLoadingCPXView::KVTLoadingCPXView() = default;

KVTLoadingCPXView::~KVTLoadingCPXView() {
    ReleaseTextures();
}

void KVTLoadingCPXView::SetNextAvatar(const std::string& fileName,
                                      const std::string& assetBundlePath) {
    auto prefs = Platform::KVTEnginePreferences::Shared();
    if (!prefs) return;
    prefs->SetString(NEXT_AVATAR_FILENAME, fileName);
    prefs->SetString(NEXT_ASSETBUNDLE_PATH, assetBundlePath);
}

// A burst runs from its start up to but not including its end. Among those running the earliest
// start wins, and the first listed wins a tie: at 100, of 50-100, 80-200 and 60-150, the first is
// over and 60-150 is chosen. The pointer refers into the container, which must outlive it.
const Burst* KVTLoadingCPXView::FindMostRelevantBurst(
    const KVTLoadingCPXDataStoreAccess::BurstContainer& container, const System::DateTime& now) {
    const Burst* best = nullptr;
    const std::int64_t nowTicks = Local(now).Ticks();
    for (const Burst& burst : container.currentBursts) {
        const std::int64_t start = Local(burst.dateStart()).Ticks();
        const std::int64_t end = Local(burst.dateEnd()).Ticks();
        if (start > nowTicks || end <= nowTicks) continue;
        if (best == nullptr || start < Local(best->dateStart()).Ticks()) best = &burst;
    }
    return best;
}

KVTLoadingViewBase* KVTLoadingCPXView::ShowView(Engine::Object& parent) {
    if (!KVTLoadingCPXDataStoreAccess::GetIsAllowed()) return nullptr;
    const auto container = KVTLoadingCPXDataStoreAccess::GetCurrentBursts();
    if (!container || container->currentBursts.empty()) return nullptr;
    const System::DateTime now = Common::KVTDateTime::Now();
    const System::DateTime installed =
        Local(KVTLoadingCPXDataStoreAccess::FromTickForm(container->rawFreshInstall));
    // An install 23 hours ago shows nothing, one exactly 24 hours ago passes. An install date left
    // at its default 0 is in the year 1 and passes too.
    if (Local(now).Ticks() - installed.Ticks() < System::TimeSpan::TicksPerDay) return nullptr;
    // Just the best burst is considered; if its app is installed, no other takes its place.
    const Burst* burst = FindMostRelevantBurst(*container, now);
    if (burst == nullptr || burst->GetIsGetXPromoInstalled() || burst->burstAppTitle.empty())
        return nullptr;

    Engine::World& world = GetWorld();
    Engine::Object& copy = world.Clone(GetObject(), &parent);
    copy.SetActive(true);
    auto* view = copy.Find<KVTLoadingCPXView>();
    if (view == nullptr) view = &copy.Add<KVTLoadingCPXView>();
    // Copied by hand, so a component just added to the clone gets the settings as well.
    view->_layoutType = _layoutType;
    view->defaultAvatarTexture = defaultAvatarTexture;
    view->avatarAssetDefinitions = avatarAssetDefinitions;
    view->FindParts();
    HasViewBeenSeen = true;
    if (!view->Populate(*container, *burst)) {
        world.DestroyNow(copy);
        return nullptr;
    }
    view->timeSinceCPXViewShown = world.Clock().TimeSinceStart();
    return view;
}

bool KVTLoadingCPXView::ShouldDismissView() {
    return GetWorld().Clock().TimeSinceStart() - timeSinceCPXViewShown > MINIMUM_CPX_VIEW_TIME;
}

void KVTLoadingCPXView::FindParts() {
    Engine::Object& self = GetObject();
    auto part = [&self](const char* name, auto*& into) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(into)>>;
        // A part already set is kept; a missing child leaves null, which Populate and SetAvatar
        // skip.
        if (into == nullptr)
            if (Engine::Object* o = self.FindChild(name)) into = o->Find<T>();
    };
    part("Description", textDescription);
    part("Icon", rawImage);
    part("Avatar", rawAvatarImage);
}

bool KVTLoadingCPXView::Populate(const KVTLoadingCPXDataStoreAccess::BurstContainer& container,
                                 const Burst& burst) {
    if (textDescription != nullptr)
        textDescription->SetText("Like " + container.hostAppTitle + "?\nTry <b>" +
                                 burst.burstAppTitle + "</b>!");
    if (imageTextureAsset_) imageTextureAsset_->Unload();
    imageTextureAsset_ = KVTFileAssetLoader::LoadTexture(
        burst.iconPath, KVTFileAssetLoader::TextureFormat::ARGB32, Engine::TextureWrap::Clamp);
    const auto& icon = imageTextureAsset_ ? imageTextureAsset_->asset() : nullptr;
    // LoadTexture gives an empty texture rather than null for a missing or unreadable file, so the
    // width is tested. The icon is the one required part.
    if (!icon || icon->Width() == 0) return false;
    if (rawImage != nullptr) rawImage->SetTexture(icon);
    SetAvatar(GetAvatarTextureFromAssetBundle());
    return true;
}

// Tries the pair stored by SetNextAvatar first, then a random definition; null leaves the choice
// to SetAvatar's default.
std::shared_ptr<Engine::Texture> KVTLoadingCPXView::GetAvatarTextureFromAssetBundle() {
    auto load = [this](const std::string& file,
                       const std::string& bundle) -> std::shared_ptr<Engine::Texture> {
        if (file.empty() || bundle.empty()) return nullptr;
        auto asset = KVTAssetBundleAssetLoader::LoadAsset<Engine::Texture>(bundle, file);
        if (!asset || !asset->asset()) return nullptr;
        // The old avatar is let go only once the new one has loaded, so a failed attempt leaves it
        // in place.
        if (avatarTextureAsset_) avatarTextureAsset_->Unload();
        avatarTextureAsset_ = std::move(asset);
        return avatarTextureAsset_->asset();
    };
    if (auto prefs = Platform::KVTEnginePreferences::Shared())
        if (auto texture = load(prefs->GetString(NEXT_AVATAR_FILENAME),
                                prefs->GetString(NEXT_ASSETBUNDLE_PATH)))
            return texture;
    if (avatarAssetDefinitions.empty()) return nullptr;
    const auto& pick = avatarAssetDefinitions[static_cast<std::size_t>(
        Common::KVTUtil::GetSharedRandom().Next(static_cast<int>(avatarAssetDefinitions.size())))];
    return load(pick.fileName, pick.assetBundleName);
}

void KVTLoadingCPXView::SetAvatar(std::shared_ptr<Engine::Texture> texture) {
    if (rawAvatarImage == nullptr) return;
    if (!texture) texture = defaultAvatarTexture;
    if (!texture) {
        rawAvatarImage->GetObject().SetActive(false);
        return;
    }
    rawAvatarImage->SetTexture(std::move(texture));
}

void KVTLoadingCPXView::ReleaseTextures() {
    if (imageTextureAsset_) imageTextureAsset_->Unload();
    if (avatarTextureAsset_) avatarTextureAsset_->Unload();
    // Clearing the pointers turns a second call into a no-op and keeps one load from being
    // unloaded twice.
    imageTextureAsset_.reset();
    avatarTextureAsset_.reset();
}

}  // namespace KVT::Assets
