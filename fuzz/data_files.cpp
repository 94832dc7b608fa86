// The plain-text files of the data folder, as a person or another program
// could leave them: the first byte picks app-configuration.txt or
// engine-preferences.txt, the rest is the file. Neither reader throws; the
// configuration reads the same from the file as from its text; the
// preferences read from the file equal those read from its text, and the
// text they write reads back to itself.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace {

void AppConfiguration(std::string_view text) {
    using KVT::Platform::KVTAppConfiguration;
    const auto fromText = KVTAppConfiguration::FromText(text);
    const auto file = Fuzz::InputFile("app-configuration.txt", text);
    const auto fromFile = KVTAppConfiguration::LoadFromFile(file.string());
    if (!fromFile) return;
    for (const auto name : {KVTAppConfiguration::SAVE_STORE_CIPHER_KEY, std::string_view("a")})
        Fuzz::Check(fromFile->GetString(name) == fromText.GetString(name));
}

void EnginePreferences(std::string_view text) {
    using KVT::Platform::KVTPreferenceStore;
    KVTPreferenceStore fromText;
    fromText.ReadFileText(text);
    const std::string written = fromText.ToFileText();
    KVTPreferenceStore again;
    again.ReadFileText(written);
    Fuzz::Check(again.ToFileText() == written);
    const KVTPreferenceStore fromFile(Fuzz::InputFile("engine-preferences.txt", text).string());
    Fuzz::Check(fromFile.ToFileText() == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0)
        AppConfiguration(text);
    else
        EnginePreferences(text);
    return 0;
}
