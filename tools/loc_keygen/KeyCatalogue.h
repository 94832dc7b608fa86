#pragma once
// The key catalogue: one row per text key (set, name, English text), read
// from CSV and checked. A key's value is the first four bytes, little-endian,
// of the MD5 of the set's prefix followed by the name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace LocKeygen {

enum class KeySet { KVT, TBX, Game };

struct CatalogueEntry {
    KeySet set = KeySet::KVT;
    std::string name;
    std::string english;
    int line = 0;
    std::int32_t value = 0;
};

std::string_view SetName(KeySet set);
std::string_view SetPrefix(KeySet set);  // "", "TBX", "Game"
std::int32_t HashKey(KeySet set, std::string_view name);

using KeyHasher = std::function<std::int32_t(KeySet, std::string_view)>;

// Parses the catalogue text; appends one message per fault to errors (bad
// rows, duplicate names, zero values, values shared by two keys, each naming
// the keys). The hasher is the key rule unless a test gives another.
std::vector<CatalogueEntry> ReadCatalogue(std::string_view csv, std::vector<std::string>& errors,
                                          const KeyHasher& hash = HashKey);

// The generated texts.
std::string KeysHeader(const std::vector<CatalogueEntry>& entries);
std::string NamesSource(const std::vector<CatalogueEntry>& entries);
std::string EnglishTable(const std::vector<CatalogueEntry>& entries);

}  // namespace LocKeygen
