/*
 * Looks up a layout by id in a reader filled from text resources and hands it to the derived
 * playfield, which builds the stacks. LoadLayouts has to come before a build by id, or the builder
 * is called with null. ChangeLayout builds first and then has the positioner prepare and place the
 * new stacks.
 */
#include "game/base/KVTLayoutPlayfield.h"

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Playfield {

void KVTLayoutPlayfield::DoFirstUpdate() {
    _currLayoutId = -1;
    Engine::Handle<Engine::Component> self(this);
    // The reader's callback holds a handle instead of this, so a load asked for after the
    // component is gone yields no text.
    _layoutReader = std::make_unique<KVTLayoutsReader>(
        [self](std::string_view name) -> std::optional<std::string> {
            Engine::Component* c = self.Get();
            if (c == nullptr) return std::nullopt;
            auto text = c->GetWorld().GetResources().Load<Engine::TextAsset>(name);
            if (!text) return std::nullopt;
            return text->Text();
        });
}

bool KVTLayoutPlayfield::LoadLayouts(std::string_view resourceName) {
    if (!_layoutReader) DoFirstUpdate();
    return _layoutReader->LoadLayouts(resourceName);
}

void KVTLayoutPlayfield::CreateStacksBasedOnLayout(std::int32_t layoutId) {
    // Stored before the lookup, so an id that is not held also becomes the current one, and
    // ChangeLayout ignores a repeat of it.
    _currLayoutId = layoutId;
    if (!_layoutReader || _layoutReader->NumLayouts() == 0) {
        CreateStacksBasedOnLayout(static_cast<const KVTLayoutsReader::Layout*>(nullptr));
        return;
    }
    if (const KVTLayoutsReader::Layout* layout = _layoutReader->GetLayout(layoutId)) {
        CreateStacksBasedOnLayout(layout);
        return;
    }
    Common::KVTLogger::LogError("ERROR : layout requested does not exist, id = " +
                                std::to_string(layoutId));
}

void KVTLayoutPlayfield::ChangeLayout(std::int32_t layoutId) {
    if (layoutId == _currLayoutId) return;
    CreateStacksBasedOnLayout(layoutId);
    if (KVTPlayfieldPositioner* p = positioner()) {
        p->InitializeLayout();
        p->LayoutCardStacks();
    }
}

void KVTLayoutPlayfield::LayoutCardStacks() {
    if (KVTPlayfieldPositioner* p = positioner()) p->LayoutCardStacks();
}

}  // namespace KVT::Playfield
