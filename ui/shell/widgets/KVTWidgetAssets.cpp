/*
 * Turns names written as text into what a widget can show: a texture path into a sprite, and a
 * prefixed text name into a localized string key. Both report a failed look-up through an empty
 * result.
 */
#include "ui/shell/widgets/KVTWidgetAssets.h"

#include "content/localization/LocKeyNames.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace KVT::UI {

std::optional<Engine::Sprite> LoadSprite(Engine::World& world, std::string_view path) {
    if (path.empty()) return std::nullopt;
    auto texture = world.GetResources().Load<Engine::Texture>(path);
    if (!texture) return std::nullopt;
    return Engine::Sprite::FromTexture(texture);
}

Content::LocString LocStringFromName(std::string_view name) {
    using Content::LocKey;
    struct Set {
        std::string_view prefix;
        LocKey::Type type;
    };
    for (const Set set : {Set{"KVT.", LocKey::Type::KVT}, Set{"TBX.", LocKey::Type::TBX},
                          Set{"Game.", LocKey::Type::Game}}) {
        // substr stops at the end of a short name, so a name shorter than the prefix simply fails
        // to match.
        if (name.substr(0, set.prefix.size()) != set.prefix) continue;
        const std::string_view bare = name.substr(set.prefix.size());
        // "TBX.PLAY" is searched as "PLAY" among the TBX entries alone; the match is exact,
        // including case.
        for (const auto& entry : Content::LocKeyEntries(set.type)) {
            if (bare != entry.name) continue;
            switch (set.type) {
                case LocKey::Type::KVT:
                    return Content::LocString(LocKey::KVT(entry.value));
                case LocKey::Type::TBX:
                    return Content::LocString(LocKey::TBX(entry.value));
                case LocKey::Type::Game:
                    return Content::LocString(LocKey::Game(entry.value));
            }
        }
    }
    return {};
}

}  // namespace KVT::UI
