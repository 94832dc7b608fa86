/*
 * Decides at start whether to load, keep or create the configuration, and reports the choice as an
 * outcome with a message. An existing file is judged first, then the presence of saves; a new key
 * is made only when there is neither file nor save. The settings go to
 * KVTAppConfiguration::Install, except when saves exist without a file, where nothing is installed
 * or written.
 */
#include "app/config/AppConfigurationSetup.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <random>

#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::App {
namespace {

namespace fs = std::filesystem;
using KVT::Platform::KVTAppConfiguration;

// Accepts exactly 16 hexadecimal digits in either case, though NewCipherKey writes lower case. The
// cast matters because isxdigit is undefined for a negative char.
bool IsCipherKey(const std::string& value) {
    if (value.size() != 16) return false;
    for (char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool HasSaves(const fs::path& folder) {
    std::error_code ec;
    for (const char* name : {"KVTPlayerPrefsA.txt", "KVTPlayerPrefsB.txt"})
        if (fs::exists(folder / name, ec)) return true;
    return false;
}

std::string ReadText(const fs::path& path) {
    std::string text;
    KVT::Platform::ReadWholeFile(path.string(), text);
    return text;
}

// Written to a temporary name, owner-only, then renamed, so a crash never
// leaves half a configuration.
bool WriteOwnerOnly(const fs::path& path, const std::string& text) {
    return KVT::Platform::WriteFileAtomically(path.string(), text).ok();
}

}  // namespace

std::string NewCipherKey() {
    std::random_device source;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key;
    // Each digit comes from its own draw. 16 divides the 2^32 values of a 32-bit draw evenly, so
    // the remainder favours no digit; 16 digits of 4 bits make 64 random bits.
    for (int i = 0; i < 16; ++i) key += kDigits[source() % 16];
    return key;
}

AppConfigurationSetup SetUpAppConfiguration(const fs::path& filesFolder,
                                            const fs::path& templateFile) {
    AppConfigurationSetup result;
    const fs::path path = filesFolder / kAppConfigurationFile;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        auto config = KVTAppConfiguration::LoadFromFile(path.string());
        const auto key =
            config ? config->GetString(KVTAppConfiguration::SAVE_STORE_CIPHER_KEY) : std::nullopt;
        // Both a file that does not load and a key of the wrong form fall through to the
        // kept-saves outcome below, without the file being rewritten.
        if (config && key && IsCipherKey(*key)) {
            KVTAppConfiguration::Install(std::move(*config));
            result.outcome = AppConfigurationSetup::Outcome::Loaded;
            return result;
        }
        // The other settings still serve; the unusable key is not offered.
        if (config) {
            config->SetString(KVTAppConfiguration::SAVE_STORE_CIPHER_KEY, "");
            KVTAppConfiguration::Install(std::move(*config));
        }
        result.outcome = AppConfigurationSetup::Outcome::KeptSavesWithoutKey;
        result.message = "The configuration file " + path.string() +
                         " is damaged or has no valid save key. The saved games are kept as "
                         "they are, and nothing is saved until the file is mended.";
        return result;
    }
    if (HasSaves(filesFolder)) {
        result.outcome = AppConfigurationSetup::Outcome::KeptSavesWithoutKey;
        result.message = "There are saved games in " + filesFolder.string() + " but no " +
                         kAppConfigurationFile +
                         " with their key. The saved games are kept as they are, and nothing "
                         "is saved until the file is put back.";
        return result;
    }
    std::string text = fs::exists(templateFile, ec) ? ReadText(templateFile) : std::string();
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += std::string(KVTAppConfiguration::SAVE_STORE_CIPHER_KEY) + " = " + NewCipherKey() + "\n";
    // On a first start the folder may not exist yet. The error code is not looked at, because a
    // folder that could not be made shows up as the failed write below.
    fs::create_directories(filesFolder, ec);
    if (!WriteOwnerOnly(path, text)) {
        result.outcome = AppConfigurationSetup::Outcome::Failed;
        result.message = "The configuration file " + path.string() +
                         " cannot be written, so nothing is saved this run.";
        // Without its key: saves made with a key that is then lost could never
        // be read again.
        KVTAppConfiguration::Install(KVTAppConfiguration::FromText(ReadText(templateFile)));
        return result;
    }
    // Installed only after the write has succeeded, so the key in use is also the one on disk. The
    // text in memory is parsed directly, without reading the file back.
    KVTAppConfiguration::Install(KVTAppConfiguration::FromText(text));
    result.outcome = AppConfigurationSetup::Outcome::Created;
    return result;
}

}  // namespace Rummy::App
