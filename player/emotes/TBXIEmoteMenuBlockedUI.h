#pragma once
// A part of the table that gives way while the person's emote menu is open
// (the seats' bubbles, the HUD): hidden when it opens, back when it closes.
namespace TBX::Emotes {

class TBXIEmoteMenuBlockedUI {
public:
    virtual ~TBXIEmoteMenuBlockedUI() = default;
    virtual void OnEmoteMenuShown() = 0;
    virtual void OnEmoteMenuHid() = 0;
};

}  // namespace TBX::Emotes
