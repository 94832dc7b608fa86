#pragma once
// The running game's sounds, each reaching the app's audio manager: the
// card-game base's audio service (shuffle and flourish at a deal, a refused
// move's error, the victory), the special opponent's sound table for the
// XP-boost popup, the view stack's window sounds, the controls' and the
// shell widgets' named sounds (a paginated popup's arrows among them), the
// hints' tutorial and reminder sounds, the toolbar's hint and tap sounds,
// the meld-break warning and the special opponent's intro on the table.
// The hooks are cleared again when this goes; it goes before the shell, the
// table, the hints and the audio manager it wires.
#include <memory>

#include "app/play/RummyPlayCoreAudio.h"
#include "app/play/RummyPlaySpecialOpponentAudio.h"

namespace Rummy::Audio {
class RummyAudioManager;
}
namespace Rummy::Talk {
class RummyHintManager;
}

namespace Rummy::App {

class RummyPlayShell;
class RummyPlayTable;

class RummyPlaySounds {
public:
    // With reportPlayed, every hook prints "sound <hook> <clip file> at
    // <seconds>" as it starts, the seconds of the app clock (the tests'
    // record of what a run played, and when).
    RummyPlaySounds(Audio::RummyAudioManager& audio, RummyPlayShell& shell, RummyPlayTable& table,
                    Talk::RummyHintManager& hints, bool reportPlayed);
    ~RummyPlaySounds();
    RummyPlaySounds(const RummyPlaySounds&) = delete;
    RummyPlaySounds& operator=(const RummyPlaySounds&) = delete;

private:
    void AttachViewSounds();
    void AttachHintSounds();
    void AttachTableSounds();
    // Plays the hook of that name of the game's set; the next of a shuffled
    // cycle for a list.
    void Play(std::string_view hook) const;
    void PlayNextOf(std::string_view list) const;

    Audio::RummyAudioManager& audio_;
    RummyPlayShell& shell_;
    RummyPlayTable& table_;
    Talk::RummyHintManager& hints_;
    RummyPlayCoreAudio core_;
    RummyPlaySpecialOpponentAudio specialOpponent_;
};

}  // namespace Rummy::App
