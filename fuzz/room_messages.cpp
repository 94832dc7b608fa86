// The room connection's frames and the room messages' MessagePack bodies:
// a frame splits into its type and body and joins back to the same bytes; a
// body decodes within every cap or is refused with a reason, never with a
// fault; a decoded body encodes to bytes that decode to the same body; and
// the message of the frame's name reads it and answers its validity and log
// questions.
#include "fuzz/FuzzSupport.h"
#include "online/protocol/TBXOnlineNetworkWire.h"
#include "online/protocol/tests/OnlineProtocolTestGame.h"
#include "online/transport/TBXOnlineRealtimeFrame.h"

namespace {

using namespace TBX::Online::Network;
using TBX::Online::Network::Realtime::TBXOnlineRealtimeFrame;

const OnlineProtocolTest::TestCodec kCodec;
const TBXOnlineNetworkContext kContext{&kCodec};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = Fuzz::Text(data, size);
    const auto frame = TBXOnlineRealtimeFrame::Decode(bytes);
    if (!frame) return 0;
    Fuzz::Check(TBXOnlineRealtimeFrame::Encode(frame->type, frame->body) == bytes);

    std::string refusal;
    const auto body = DecodeBody(frame->body, {}, &refusal);
    Fuzz::Check(body.has_value() == refusal.empty());
    if (body) {
        Fuzz::Check(body->is_object());
        // Written again, a 32-bit float takes 64 bits, so the bytes may grow
        // past the byte cap; every other cap holds as it did.
        const std::string again = EncodeBody(*body);
        TBXOnlineNetworkWireLimits roomy;
        roomy.maxBytes = again.size();
        const auto back = DecodeBody(again, roomy);
        Fuzz::Check(back.has_value());
        // Compared as bytes: a NaN is never equal to itself.
        Fuzz::Check(EncodeBody(*back) == again);
    }

    const auto decoded = DecodeIncomingMessage(frame->type, frame->body, kContext);
    Fuzz::Check(decoded.refusal == refusal || !decoded.message);
    if (decoded.status == TBXOnlineNetworkDecodedMessage::Status::Decoded) {
        Fuzz::Check(body.has_value());
        decoded.message->IsMessageValid();
        Fuzz::Check(!decoded.message->GetPrintString().empty());
    }
    return 0;
}
