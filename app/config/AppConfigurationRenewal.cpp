/*
 * Builds the new configuration as one text in memory: the template, then the old file's settings
 * without their key line, then a fresh key from NewCipherKey. The old file is read first and the
 * result is written in one atomic step, so a failed read returns before anything is written. Only
 * the file changes here; the new text is not installed as the running configuration.
 */
#include "app/config/AppConfigurationRenewal.h"

#include <string>
#include <string_view>

#include "app/config/AppConfigurationSetup.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::App {

namespace {

namespace fs = std::filesystem;
using KVT::Platform::KVTAppConfiguration;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The setting lines of a configuration's text, but the save store's key;
// comments and empty lines go (the shipped file brings its own comments).
std::string SettingsWithoutKey(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // On a last line without a newline, end is npos: substr(0, npos) above took the whole
        // rest, and text must be emptied here, since npos + 1 wraps to 0 and the loop would read
        // the same line for ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // Trimming the name drops the key line whether it is written "name=value" or "name =
        // value". The comparison is exact, including case.
        if (Trim(line.substr(0, eq)) == KVTAppConfiguration::SAVE_STORE_CIPHER_KEY) continue;
        kept.append(line);
        kept += '\n';
    }
    return kept;
}

}  // namespace

bool RenewAppConfigurationAfterDeletion(const fs::path& filesFolder, const fs::path& templateFile) {
    const fs::path path = filesFolder / kAppConfigurationFile;
    std::string old;
    if (const auto read =
            KVT::Platform::ReadWholeFile(path.string(), old, KVT::Platform::kMaxSettingsFileBytes);
        !read.ok()) {
        KVT::Common::KVTLogger::LogWarning(
            "App configuration: the file could not be read to be made anew (" + read.Describe() +
            ")");
        return false;
    }
    std::string text;
    std::error_code ec;
    if (fs::exists(templateFile, ec))
        KVT::Platform::ReadWholeFile(templateFile.string(), text,
                                     KVT::Platform::kMaxSettingsFileBytes);
    // Without this newline a template ending in "a = 1" would run into the first kept setting and
    // spoil both lines.
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += SettingsWithoutKey(old);
    text += std::string(KVTAppConfiguration::SAVE_STORE_CIPHER_KEY) + " = " + NewCipherKey() + "\n";
    if (!KVT::Platform::WriteFileAtomically(path.string(), text).ok()) {
        KVT::Common::KVTLogger::LogWarning(
            "App configuration: the file made anew after the deletion could not be written");
        return false;
    }
    KVT::Common::KVTLogger::Log("App configuration: made anew after the deletion, with a new key");
    return true;
}

}  // namespace Rummy::App
