#include "game/base/customization/KVTCustomCardBackDefinition.h"

#include <system_error>

namespace KVT::Common {

namespace fs = std::filesystem;

KVTCustomCardBackDefinition::KVTCustomCardBackDefinition(fs::path persistentDataPath)
    : folder_(std::move(persistentDataPath)) {
    UniqueId = displayOrder = CUSTOM_CARD_BACK_ID;
    name = "CustomCardBack";
    resourceName = fs::path(CUSTOM_CARD_BACK_FILE_NAME).stem().string();
    definitions.emplace_back();  // serves any layout
}

bool KVTCustomCardBackDefinition::IsActive() const {
    std::error_code ec;
    return fs::is_regular_file(GetCustomCardBackFilePath(), ec);
}

}  // namespace KVT::Common
