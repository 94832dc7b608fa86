// The desktop's remote-configuration file, as a person or another program
// could leave it: read at a fetch and activated; a file that does not read
// leaves the active values as they were, and a read one gives every value as
// text.
#include "fuzz/FuzzSupport.h"
#include "platform/remoteconfig/KVTFileRemoteConfigClient.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Fuzz::InputFile("remote_config.json", Fuzz::Text(data, size));
    KVT::Platform::KVTFileRemoteConfigClient client(file, [] { return 0.0; });
    client.RestoreActivated({{"kept", "1"}});
    const bool fetched = client.Fetch();
    if (fetched) client.Activate();
    const auto values = client.GetAll();
    if (!fetched) {
        Fuzz::Check(values.size() == 1 && values.count("kept") == 1);
        return 0;
    }
    for (const auto& [key, value] : values) Fuzz::Check(client.GetValue(key) == value);
    return 0;
}
