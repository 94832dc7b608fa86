// The table layouts' XML: read or refused (logged, false) without a fault
// and without throwing.
#include "fuzz/FuzzSupport.h"
#include "game/base/data/KVTLayoutsReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KVT::Playfield::KVTLayoutsReader reader;
    reader.LoadLayoutsFromXml(Fuzz::Text(data, size));
    for (const auto& [id, layout] : reader.allTableauLayouts) {
        Fuzz::Check(layout != nullptr && reader.GetLayout(id) == layout.get());
    }
    return 0;
}
