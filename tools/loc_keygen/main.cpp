// loc-keygen CATALOGUE.csv KEYS.h NAMES.cpp EN.json
// Checks the key catalogue and writes the key enums, their name tables and the
// English string table. Files whose text is unchanged are not rewritten, so a
// catalogue edit that changes no key rebuilds little. Exits 1 with one line per
// fault (both keys named) when the catalogue is wrong.
#include <fstream>
#include <iostream>
#include <sstream>

#include "KeyCatalogue.h"

namespace {

bool ReadFile(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool WriteIfChanged(const char* path, const std::string& text) {
    std::string old;
    if (ReadFile(path, old) && old == text) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: loc-keygen CATALOGUE.csv KEYS.h NAMES.cpp EN.json\n";
        return 2;
    }
    std::string csv;
    if (!ReadFile(argv[1], csv)) {
        std::cerr << argv[1] << ": cannot read the key catalogue\n";
        return 1;
    }
    std::vector<std::string> errors;
    const auto entries = LocKeygen::ReadCatalogue(csv, errors);
    if (!errors.empty()) {
        for (const auto& e : errors) std::cerr << argv[1] << ": " << e << "\n";
        return 1;
    }
    if (!WriteIfChanged(argv[2], LocKeygen::KeysHeader(entries)) ||
        !WriteIfChanged(argv[3], LocKeygen::NamesSource(entries)) ||
        !WriteIfChanged(argv[4], LocKeygen::EnglishTable(entries))) {
        std::cerr << "loc-keygen: cannot write the generated files\n";
        return 1;
    }
    return 0;
}
