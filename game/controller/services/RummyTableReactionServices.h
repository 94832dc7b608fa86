#pragma once
// What the table reactions ask of the banter logic and the emote manager:
// the banter logic offers a line for an event and says whether one played;
// the emote manager plays an emote in a seat's bubble (and may drop it) and
// keeps two once-per-round marks. Either may be absent: the reaction then
// skips that part.
#include <string>

namespace Rummy::Controller {

struct RummyBanterDrawContext {
    int actingPlayerIndex = 0;
    std::string cardRankString;
    int previousPlayerIndex = 0;
    bool drewFromDiscard = false;
};

class RummyBanterLogic {
public:
    virtual ~RummyBanterLogic() = default;
    virtual bool PlayBanterOnDraw(const RummyBanterDrawContext&) { return false; }
    virtual bool PlayBanterAtStartOfRound(const RummyBanterDrawContext&) { return false; }
    virtual bool PlayBanterOnMeldPlayed(int /*actingPlayerIndex*/) { return false; }
    virtual bool PlayBanterOnLayoff(int /*actingPlayerIndex*/, int /*meldOwnerIndex*/) {
        return false;
    }
    virtual bool PlayBanterOnJokerSwap(int /*actingPlayerIndex*/, int /*meldOwnerIndex*/) {
        return false;
    }
    virtual bool PlayBanterOnRummy(int /*actingPlayerIndex*/) { return false; }
    virtual bool PlayBanterOnGoOut(int /*actingPlayerIndex*/, bool /*drewFromDiscard*/) {
        return false;
    }
    virtual bool PlayBanterOnUndo() { return false; }
    virtual bool PlayBanterBeforeMove() { return false; }
};

class RummyEmoteManager {
public:
    virtual ~RummyEmoteManager() = default;
    virtual void TryPlayEmote(int seat, int emoteId) = 0;
    virtual void RecordCompletedPlay(int /*seat*/) {}
    // The round start: the once-per-round marks start over.
    virtual void ResetEmotesForNewRound() {
        hasPlayedUndoButtonEmoteThisRound = false;
        hasPlayedFewCardsLeftEmoteThisRound = false;
    }
    bool hasPlayedUndoButtonEmoteThisRound = false;
    bool hasPlayedFewCardsLeftEmoteThisRound = false;
};

// The emote ids the reactions use.
struct RummyEmotes {
    static constexpr int GrinningFaceWithBigEyes = 1000;
    static constexpr int CryingFace = 1001;
    static constexpr int LoudlyCryingFace = 1002;
    static constexpr int RaisedEyebrow = 1003;
    static constexpr int RelievedFace = 1004;
    static constexpr int WearyFace = 1005;
    static constexpr int FaceWithSpiralEyes = 1006;
    static constexpr int WorriedFace = 1007;
    static constexpr int SmirkingFace = 1009;
    static constexpr int GrinningFaceWithSmilingEyes = 1010;
    static constexpr int ThinkingFace = 1014;
    static constexpr int FaceWithOpenMouth = 1015;
    static constexpr int FaceSmilingWithSunglasses = 1101;
    static constexpr int FaceSmilingWithStarEyes = 1102;
    static constexpr int FaceWithMushroomCloudForehead = 1105;
};

}  // namespace Rummy::Controller
