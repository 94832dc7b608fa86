/*
 * Turns the records carried in room messages into JSON bodies and back, compares and copies moves,
 * and works out the time left on a service timer. Each Write fills the body it is given, and
 * nested records go through WriteComponent; reading mirrors this with an inner reader per nested
 * object, whose failure is passed to the outer one. Without a codec in the context, inputs and
 * rules are written as text and read back as none. The field names in a Write and its Read must
 * match, since nothing else ties them together. All timers share one replaceable clock.
 */
#include "online/protocol/TBXOnlineNetworkComponents.h"

#include <chrono>

#include "online/protocol/TBXIOnlineNetworkGameCodec.h"
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

namespace TBX::Online::Network {
namespace {

using Need = TBXOnlineNetworkFieldReader::Need;

// A static inside a function is built on the first call, so the clock can be set or read even
// while static objects of other files are still being constructed.
std::function<std::int64_t()>& AppClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

TBXOnlineJson WriteInput(const TBX::Model::TBXIModelInput& input,
                         const TBXOnlineNetworkContext& context) {
    if (context.codec) return context.codec->EncodeInput(input);
    // This text goes one way only: the move's Read fills an input through a codec or not at all.
    return input.ToString();
}

}  // namespace

TBXOnlineJson WriteComponent(const TBXOnlineNetworkComponent& component,
                             const TBXOnlineNetworkContext& context) {
    TBXOnlineJson body = TBXOnlineJson::object();
    component.Write(body, context);
    return body;
}

std::shared_ptr<TBXOnlineNetworkComponentGameScore> ReadGameScore(
    TBXOnlineNetworkFieldReader& reader, const char* name, const TBXOnlineNetworkContext& context) {
    std::shared_ptr<TBXOnlineNetworkComponentGameScore> fresh;
    if (context.codec) fresh = context.codec->MakeGameScore();
    // Covers both a missing codec and a codec that made nothing. Without an object to fill,
    // ReadComponent would return none even for a score that is present.
    if (!fresh) fresh = std::make_shared<TBXOnlineNetworkComponentGameScore>();
    return ReadComponent(reader, name, context, std::move(fresh));
}

std::shared_ptr<TBXOnlineNetworkComponentRoundState> ReadRoundState(
    TBXOnlineNetworkFieldReader& reader, const char* name, const TBXOnlineNetworkContext& context) {
    std::shared_ptr<TBXOnlineNetworkComponentRoundState> fresh;
    if (context.codec) fresh = context.codec->MakeRoundState();
    if (!fresh) {
        // The base round state is abstract, so there is no plain one to fall back on. The field is
        // still looked up, so that a value that is not an object fails the reader here too.
        reader.Object(name);
        return nullptr;
    }
    return ReadComponent(reader, name, context, std::move(fresh));
}

void TBXOnlineNetworkComponentServerSetup::Write(TBXOnlineJson& body,
                                                 const TBXOnlineNetworkContext&) const {
    body["responseBuffer"] = responseBuffer;
    body["minimumInactivityTimer"] = minimumInactivityTimer;
    body["restoreInactivityTimer"] = restoreInactivityTimer;
    body["maximumReconnectionMs"] = maximumReconnectionMs;
}

void TBXOnlineNetworkComponentServerSetup::Read(TBXOnlineNetworkFieldReader& reader,
                                                const TBXOnlineNetworkContext&) {
    responseBuffer = reader.Int("responseBuffer");
    minimumInactivityTimer = reader.Int("minimumInactivityTimer");
    restoreInactivityTimer = reader.Int("restoreInactivityTimer");
    maximumReconnectionMs = reader.Int("maximumReconnectionMs");
}

void TBXOnlineNetworkComponentGameSetup::Write(TBXOnlineJson& body,
                                               const TBXOnlineNetworkContext& context) const {
    // With no rules the field is left out, and a later Read then gives none again.
    if (!rules) return;
    if (context.codec)
        body["rules"] = context.codec->EncodeRules(*rules);
    else
        body["rules"] = rules->IsValid() ? "valid rules" : "invalid rules";
}

void TBXOnlineNetworkComponentGameSetup::Read(TBXOnlineNetworkFieldReader& reader,
                                              const TBXOnlineNetworkContext& context) {
    // Cleared first so that reading into a used object cannot keep old rules. When the field or
    // the codec is missing, the rules stay none and IsValid is false.
    rules.reset();
    const TBXOnlineJson* value = reader.Get("rules");
    if (value && context.codec) rules = context.codec->DecodeRules(*value);
}

void TBXOnlineNetworkComponentGameScore::Write(TBXOnlineJson& body,
                                               const TBXOnlineNetworkContext&) const {
    body["roundScored"] = roundScored;
}

void TBXOnlineNetworkComponentGameScore::Read(TBXOnlineNetworkFieldReader& reader,
                                              const TBXOnlineNetworkContext&) {
    roundScored = reader.Int("roundScored");
}

std::int64_t TBXOnlineNetworkComponentTimer::CurrentAppTime() {
    if (AppClock()) return AppClock()();
    using namespace std::chrono;
    // The system clock is used because the result counts from 1970; a steady clock has no fixed
    // starting date.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A timer already asked for its time keeps its arrival moment from the old clock, so a swap shifts
// its time left by the difference between the two clocks.
void TBXOnlineNetworkComponentTimer::SetAppClock(std::function<std::int64_t()> clock) {
    AppClock() = std::move(clock);
}

// Estimates the service's present time from its own stamp, the latency and the local time passed
// since the first call. With begin 1000, now 4000, latency 100, duration 10000 and buffer 500
// included, the total is 10500 and the first call gives 1000 + 10500 - 4100 = 7400 left; 2000 ms
// later it gives 5400.
TBXOnlineNetworkTimer TBXOnlineNetworkComponentTimer::GetTimer(bool includeBufferOnTotalTime) {
    // A value below 1 means the arrival moment is not fixed yet, so a replaced clock must return
    // at least 1 for the moment to stick.
    if (appRetrieval_ < 1) appRetrieval_ = CurrentAppTime();
    // Widened before adding, so that duration plus buffer cannot overflow 32 bits in the sum.
    const std::int64_t total =
        static_cast<std::int64_t>(duration) + (includeBufferOnTotalTime ? buffer : 0);
    // Only a difference of local times enters here, so the local clock need not agree with the
    // service's clock.
    const std::int64_t estimatedNow = now + latency + (CurrentAppTime() - appRetrieval_);
    const std::int64_t left = begin + total - estimatedNow;
    TBXOnlineNetworkTimer timer;
    // Held at 0 once the timer has run out, so the time passed never exceeds the whole duration.
    timer.timeLeft = left > 0 ? static_cast<float>(left) : 0.0f;
    timer.timeDuration = static_cast<std::int32_t>(total);
    // Leaves the buffer out even when the total includes it, so timeLeft can be larger than
    // visualDuration.
    timer.visualDuration = duration;
    return timer;
}

void TBXOnlineNetworkComponentTimer::Write(TBXOnlineJson& body,
                                           const TBXOnlineNetworkContext&) const {
    body["begin"] = begin;
    body["now"] = now;
    body["latency"] = latency;
    body["duration"] = duration;
    body["buffer"] = buffer;
}

void TBXOnlineNetworkComponentTimer::Read(TBXOnlineNetworkFieldReader& reader,
                                          const TBXOnlineNetworkContext&) {
    begin = reader.Long("begin");
    now = reader.Long("now");
    latency = reader.Long("latency");
    duration = reader.Int("duration");
    buffer = reader.Int("buffer");
}

bool TBXOnlineNetworkComponentMove::EqualsValue(
    const TBXOnlineNetworkComponentMove* comparison) const {
    if (!comparison) return false;
    if (playerIndex != comparison->playerIndex || nextTurnIndex != comparison->nextTurnIndex ||
        nextTurnType != comparison->nextTurnType || moveIndex != comparison->moveIndex)
        return false;
    // When either input is missing, the moves are equal only if both are. This also guards the
    // dereference below.
    if (!moveInput || !comparison->moveInput) return !moveInput && !comparison->moveInput;
    return moveInput->EqualsValue(*comparison->moveInput);
}

void TBXOnlineNetworkComponentMove::PopulateWithMove(const TBXOnlineNetworkComponentMove& move) {
    playerIndex = move.playerIndex;
    nextTurnIndex = move.nextTurnIndex;
    nextTurnType = move.nextTurnType;
    moveIndex = move.moveIndex;
    sourceType = move.sourceType;
    // Copies the pointer, not the input, so both moves then share one object and a change to it
    // shows in both.
    moveInput = move.moveInput;
}

void TBXOnlineNetworkComponentMove::Write(TBXOnlineJson& body,
                                          const TBXOnlineNetworkContext& context) const {
    body["playerIndex"] = playerIndex;
    body["nextTurnIndex"] = nextTurnIndex;
    body["nextTurnType"] = nextTurnType;
    body["moveIndex"] = moveIndex;
    if (moveInput) body["moveInput"] = WriteInput(*moveInput, context);
    body["sourceType"] = sourceType;
}

void TBXOnlineNetworkComponentMove::Read(TBXOnlineNetworkFieldReader& reader,
                                         const TBXOnlineNetworkContext& context) {
    // Marked required because IsValid accepts 0, so a seat that was merely defaulted could not be
    // told from a real one.
    playerIndex = reader.Int("playerIndex", 0, Need::Required);
    nextTurnIndex = reader.Int("nextTurnIndex", -1);
    nextTurnType = reader.String("nextTurnType");
    moveIndex = reader.Int("moveIndex");
    sourceType = reader.String("sourceType");
    moveInput.reset();
    const TBXOnlineJson* input = reader.Get("moveInput");
    // An input that cannot be decoded leaves moveInput none, which makes the move invalid through
    // IsValid.
    if (input && context.codec) moveInput = context.codec->DecodeInput(*input);
}

void TBXOnlineNetworkComponentRoundState::Write(TBXOnlineJson& body,
                                                const TBXOnlineNetworkContext& context) const {
    body["seed"] = seed;
    body["roundNumber"] = roundNumber;
    body["dealerIndex"] = dealerIndex;
    body["nextTurnIndex"] = nextTurnIndex;
    body["nextTurnType"] = nextTurnType;
    body["begin"] = begin;
    // The open move is a whole message, so it writes its own body instead of going through
    // WriteComponent. Either move is left out when there is none.
    if (openMove) body["openMove"] = openMove->ToBody(context);
    if (pendingMove) body["pendingMove"] = WriteComponent(*pendingMove, context);
}

void TBXOnlineNetworkComponentRoundState::Read(TBXOnlineNetworkFieldReader& reader,
                                               const TBXOnlineNetworkContext& context) {
    seed = reader.Int("seed");
    roundNumber = reader.Int("roundNumber");
    dealerIndex = reader.Int("dealerIndex", 0, Need::Required);
    nextTurnIndex = reader.Int("nextTurnIndex", -1);
    nextTurnType = reader.String("nextTurnType");
    begin = reader.Long("begin");
    openMove.reset();
    if (const TBXOnlineJson* open = reader.Object("openMove")) {
        openMove = std::make_shared<TBXOnlineNetworkMessageRequestMoveIn>();
        // ReadBody's failure has to be carried over by hand, as ReadComponent does for plain
        // components; otherwise a broken open move would go unnoticed by whoever checks the outer
        // reader.
        if (!openMove->ReadBody(*open, context)) reader.ok = false;
    }
    pendingMove = ReadComponent<TBXOnlineNetworkComponentMove>(reader, "pendingMove", context);
}

void TBXOnlineNetworkComponentGameRoomStatus::Write(TBXOnlineJson& body,
                                                    const TBXOnlineNetworkContext&) const {
    body["roundNumber"] = roundNumber;
    body["roundScored"] = roundScored;
    body["nextTurnIndex"] = nextTurnIndex;
    body["nextTurnType"] = nextTurnType;
    body["moveIndex"] = moveIndex;
}

void TBXOnlineNetworkComponentGameRoomStatus::Read(TBXOnlineNetworkFieldReader& reader,
                                                   const TBXOnlineNetworkContext&) {
    roundNumber = reader.Int("roundNumber");
    roundScored = reader.Int("roundScored");
    // Falls back to -1, the field's own starting value, because 0 would name a real seat.
    nextTurnIndex = reader.Int("nextTurnIndex", -1);
    nextTurnType = reader.String("nextTurnType");
    moveIndex = reader.Int("moveIndex");
}

void TBXOnlineNetworkMessagePlayerAppData::Write(TBXOnlineJson& body,
                                                 const TBXOnlineNetworkContext&) const {
    body["level"] = level;
    body["avatar"] = avatar;
    body["avatarTrophyRewardKey"] = avatarTrophyRewardKey;
}

void TBXOnlineNetworkMessagePlayerAppData::Read(TBXOnlineNetworkFieldReader& reader,
                                                const TBXOnlineNetworkContext&) {
    level = reader.Int("level");
    avatar = reader.String("avatar");
    avatarTrophyRewardKey = reader.String("avatarTrophyRewardKey");
}

void TBXOnlineNetworkMessagePlayer::Write(TBXOnlineJson& body,
                                          const TBXOnlineNetworkContext& context) const {
    body["playerIndex"] = playerIndex;
    body["state"] = state;
    // A player without app data can still be written, but what is read back from it fails IsValid,
    // which needs the app data.
    if (appData) body["appData"] = WriteComponent(*appData, context);
}

void TBXOnlineNetworkMessagePlayer::Read(TBXOnlineNetworkFieldReader& reader,
                                         const TBXOnlineNetworkContext& context) {
    playerIndex = reader.Int("playerIndex", 0, Need::Required);
    state = reader.String("state");
    appData = ReadComponent<TBXOnlineNetworkMessagePlayerAppData>(reader, "appData", context);
}

}  // namespace TBX::Online::Network
