#pragma once
// The card-game layer's texts held by the card-game game manager: the game's
// emoji name, the play-menu button labels, the toolbar's leagues label and
// the forfeit dialog.
#include <string>

#include "content/localization/LocString.h"

namespace TBX::Content {

struct TBXLocStringConfiguration {
    KVT::Content::LocString gameEmojiRepresentation;
    KVT::Content::LocString playMenuDuringFTUE;
    KVT::Content::LocString playMenuRelaxedGame;
    KVT::Content::LocString playMenuCompetitiveGame;
    KVT::Content::LocString playMenuNewGameWithoutCompetitive;
    KVT::Content::LocString playMenuOnlineGame;
    // The toolbar's undo button while it serves as the leagues button.
    KVT::Content::LocString toolbarButtonCompetitiveGame;
    KVT::Content::LocString forfeitDialogTitle;
    KVT::Content::LocString forfeitDialogMessage;
    KVT::Content::LocString forfeitDialogButtonYes;
    KVT::Content::LocString forfeitDialogButtonNo;
};

// The game's emoji name; the empty text without a configuration or a key.
inline std::string GameEmojiText(const TBXLocStringConfiguration* configuration) {
    if (!configuration || !configuration->gameEmojiRepresentation.IsValid()) return {};
    return configuration->gameEmojiRepresentation.Get();
}

}  // namespace TBX::Content
