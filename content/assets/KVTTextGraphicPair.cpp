/*
 * Shows a definition's picture and caption on a pair, and lets the swapper choose that definition
 * from a bank by index. The picture goes through the image loader's ChangeTexture, which also
 * releases the texture it loaded before.
 */
#include "content/assets/KVTTextGraphicPair.h"

#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

void KVTTextGraphicPair::SetImageAndText(const KVTTextGraphicDefinition& definition) {
    if (image != nullptr) {
        // With neither a sprite nor a path set, the previous picture stays while the caption still
        // changes.
        if (definition._sprite)
            image->ChangeTexture(*definition._sprite);
        else if (definition._resourceTexture.IsSet())
            image->ChangeTexture(definition._resourceTexture.assetPath());
    }
    if (label != nullptr)
        label->SetText(translate ? translate(definition._text) : definition._text);
}

void KVTHotSwapTextGraphicPair::OnCreated() {
    if (_targetTextGraphicPair == nullptr)
        _targetTextGraphicPair = GetObject().Find<KVTTextGraphicPair>();
}

void KVTHotSwapTextGraphicPair::SwapTo(int index) {
    // A refused swap leaves the shown pair and currentHotSwapIndex as they were. For a bank of 3,
    // indexes 0 to 2 pass.
    if (_targetTextGraphicPair == nullptr || !_bank || index < 0 || index >= _bank->Count()) {
        Common::KVTLogger::LogErrorFormat(
            "{0} can not swap to index {1}. Make sure the index is in range and it is setup for "
            "hotswapping!",
            GetObject().Name(), std::to_string(index));
        return;
    }
    _targetTextGraphicPair->SetImageAndText(_bank->Item(index));
    currentHotSwapIndex = index;
}

}  // namespace KVT::Assets
