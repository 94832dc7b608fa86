/*
 * Turns the CSV text of the key catalogue into a checked list of entries, and that list into three
 * generated texts: a header of enums, a source of lookup tables and a JSON string table.
 * ReadCatalogue goes first: it reads record by record, hashes the accepted rows, then looks for
 * clashes over the whole list. The generators check nothing themselves, so they need a list that
 * produced no errors. The names and prefixes of the sets feed the hashes, the messages and the
 * generated identifiers alike.
 */
#include "KeyCatalogue.h"

#include <nettle/md5.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace LocKeygen {
namespace {

// One CSV record: fields split on commas, double quotes around a field that
// holds commas, quotes ("" inside) or line breaks.
bool NextRecord(std::string_view text, std::size_t& pos, std::vector<std::string>& fields,
                int& line) {
    fields.clear();
    // A line break at the very end of the text leaves nothing to read, so it yields no extra empty
    // record.
    if (pos >= text.size()) return false;
    std::string field;
    bool quoted = false;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote is one literal quote and a single one closes the
                // field: "a""b" reads as a"b.
                if (pos < text.size() && text[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                // Breaks inside quotes count too, so the line numbers of later records still match
                // the file.
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            ++line;
            // Carriage returns are dropped outside quotes, so CRLF and LF files read alike; inside
            // quotes they stay in the text.
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return true;
}

// Names are pasted unescaped into generated C++ as enumerators and string literals, so only
// characters that are valid in both get through. The ranges are spelled out to stay independent of
// the locale.
bool ValidName(std::string_view name) {
    if (name.empty() || !(name[0] >= 'A' && name[0] <= 'Z')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string Qualified(const CatalogueEntry& e) {
    return std::string(SetName(e.set)) + "." + e.name + " (line " + std::to_string(e.line) + ")";
}

// The order in which the generators write the sets.
const KeySet kSets[] = {KeySet::KVT, KeySet::TBX, KeySet::Game};

// Keeps catalogue order. The pointers refer into entries, so they hold only while that vector
// lives unchanged.
std::vector<const CatalogueEntry*> OfSet(const std::vector<CatalogueEntry>& entries, KeySet set) {
    std::vector<const CatalogueEntry*> out;
    for (const auto& e : entries)
        if (e.set == set) out.push_back(&e);
    return out;
}

}  // namespace

std::string_view SetName(KeySet set) {
    switch (set) {
        case KeySet::KVT:
            return "KVT";
        case KeySet::TBX:
            return "TBX";
        case KeySet::Game:
            return "Game";
    }
    return "";
}

// KVT names are hashed bare, so KVT.TBXOK and TBX.OK both hash the text "TBXOK" and end up as a
// reported collision.
std::string_view SetPrefix(KeySet set) {
    return set == KeySet::KVT ? std::string_view() : SetName(set);
}

std::int32_t HashKey(KeySet set, std::string_view name) {
    std::string text(SetPrefix(set));
    text += name;
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, sizeof digest, digest);
    // Built with shifts, the value is the same on any host byte order. Digest bytes 01 00 00 80
    // give 0x80000001, which becomes -2147483647: keys can be negative.
    const std::uint32_t v = std::uint32_t(digest[0]) | std::uint32_t(digest[1]) << 8 |
                            std::uint32_t(digest[2]) << 16 | std::uint32_t(digest[3]) << 24;
    return static_cast<std::int32_t>(v);
}

std::vector<CatalogueEntry> ReadCatalogue(std::string_view csv, std::vector<std::string>& errors,
                                          const KeyHasher& hash) {
    std::vector<CatalogueEntry> entries;
    std::size_t pos = 0;
    int line = 1;
    std::vector<std::string> fields;
    // Empty input fails here as well, and without a good header no row is read.
    if (!NextRecord(csv, pos, fields, line) || fields.size() != 3 || fields[0] != "set" ||
        fields[1] != "name" || fields[2] != "english") {
        errors.push_back("line 1: the header must be set,name,english");
        return entries;
    }
    while (true) {
        // Taken before the read, because NextRecord moves line past the record; a row with breaks
        // in its text is reported at its first line.
        const int recordLine = line;
        if (!NextRecord(csv, pos, fields, line)) break;
        if (fields.size() == 1 && fields[0].empty()) continue;  // blank line
        if (fields.size() != 3) {
            errors.push_back("line " + std::to_string(recordLine) + ": expected 3 fields, found " +
                             std::to_string(fields.size()));
            continue;
        }
        CatalogueEntry e;
        e.line = recordLine;
        if (fields[0] == "KVT")
            e.set = KeySet::KVT;
        else if (fields[0] == "TBX")
            e.set = KeySet::TBX;
        else if (fields[0] == "Game")
            e.set = KeySet::Game;
        else {
            errors.push_back("line " + std::to_string(recordLine) + ": unknown key set '" +
                             fields[0] + "'");
            continue;
        }
        // INVALID_KEY is refused because KeysHeader already puts that enumerator into every enum.
        if (!ValidName(fields[1]) || fields[1] == "INVALID_KEY") {
            errors.push_back("line " + std::to_string(recordLine) + ": '" + fields[1] +
                             "' is not a key name (upper-case letters, digits, underscores; "
                             "INVALID_KEY is reserved)");
            continue;
        }
        e.name = std::move(fields[1]);
        e.english = std::move(fields[2]);
        e.value = hash(e.set, e.name);
        entries.push_back(std::move(e));
    }

    // The maps point into entries, so they are filled only once the vector has stopped growing.
    // Names must be unique within a set, values across all sets.
    std::map<std::pair<KeySet, std::string>, const CatalogueEntry*> byName;
    std::map<std::int32_t, const CatalogueEntry*> byValue;
    for (const auto& e : entries) {
        const auto [it, fresh] = byName.emplace(std::make_pair(e.set, e.name), &e);
        if (!fresh) {
            errors.push_back("duplicate key name: " + Qualified(*it->second) + " and " +
                             Qualified(e));
            // A repeated name has the same hash too; going on would report the same pair again as
            // a collision.
            continue;
        }
        if (e.value == 0) {
            errors.push_back("key " + Qualified(e) +
                             " hashes to 0, the value of INVALID_KEY: rename it");
            continue;
        }
        const auto [vit, freshValue] = byValue.emplace(e.value, &e);
        if (!freshValue)
            errors.push_back("hash collision: " + Qualified(*vit->second) + " and " + Qualified(e) +
                             " both have the value " + std::to_string(e.value) + ": rename one");
    }
    // Duplicate and clashing entries are still in the list, so the caller must look at errors
    // before using it.
    return entries;
}

std::string KeysHeader(const std::vector<CatalogueEntry>& entries) {
    std::string out =
        "#pragma once\n"
        "// Generated by loc-keygen from assets/localization/catalogue.csv: edit the catalogue.\n"
        "// Each value is the first four bytes (little-endian) of the MD5 of the set's\n"
        "// prefix and the key name.\n"
        "#include <cstdint>\n\n"
        "namespace KVT::Content {\n\n"
        "struct LocKey {\n";
    for (const KeySet set : kSets) {
        out += "    enum class " + std::string(SetName(set)) +
               " : std::int32_t {\n        INVALID_KEY = 0,\n";
        for (const auto* e : OfSet(entries, set))
            out += "        " + e->name + " = " + std::to_string(e->value) + ",\n";
        out += "    };\n";
    }
    // These numbers differ from the order of KeySet, where TBX comes before Game, so one cannot be
    // cast to the other.
    out +=
        "    // Which set a raw key belongs to.\n"
        "    enum class Type : std::int32_t { KVT = 0, Game = 1, TBX = 2 };\n"
        "};\n\n}  // namespace KVT::Content\n";
    return out;
}

std::string NamesSource(const std::vector<CatalogueEntry>& entries) {
    std::string out =
        "// Generated by loc-keygen from assets/localization/catalogue.csv: edit the catalogue.\n"
        "#include \"content/localization/LocKeyNames.h\"\n\n"
        "namespace KVT::Content {\nnamespace {\n\n";
    for (const KeySet set : kSets) {
        auto list = OfSet(entries, set);
        // Ascending by signed value, negative keys first. Values are unique in a checked list, so
        // the order is fully determined.
        std::sort(list.begin(), list.end(), [](const CatalogueEntry* a, const CatalogueEntry* b) {
            return a->value < b->value;
        });
        out += "constexpr LocKeyEntry k" + std::string(SetName(set)) + "Entries[] = {\n";
        // C++ has no zero-length arrays, so an empty set gets a filler row; its count below stays
        // 0 and the span shows nothing.
        if (list.empty()) out += "    {0, \"INVALID_KEY\"},\n";
        for (const auto* e : list)
            out += "    {" + std::to_string(e->value) + ", \"" + e->name + "\"},\n";
        out += "};\n";
        out += "constexpr std::size_t k" + std::string(SetName(set)) +
               "Count = " + std::to_string(list.size()) + ";\n\n";
    }
    // The array and count names are written out here and must match those built from SetName in
    // the loop above.
    out +=
        "}  // namespace\n\n"
        "std::span<const LocKeyEntry> LocKeyEntries(LocKey::Type type) {\n"
        "    switch (type) {\n"
        "        case LocKey::Type::KVT:\n"
        "            return {kKVTEntries, kKVTCount};\n"
        "        case LocKey::Type::TBX:\n"
        "            return {kTBXEntries, kTBXCount};\n"
        "        case LocKey::Type::Game:\n"
        "            return {kGameEntries, kGameCount};\n"
        "    }\n"
        "    return {};\n"
        "}\n\n}  // namespace KVT::Content\n";
    return out;
}

// The two arrays run in parallel: the text at index i belongs to the key at index i, so both are
// filled in the same pass.
std::string EnglishTable(const std::vector<CatalogueEntry>& entries) {
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    for (const auto& e : entries) {
        keys.push_back(e.value);
        texts.push_back(e.english);
    }
    nlohmann::json table = {{"_language", "EN"}, {"keys", keys}, {"translations", texts}};
    return table.dump(1) + "\n";
}

}  // namespace LocKeygen
