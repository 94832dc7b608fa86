// Every key that the code and the assets name is in the key catalogue, and
// every catalogue key has an English text of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "LocalizationTestSupport.h"

namespace {

using namespace LocTest;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Any name other than KVT or TBX counts as Game; the callers pass only those three names, as their
// patterns match nothing else.
LocKey::Type TypeOf(const std::string& set) {
    return set == "KVT" ? LocKey::Type::KVT : set == "TBX" ? LocKey::Type::TBX : LocKey::Type::Game;
}

bool Known(const std::string& set, const std::string& name) {
    for (const auto& e : LocKeyEntries(TypeOf(set)))
        if (name == e.name) return true;
    return false;
}

std::vector<fs::path> Files(const fs::path& root,
                            std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> out;
    // The directory iterator would throw on a missing root, so such a root gives an empty list and
    // adds nothing to the check.
    if (!fs::exists(root)) return out;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (!f.is_regular_file()) continue;
        for (auto ext : extensions)
            if (f.path().extension() == ext) out.push_back(f.path());
    }
    return out;
}

// Scans sources and JSON assets as plain text for key references and looks each one up in the
// catalogue. Misses are collected in a set, so one run reports them all in sorted order, and a key
// repeated within a file appears once.
TEST(KeyCatalogue, HoldsEveryKeyTheCodeAndTheAssetsName) {
    const fs::path root = RUMMY_SOURCE_DIR;
    std::set<std::string> missing;
    // LocKey::Game::JOKER gives the set Game and the name JOKER. LocKey::Type::KVT does not match,
    // since Type is not among the three sets.
    const std::regex inCode(R"(LocKey::(KVT|TBX|Game)::([A-Z][A-Z0-9_]*))");
    // Keys looked up by their name, in whichever set holds them.
    const std::regex byNameInCode(R"re(\b(?:Text|TextFormat|TranslateKey)\("([A-Z][A-Z0-9_]*)")re");
    for (const char* dir :
         {"content", "game", "engine", "foundations", "app", "ui", "player", "meta"}) {
        for (const auto& file : Files(root / dir, {".h", ".cpp"})) {
            // The regex iterators point into this string, so it must be a named local that
            // outlives the loops.
            const std::string text = ReadAll(file);
            for (std::sregex_iterator it(text.begin(), text.end(), inCode), end; it != end; ++it) {
                const std::string set = (*it)[1], name = (*it)[2];
                // INVALID_KEY marks the absence of a key, so it is not looked up.
                if (name != "INVALID_KEY" && !Known(set, name))
                    missing.insert(set + "." + name + " (" + fs::relative(file, root).string() +
                                   ")");
            }
            for (std::sregex_iterator it(text.begin(), text.end(), byNameInCode), end; it != end;
                 ++it) {
                const std::string name = (*it)[1];
                // These calls carry no set, so a name is missing only when all three sets lack it.
                if (!Known("KVT", name) && !Known("TBX", name) && !Known("Game", name))
                    missing.insert(name + " (" + fs::relative(file, root).string() + ")");
            }
        }
    }
    // Templates and data name keys as "Set.NAME" texts or store raw values.
    const std::regex byName(R"re("(KVT|TBX|Game)\.([A-Z][A-Z0-9_]*)")re");
    const std::regex byValue(R"re("(localizeId|serializedLocId)"\s*:\s*(-?\d+))re");
    for (const auto& file : Files(root / "assets", {".json"})) {
        const std::string text = ReadAll(file);
        for (std::sregex_iterator it(text.begin(), text.end(), byName), end; it != end; ++it)
            if (!Known((*it)[1], (*it)[2]))
                missing.insert(std::string((*it)[1]) + "." + std::string((*it)[2]) + " (" +
                               fs::relative(file, root).string() + ")");
        for (std::sregex_iterator it(text.begin(), text.end(), byValue), end; it != end; ++it) {
            // Raw keys are signed 32-bit numbers, hence the optional minus in the pattern; 0 means
            // that no key is stored and is passed over.
            const auto v = static_cast<std::int32_t>(std::stoll((*it)[2]));
            if (v != 0 && !IsLocKeyMember(LocKey::Type::KVT, v) &&
                !IsLocKeyMember(LocKey::Type::TBX, v) && !IsLocKeyMember(LocKey::Type::Game, v))
                missing.insert(std::to_string(v) + " (" + fs::relative(file, root).string() + ")");
        }
    }
    std::string list;
    for (const auto& m : missing) list += "  " + m + "\n";
    EXPECT_TRUE(missing.empty()) << "keys missing from assets/localization/catalogue.csv:\n"
                                 << list;
}

// The key name with its underscores as spaces, upper case.
std::string Spoken(std::string_view text) {
    // A run of other characters becomes one underscore, and none is left at either end: "Page
    // count!" becomes PAGE_COUNT, which can be compared with a key name.
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// JOKER with the text "Joker" passes, because the two differ in case and the name has no
// underscore; PAGE_COUNT with the text "Page count" would be listed. Faults are gathered over all
// three sets and shown together.
TEST(KeyCatalogue, EveryKeyHasAnEnglishTextOfItsOwn) {
    LocEnvironment env;
    env.Install();
    const LocalizationLanguageAsset* english = KVTLocalization::englishStrings();
    // A failed ASSERT leaves the test here, before the null table is read below.
    ASSERT_NE(english, nullptr);
    std::string faults;
    for (const LocKey::Type type : {LocKey::Type::KVT, LocKey::Type::TBX, LocKey::Type::Game}) {
        for (const auto& e : LocKeyEntries(type)) {
            const std::string name = e.name;
            const std::string* text = english->Find(e.value);
            if (!text || text->empty()) {
                faults += "  no English text: " + name + "\n";
                continue;
            }
            // A key spelled out as its own text (a placeholder) is a fault;
            // a one-word key may be its word ("Cancel").
            if (*text == name || (name.find('_') != std::string::npos && Spoken(*text) == name))
                faults += "  text made from the key: " + name + " = " + *text + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
