#pragma once
// A picture with a translated caption, and the swapper that shows entry i of
// a bank of such pairs. The caption is a text key; the pair turns it into the
// current language's text through its translator (set by the screen that owns
// it, from the localization tables), so the caption follows the language.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/assets/KVTHotSwapper.h"
#include "content/assets/KVTRawImageResourceLoader.h"
#include "engine/ui/Label.h"

namespace KVT::Assets {

struct KVTTextGraphicDefinition {
    std::optional<Engine::Sprite> _sprite;
    KVTStringBackedTextureAsset _resourceTexture;
    std::string _text;  // a text key
};

using KVTHotSwapTextGraphicDefinitionBank = KVTHotSwapBank<KVTTextGraphicDefinition>;
template <typename EnumType>
using KVTTypedHotSwapTextGraphicDefinitionBank =
    KVTTypedHotSwapBank<KVTHotSwapTextGraphicDefinitionBank, EnumType>;

class KVTTextGraphicPair : public Engine::Component {
public:
    using Translator = std::function<std::string(std::string_view key)>;

    KVTRawImageResourceLoader* image = nullptr;
    Engine::UI::Label* label = nullptr;
    // Without one the key itself is shown.
    Translator translate;

    // The sprite when the definition has one, else its resource picture; then the caption.
    void SetImageAndText(const KVTTextGraphicDefinition& definition);
};

class KVTHotSwapTextGraphicPair : public KVTHotSwapper<KVTHotSwapTextGraphicDefinitionBank> {
public:
    using KVTHotSwapper::SwapTo;
    KVTTextGraphicPair* _targetTextGraphicPair = nullptr;
    void SwapTo(int index) override;

protected:
    void OnCreated() override;
};

}  // namespace KVT::Assets
