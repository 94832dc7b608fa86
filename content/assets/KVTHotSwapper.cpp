/*
 * Shows the entries of a bank on a UI image or as a material's main texture, and lets a world read
 * swappers and sprite banks from data. RegisterHotSwapTypes adds the component types and a loader
 * that turns JSON bytes into a bank, which setBank then hands to a swapper. SwapTo checks target,
 * bank and index before it draws, so a refused swap leaves both picture and index as they were.
 * Assigning a bank draws nothing by itself; a SwapTo has to follow.
 */
#include "content/assets/KVTHotSwapper.h"

#include <functional>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteField.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

void KVTHotSwapImage::DescribeFields(Engine::FieldTable<KVTHotSwapImage>& t) {
    t.Property("bank", &KVTHotSwapImage::bank, &KVTHotSwapImage::setBank)
        .Field("targetImage", &KVTHotSwapImage::_targetImage);
}

// The explicit target wins; without one the image is looked up on each call rather than stored, so
// one added to the object later is still found.
Engine::UI::Image* KVTHotSwapImage::targetImage() const {
    if (Engine::UI::Image* image = _targetImage.Get()) return image;
    return GetObject().Find<Engine::UI::Image>();
}

void KVTHotSwapImage::SwapTo(int index) {
    Engine::UI::Image* image = targetImage();
    if (image == nullptr || !_bank || index < 0 || index >= _bank->Count()) {
        Common::KVTLogger::LogErrorFormat(
            "{0} can not swap to index {1}. Make sure the index is in range and it is setup for "
            "hotswapping!",
            GetObject().Name(), std::to_string(index));
        return;
    }
    image->SetSprite(_bank->Item(index));
    currentHotSwapIndex = index;
}

void KVTHotSwapImage::SetTargetImage(const std::optional<Engine::Sprite>& sprite) {
    if (Engine::UI::Image* image = targetImage(); image != nullptr && sprite)
        image->SetSprite(sprite);
}

// Fills in the renderer only when none was set, so one assigned before creation is kept.
void KVTHotSwapMeshRendererMaterialBase::OnCreated() {
    if (_targetMeshRenderer == nullptr)
        _targetMeshRenderer = GetObject().Find<Engine::MeshRenderer>();
}

void KVTHotSwapMeshRendererMaterialBase::setMaterialIndex(int index) {
    // GetNumMaterials() is the highest index, not a count, so it serves directly as the upper
    // bound: with the base's 0, a request for 3 becomes 0 and returns below as unchanged.
    const int limited = std::clamp(index, 0, GetNumMaterials());
    if (limited == _materialIndex) return;
    _materialIndex = limited;
    SwapTo(currentHotSwapIndex);
}

void KVTHotSwapMeshRendererMaterialBase::SwapTo(int index) {
    // An index outside the bank is logged as unprepared, not read past the end.
    if (_targetMeshRenderer == nullptr || !_bank || index < 0 || index >= _bank->Count()) {
        Common::KVTLogger::LogError(GetObject().Name() + " is not set up for hot swapping!");
        return;
    }
    if (Engine::Material* material = targetMaterial())
        material->SetTexture(Engine::Material::kMainTexture, _bank->Item(index));
    currentHotSwapIndex = index;
}

Engine::Material* KVTHotSwapMeshRendererMaterial::targetMaterial() {
    return &_targetMeshRenderer->GetMaterial();
}

Engine::Material* KVTHotSwapMeshRendererSharedMaterial::targetMaterial() {
    return _targetMeshRenderer->SharedMaterial().get();
}

namespace {

// The typed sprite banks by name: a new empty bank and its member count.
struct TypedImageBank {
    std::string_view name;
    std::function<std::shared_ptr<KVTHotSwapImageBank>()> make;
    int count;
};

template <typename Bank, typename EnumType>
TypedImageBank Typed(std::string_view name) {
    return {name, [] { return std::make_shared<Bank>(); }, static_cast<int>(EnumType::Count)};
}

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. A new typed sprite bank needs a row here before a file can name it; null means the
// name is unknown.
const TypedImageBank* FindTypedImageBank(std::string_view name) {
    static const TypedImageBank banks[] = {
        Typed<KVTButtonImagesBank, ButtonImages>("KVTButtonImagesBank"),
        Typed<KVTChallengeSolvedImageBank, KVTDailyChallengeStatus>("KVTChallengeSolvedImageBank"),
        Typed<KVTCrownImageBank, CrownImages>("KVTCrownImageBank"),
        Typed<KVTSelectedImageBank, SelectedImages>("KVTSelectedImageBank"),
        Typed<KVTTrophyImageBank, TrophyImages>("KVTTrophyImageBank"),
        Typed<KVTSettingsIconBank, SettingsIconType>("KVTSettingsIconBank"),
        Typed<KVTWinningDealImageBank, WinningDealImages>("KVTWinningDealImageBank"),
        Typed<KVTLeaderboardImageBank, LeaderboardImages>("KVTLeaderboardImageBank"),
    };
    for (const auto& bank : banks)
        if (bank.name == name) return &bank;
    return nullptr;
}

std::shared_ptr<KVTHotSwapImageBank> LoadImageBank(Engine::Resources& resources,
                                                   const std::string& path,
                                                   const std::string& bytes) {
    Engine::FieldReadContext c(path, &resources);
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) c.Fail("a sprite bank is a JSON object");
    const TypedImageBank* typed = nullptr;
    if (auto it = doc.find("bank"); it != doc.end()) {
        Engine::FieldReadContext::Scope at(c, "bank");
        typed = FindTypedImageBank(Engine::ReadText(*it, c));
        if (!typed) c.Fail("unknown typed bank");
    }
    // Runs before the lookup of "items", so a misspelt key such as "item" is reported by its own
    // name rather than as a missing list.
    for (const auto& [key, value] : doc.items())
        if (key != "bank" && key != "items") {
            Engine::FieldReadContext::Scope at(c, key);
            c.Fail("unknown sprite bank field");
        }
    auto bank = typed ? typed->make() : std::make_shared<KVTHotSwapImageBank>();
    auto items = doc.find("items");
    // The lines after a Fail count on it not returning: here *items would otherwise dereference
    // the end iterator.
    if (items == doc.end()) c.Fail("a sprite bank needs \"items\"");
    Engine::FieldReadContext::Scope at(c, "items");
    Engine::ReadValue(*items, bank->items, c);
    // SwapTo casts an enumeration member straight to an index, so a typed bank needs an entry for
    // every one: a KVTWinningDealImageBank with 4 items is refused, as WinningDealImages has 5
    // members.
    if (typed && bank->Count() != typed->count)
        c.Fail("expected " + std::to_string(typed->count) + " items, one per member of " +
               std::string(typed->name));
    return bank;
}

}  // namespace

void RegisterHotSwapTypes(Engine::World& world) {
    auto& registry = world.Registry();
    // The first type stands for the whole set, so a second call for the same world changes
    // nothing.
    if (registry.Find(std::type_index(typeid(KVTHotSwapImage)))) return;
    registry.Register<KVTHotSwapImage>("KVTHotSwapImage");
    registry.Register<KVTHotSwapMeshRendererMaterial>("KVTHotSwapMeshRendererMaterial");
    registry.Register<KVTHotSwapMeshRendererSharedMaterial>("KVTHotSwapMeshRendererSharedMaterial");
    Engine::Resources& resources = world.GetResources();
    resources.RegisterLoader<KVTHotSwapImageBank>(
        {".json"}, [&resources](const std::string& path, std::string bytes) {
            return LoadImageBank(resources, path, bytes);
        });
}

}  // namespace KVT::Assets
