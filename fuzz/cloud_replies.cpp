// The game server's answers to a cloud load and a cloud save, as anything on
// the network could send them: the first byte picks the answer (load or save)
// and its HTTP code, the rest is the body. Each handler answers exactly once
// and never throws; a load that fails leaves the chunk version and the last
// confirmed copy as they were.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/rest/KVTRESTResponse.h"

namespace {

using KVT::Common::KVTCloudLoadResult;
using KVT::Common::KVTHttpStatusCode;
using KVT::Common::KVTResponseStatus;

class Client : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    using KVTCloudSaveClientQVCloud::OnLoadAnswer;
    using KVTCloudSaveClientQVCloud::OnSaveAnswer;
};

constexpr KVTHttpStatusCode kCodes[] = {KVTHttpStatusCode::OK, KVTHttpStatusCode::Forbidden,
                                        KVTHttpStatusCode::Conflict,
                                        KVTHttpStatusCode::InternalServerError};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    KVT::Common::KVTRESTResponse response;
    response.content = std::string(Fuzz::Text(data + 1, size - 1));
    response.statusCode = kCodes[data[0] % 4];
    response.responseStatus = response.statusCode == KVTHttpStatusCode::OK
                                  ? KVTResponseStatus::Completed
                                  : KVTResponseStatus::Error;
    Client client;
    client.latestChunkVersion = 7;
    client.lastConfirmedRemoteOnCloud = "baseline";
    int answers = 0;
    if (data[0] & 0x10) {
        client.OnSaveAnswer(response, [&](bool, std::string) { ++answers; });
    } else {
        client.OnLoadAnswer(response,
                            [&](bool error, std::string, KVTCloudLoadResult, std::string) {
                                ++answers;
                                if (!error) return;
                                Fuzz::Check(client.latestChunkVersion == 7);
                                Fuzz::Check(client.lastConfirmedRemoteOnCloud == "baseline");
                            });
    }
    Fuzz::Check(answers == 1);
    return 0;
}
