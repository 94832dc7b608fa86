#pragma once
// The banter configuration's spreadsheet side, used by the editor-time
// import and never while playing: which sheet fills each row list and which
// column each field of a row, the rows written back to each sheet (five
// cells: empty, the row's situation or avatar id, empty, the text's
// localization key, the English text), and the check of a trigger row's
// line ids against its texts.
#include <string_view>
#include <vector>

#include "player/emotes/TBXEmoteTextBanterConfiguration.h"
#include "player/sheets/QVCoreGoogleSheetAttributes.h"

namespace TBX::Emotes {

using QVCore::GoogleSheets::QVCoreGoogleSheetExporter;
using QVCore::GoogleSheets::QVCoreGoogleSheetFieldAttribute;
using QVCore::GoogleSheets::QVCoreGoogleSheetListAttribute;
using QVCore::GoogleSheets::QVCoreIGoogleSheetFieldValidator;

// ExportRows (list: the std::vector<TriggerItem>, context: the
// configuration): one row per line id of each trigger row; a row with fewer
// texts than line ids gets an empty text cell and the missing text is logged.
class TBXEmoteTextBanterConfiguration::BotTriggerExporter : public QVCoreGoogleSheetExporter {
public:
    std::vector<std::vector<std::string>> ExportRows(const void* list,
                                                     const void* context) override;
};
class TBXEmoteTextBanterConfiguration::PlayerTriggerExporter
    : public TBXEmoteTextBanterConfiguration::BotTriggerExporter {};

// ExportRows (list: the std::vector<AvatarBanterItem>, context: the
// configuration): one row per avatar row.
class TBXEmoteTextBanterConfiguration::AvatarBanterExporter : public QVCoreGoogleSheetExporter {
public:
    std::vector<std::vector<std::string>> ExportRows(const void* list,
                                                     const void* context) override;
};

// Validate (value, context: the TriggerItem, root context: the
// configuration): for every line with a text, its id must be positive and
// its localized text must exist; the first fault's message, or empty.
class TBXEmoteTextBanterConfiguration::LocValidator : public QVCoreIGoogleSheetFieldValidator {
public:
    std::string Validate(const std::string& value, const void* context,
                         const void* rootContext) override;
};

// A row list and its sheet, or a row field and its column.
struct TBXBanterSheetList {
    std::string_view field;
    QVCoreGoogleSheetListAttribute attribute;
};
struct TBXBanterSheetColumn {
    std::string_view field;
    QVCoreGoogleSheetFieldAttribute attribute;
};
// botItems, userItems and avatarBanters with their sheets and exporters.
const std::vector<TBXBanterSheetList>& GetBanterSheetLists();
const std::vector<TBXBanterSheetColumn>& GetTriggerItemColumns();
const std::vector<TBXBanterSheetColumn>& GetAvatarBanterItemColumns();

}  // namespace TBX::Emotes
