/*
 * Reads and writes the fields of the messages that come from the service, and makes an empty
 * message from its wire name. A message is made first and then filled by ReadBody, which calls the
 * ReadFields here; trouble with a field gathers in the reader, and FieldsRead later hands the
 * verdict to the validity check. WriteFields uses the same keys the other way, which also feeds
 * the log text, so the two must be changed together. Components are shared pointers, and a null
 * one means the part is absent.
 */
#include "online/protocol/TBXOnlineNetworkMessagesIn.h"

#include <algorithm>
#include <functional>
#include <map>

namespace TBX::Online::Network {
namespace {

using Need = TBXOnlineNetworkFieldReader::Need;

// A null component leaves its key out of the body altogether instead of writing a JSON null.
template <class T>
void WriteIf(TBXOnlineJson& body, const char* name, const std::shared_ptr<T>& component,
             const TBXOnlineNetworkContext& context) {
    if (component) body[name] = WriteComponent(*component, context);
}

TBXOnlineJson IntList(const std::vector<std::int32_t>& list) {
    // Starts as an explicit array because a default JSON value is null: an empty list must come
    // out as [], and the seats 2 and 5 as [2,5].
    TBXOnlineJson array = TBXOnlineJson::array();
    for (const std::int32_t v : list) array.push_back(v);
    return array;
}

}  // namespace

void TBXOnlineNetworkMessagePrepareGameIn::WriteFields(
    TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const {
    body["clientAppDataList"] = WriteComponentList(clientAppDataList, context);
    body["numberOfBots"] = numberOfBots;
}

void TBXOnlineNetworkMessagePrepareGameIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                      const TBXOnlineNetworkContext& context) {
    // Cleared first, so a message read a second time does not keep the entries of the earlier body
    // when the new one has no list.
    clientAppDataList.clear();
    if (const TBXOnlineJson* list = reader.Array("clientAppDataList"))
        clientAppDataList =
            ReadComponentList<TBXOnlineNetworkMessagePlayerAppData>(*list, reader, context);
    // Marked as required, so a body without it makes ReadBody return false; quietly taking 0 would
    // look like a game without bots.
    numberOfBots = reader.Int("numberOfBots", 0, Need::Required);
}

bool TBXOnlineNetworkMessageStartGameIn::IsMessageValid() const {
    // Field errors are looked at first, since a failed read may leave the members half filled.
    // Each pointer below is tested before its IsValid is called.
    if (!FieldsRead() || playerIndex < 0) return false;
    if (!serverSetup || !serverSetup->IsValid() || !gameSetup || !gameSetup->IsValid() ||
        !gameScore || !gameScore->IsValid() || !players)
        return false;
    // An empty list passes, because all_of holds when there is nothing to test; a single null
    // entry fails the whole message.
    return std::all_of(players->begin(), players->end(),
                       [](const auto& player) { return player && player->IsValid(); });
}

void TBXOnlineNetworkMessageStartGameIn::WriteFields(TBXOnlineJson& body,
                                                     const TBXOnlineNetworkContext& context) const {
    body["playerIndex"] = playerIndex;
    WriteIf(body, "serverSetup", serverSetup, context);
    WriteIf(body, "gameSetup", gameSetup, context);
    WriteIf(body, "gameScore", gameScore, context);
    // The list is held by pointer to tell absent from empty: null leaves the key out, while an
    // empty list still writes it.
    if (players) body["players"] = WriteComponentList(*players, context);
}

void TBXOnlineNetworkMessageStartGameIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                    const TBXOnlineNetworkContext& context) {
    // Seat 0 is a real seat and IsMessageValid refuses only negative ones, so an absent index has
    // to be caught here by Required and not by its default of 0.
    playerIndex = reader.Int("playerIndex", 0, Need::Required);
    serverSetup =
        ReadComponent<TBXOnlineNetworkComponentServerSetup>(reader, "serverSetup", context);
    gameSetup = ReadComponent<TBXOnlineNetworkComponentGameSetup>(reader, "gameSetup", context);
    gameScore = ReadGameScore(reader, "gameScore", context);
    // Without a list in the body the pointer stays null, which IsMessageValid refuses.
    players.reset();
    if (const TBXOnlineJson* list = reader.Array("players"))
        players = std::make_shared<std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayer>>>(
            ReadComponentList<TBXOnlineNetworkMessagePlayer>(*list, reader, context));
}

void TBXOnlinNetworkMessageStartRoundIn::WriteFields(TBXOnlineJson& body,
                                                     const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "roundState", roundState, context);
}

void TBXOnlinNetworkMessageStartRoundIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                    const TBXOnlineNetworkContext& context) {
    roundState = ReadRoundState(reader, "roundState", context);
}

void TBXOnlineNetworkMessageReadyStatusIn::WriteFields(TBXOnlineJson& body,
                                                       const TBXOnlineNetworkContext&) const {
    body["readyIndexes"] = IntList(readyIndexes);
}

void TBXOnlineNetworkMessageReadyStatusIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                      const TBXOnlineNetworkContext&) {
    readyIndexes = reader.IntArray("readyIndexes");
}

// Without a timer the caller gets a default timer value, so there is no null to test for. If
// GetShortenedTimer ran before, this gives the shortened time, because that method changes the
// component itself.
TBXOnlineNetworkTimer TBXOnlineNetworkMessageRoundOverIn::GetTimer() {
    return timer ? timer->GetTimer(false) : TBXOnlineNetworkTimer{};
}

TBXOnlineNetworkTimer TBXOnlineNetworkMessageRoundOverIn::GetShortenedTimer(
    std::int32_t subtraction) {
    if (!timer) return {};
    // Kept before the component is changed in place, for GetOriginalTimer to put back.
    originalDuration_ = timer->duration;
    // The difference is taken in 64 bits and held at zero: a duration of 30000 less 5000 leaves
    // 25000, while 3000 less 5000 would be -2000 and becomes 0.
    timer->duration =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(timer->duration) - subtraction);
    return timer->GetTimer(false);
}

TBXOnlineNetworkTimer TBXOnlineNetworkMessageRoundOverIn::GetOriginalTimer() {
    if (!timer) return {};
    // A negative value stands for no kept duration, and the timer is then used as it is. Otherwise
    // the kept duration is written back into the component, so later GetTimer calls see it too.
    if (originalDuration_ >= 0) timer->duration = originalDuration_;
    return timer->GetTimer(false);
}

void TBXOnlineNetworkMessageRoundOverIn::WriteFields(TBXOnlineJson& body,
                                                     const TBXOnlineNetworkContext& context) const {
    // Writes the component as it stands at this moment; the duration kept aside by
    // GetShortenedTimer is not part of the body.
    WriteIf(body, "timer", timer, context);
    WriteIf(body, "gameScore", gameScore, context);
}

void TBXOnlineNetworkMessageRoundOverIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                    const TBXOnlineNetworkContext& context) {
    timer = ReadComponent<TBXOnlineNetworkComponentTimer>(reader, "timer", context);
    gameScore = ReadGameScore(reader, "gameScore", context);
}

void TBXOnlineNetworkMessageGameOverIn::WriteFields(TBXOnlineJson& body,
                                                    const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "gameScore", gameScore, context);
}

void TBXOnlineNetworkMessageGameOverIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                   const TBXOnlineNetworkContext& context) {
    gameScore = ReadGameScore(reader, "gameScore", context);
}

void TBXOnlineNetworkMessageRequestNextTurnIn::WriteFields(TBXOnlineJson& body,
                                                           const TBXOnlineNetworkContext&) const {
    body["immediate"] = immediate;
}

void TBXOnlineNetworkMessageRequestNextTurnIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                          const TBXOnlineNetworkContext&) {
    immediate = reader.Bool("immediate");
}

TBXOnlineNetworkTimer TBXOnlineNetworkMessageRequestMoveIn::GetTimer(std::int32_t forPlayerIndex) {
    // The flag tells the component whether someone other than the seat to move is asking. For a
    // request to seat 2, seat 2 passes false and seat 0 passes true. Without a timer the result is
    // a default timer value.
    return timer ? timer->GetTimer(forPlayerIndex != playerIndex) : TBXOnlineNetworkTimer{};
}

void TBXOnlineNetworkMessageRequestMoveIn::WriteFields(
    TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const {
    body["moveIndex"] = moveIndex;
    body["playerIndex"] = playerIndex;
    WriteIf(body, "timer", timer, context);
}

void TBXOnlineNetworkMessageRequestMoveIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                      const TBXOnlineNetworkContext& context) {
    moveIndex = reader.Int("moveIndex");
    // The seat is marked as required because a missing one would otherwise read as a request to
    // seat 0.
    playerIndex = reader.Int("playerIndex", 0, Need::Required);
    timer = ReadComponent<TBXOnlineNetworkComponentTimer>(reader, "timer", context);
}

// Holds only the move, so that a message type with more to say can add its own fields and call
// this for the rest, as the rejected move does.
void TBXOnlineNetworkMessageMoveIn::WriteFields(TBXOnlineJson& body,
                                                const TBXOnlineNetworkContext& context) const {
    WriteIf(body, "move", move, context);
}

void TBXOnlineNetworkMessageMoveIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                               const TBXOnlineNetworkContext& context) {
    move = ReadComponent<TBXOnlineNetworkComponentMove>(reader, "move", context);
}

void TBXOnlineNetworkMessageRejectedMoveIn::WriteFields(
    TBXOnlineJson& body, const TBXOnlineNetworkContext& context) const {
    body["errorCode"] = errorCode;
    // The qualified call is needed because this override replaces the base one; without it the
    // rejected move would be missing from the body.
    TBXOnlineNetworkMessageMoveIn::WriteFields(body, context);
}

void TBXOnlineNetworkMessageRejectedMoveIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                       const TBXOnlineNetworkContext& context) {
    errorCode = reader.Int("errorCode");
    // Reads the move through the base, as WriteFields writes it. Both parts share one reader, so a
    // failure in either one fails the message.
    TBXOnlineNetworkMessageMoveIn::ReadFields(reader, context);
}

void TBXOnlineNetworkMessagePingIn::WriteFields(TBXOnlineJson& body,
                                                const TBXOnlineNetworkContext&) const {
    body["pingInterval"] = pingInterval;
    body["pingTimestamp"] = pingTimestamp;
}

void TBXOnlineNetworkMessagePingIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                               const TBXOnlineNetworkContext&) {
    pingInterval = reader.Int("pingInterval");
    // Read with Long, unlike the interval, which goes through Int; the reader call has to stay in
    // step with the width of the field.
    pingTimestamp = reader.Long("pingTimestamp");
}

void TBXOnlineNetworkMessageUpdateStatusIn::WriteFields(TBXOnlineJson& body,
                                                        const TBXOnlineNetworkContext&) const {
    body["playerIndex"] = playerIndex;
    body["hostIndex"] = hostIndex;
    body["botIndexes"] = IntList(botIndexes);
    body["readyIndexes"] = IntList(readyIndexes);
}

void TBXOnlineNetworkMessageUpdateStatusIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                       const TBXOnlineNetworkContext&) {
    playerIndex = reader.Int("playerIndex");
    hostIndex = reader.Int("hostIndex");
    // Both lists are replaced whole and not merged, so a seat that the service no longer names
    // drops out of the message's list.
    botIndexes = reader.IntArray("botIndexes");
    readyIndexes = reader.IntArray("readyIndexes");
}

void TBXOnlineNetworkMessageSendStateIn::WriteFields(TBXOnlineJson& body,
                                                     const TBXOnlineNetworkContext& context) const {
    body["playerIndex"] = playerIndex;
    WriteIf(body, "serverSetup", serverSetup, context);
    WriteIf(body, "gameSetup", gameSetup, context);
    WriteIf(body, "roundState", roundState, context);
    WriteIf(body, "gameScore", gameScore, context);
    // The players are a plain list here, not a pointer as in the start-game message, so the key is
    // written even when there are none.
    body["players"] = WriteComponentList(players, context);
}

void TBXOnlineNetworkMessageSendStateIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                    const TBXOnlineNetworkContext& context) {
    playerIndex = reader.Int("playerIndex");
    // The parts are read independently of each other: when one is absent, the reading of the rest
    // still goes on. This lets one message carry the whole state or only the parts that exist.
    serverSetup =
        ReadComponent<TBXOnlineNetworkComponentServerSetup>(reader, "serverSetup", context);
    gameSetup = ReadComponent<TBXOnlineNetworkComponentGameSetup>(reader, "gameSetup", context);
    roundState = ReadRoundState(reader, "roundState", context);
    gameScore = ReadGameScore(reader, "gameScore", context);
    // Emptied before reading, so that a body without players cannot leave those of an earlier read
    // in place.
    players.clear();
    if (const TBXOnlineJson* list = reader.Array("players"))
        players = ReadComponentList<TBXOnlineNetworkMessagePlayer>(*list, reader, context);
}

void TBXOnlineNetworkMessageRejectedMessageIn::WriteFields(TBXOnlineJson& body,
                                                           const TBXOnlineNetworkContext&) const {
    body["errorCode"] = errorCode;
    body["message"] = message;
}

void TBXOnlineNetworkMessageRejectedMessageIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                          const TBXOnlineNetworkContext&) {
    errorCode = reader.Int("errorCode");
    message = reader.String("message");
}

void TBXOnlineNetworkMessageTerminateIn::WriteFields(TBXOnlineJson& body,
                                                     const TBXOnlineNetworkContext&) const {
    body["errorCode"] = errorCode;
}

void TBXOnlineNetworkMessageTerminateIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                    const TBXOnlineNetworkContext&) {
    errorCode = reader.Int("errorCode");
}

void TBXOnlineNetworkMessageEmoteIn::WriteFields(TBXOnlineJson& body,
                                                 const TBXOnlineNetworkContext&) const {
    // The field list lives in Write, and its counterpart in Read, so an emote field is added there
    // and not in these two overrides. The context is not used.
    Write(body);
}

void TBXOnlineNetworkMessageEmoteIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                const TBXOnlineNetworkContext&) {
    Read(reader);
}

std::string TBXOnlineNetworkMessageGenericIn::GetPrintString() const {
    // The base text is made with a qualified call, which skips virtual dispatch; a plain
    // GetPrintString() here would call itself without end. Print then receives both the message
    // and that text.
    return Print(*this, TBXOnlineNetworkMessageAnyTimeIn::GetPrintString());
}

void TBXOnlineNetworkMessageGenericIn::WriteFields(TBXOnlineJson& body,
                                                   const TBXOnlineNetworkContext&) const {
    Write(body);
}

void TBXOnlineNetworkMessageGenericIn::ReadFields(TBXOnlineNetworkFieldReader& reader,
                                                  const TBXOnlineNetworkContext&) {
    Read(reader);
}

// Gives a new, still empty message for a wire name, owned by the caller, who fills it with
// ReadBody. The name must match exactly; an unknown one gives null, which the caller has to test
// for. A new incoming message type must be added to the table here, or its name stays unknown.
std::unique_ptr<TBXOnlineNetworkMessageIn> MakeIncomingMessage(const std::string& name) {
    using Factory = std::function<std::unique_ptr<TBXOnlineNetworkMessageIn>()>;
    // Built once, on the first call, and constant afterwards; the language makes that first
    // initialisation happen once even with several threads.
    static const std::map<std::string, Factory> factories = [] {
        std::map<std::string, Factory> m;
        // The pointer argument only carries the type T, so passing null is fine: it is never
        // followed. The entry is assigned by name, so if two types had the same MESSAGE_NAME the
        // one added later would replace the earlier one without notice.
        auto add = [&m]<class T>(T*) { m[T::MESSAGE_NAME] = [] { return std::make_unique<T>(); }; };
        add(static_cast<TBXOnlineNetworkMessagePrepareGameIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageStartGameIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessagePrepareRoundIn*>(nullptr));
        add(static_cast<TBXOnlinNetworkMessageStartRoundIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageReadyStatusIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageRoundOverIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageGameOverIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageRequestNextTurnIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageRequestMoveIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageSendMoveIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageVerifiedMoveIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageRejectedMoveIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessagePingIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageUpdateStatusIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageSendStateIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageRejectedMessageIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageTerminateIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageEmoteIn*>(nullptr));
        add(static_cast<TBXOnlineNetworkMessageGenericIn*>(nullptr));
        return m;
    }();
    const auto it = factories.find(name);
    // The stored factory runs on each call, so no two callers share a message object.
    return it == factories.end() ? nullptr : it->second();
}

}  // namespace TBX::Online::Network
