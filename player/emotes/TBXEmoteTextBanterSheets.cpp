/*
 * Links the banter configuration's row lists and row fields to spreadsheet tabs and column
 * headers, and turns rows back into sheet rows. The three getters at the end hand out fixed
 * tables, and some table entries carry a factory that makes an exporter or the line id validator
 * on demand. Those objects receive the list, row and configuration as untyped pointers and cast
 * them back, so each must be paired with the row type it expects. The configuration supplies the
 * localization keys for export and the localized texts for the check.
 */
#include "player/emotes/TBXEmoteTextBanterSheets.h"

#include <memory>

#include "foundations/logging/KVTLogger.h"

namespace TBX::Emotes {

using Configuration = TBXEmoteTextBanterConfiguration;

std::vector<std::vector<std::string>> Configuration::BotTriggerExporter::ExportRows(
    const void* list, const void* context) {
    std::vector<std::vector<std::string>> rows;
    // The cast is unchecked: the list must really hold TriggerItem rows, which is true of both
    // botItems and userItems. A null list or configuration gives no rows.
    const auto* items = static_cast<const std::vector<TriggerItem>*>(list);
    const auto* configuration = static_cast<const Configuration*>(context);
    if (!items || !configuration) return rows;
    for (const TriggerItem& item : *items) {
        // Texts and ids are parallel lists matched by index, and the ids drive the loop. Two ids
        // with one text give two rows, the second with an empty text, while a text beyond the last
        // id gives no row.
        for (std::size_t i = 0; i < item.lineIds.size(); ++i) {
            const std::int32_t id = item.lineIds[i];
            std::string text;
            if (i < item.lineTexts.size()) {
                text = item.lineTexts[i];
            } else {
                KVT::Common::KVTLogger::LogError("Missing Line Text for " + std::to_string(id));
            }
            // With the default prefix, line id 1203 gets the key GAME_EMOTE_TEXT_LINE_1203.
            rows.push_back({"", item.condition, "",
                            configuration->lineLocKeyPrefix + std::to_string(id), text});
        }
    }
    return rows;
}

std::vector<std::vector<std::string>> Configuration::AvatarBanterExporter::ExportRows(
    const void* list, const void* context) {
    std::vector<std::vector<std::string>> rows;
    const auto* items = static_cast<const std::vector<AvatarBanterItem>*>(list);
    const auto* configuration = static_cast<const Configuration*>(context);
    if (!items || !configuration) return rows;
    for (const AvatarBanterItem& item : *items) {
        // An avatar without a unique line still gets its row, with the last cell empty.
        rows.push_back({"", std::to_string(item.avatarId), "",
                        configuration->GetAvatarLocKey(item.avatarId), item.uniqueLine});
    }
    return rows;
}

// The cell's own value is ignored and the whole row is checked, so the answer is the same
// whichever id cell of the row is being validated.
std::string Configuration::LocValidator::Validate(const std::string&, const void* context,
                                                  const void* rootContext) {
    const auto* item = static_cast<const TriggerItem*>(context);
    const auto* configuration = static_cast<const Configuration*>(rootContext);
    if (!item || !configuration) return {};
    for (std::size_t i = 0; i < item->lineTexts.size(); ++i) {
        if (item->lineTexts[i].empty()) continue;
        // A text without a matching id counts as id 0 and so fails the next check: with three
        // texts and two ids, the third text is reported as not positive.
        const std::int32_t id = i < item->lineIds.size() ? item->lineIds[i] : 0;
        if (id < 1) return "Value must be positive.";
        std::string text;
        // The last argument limits the lookup to the English text.
        if (!configuration->TryGetStringForLineId(id, text, true))
            return "LocId: " + std::to_string(id) + " could not be found in the localization file.";
    }
    return {};
}

namespace {

// Each call of the returned factory makes a new exporter, so no state carries over between
// exports.
template <typename T>
QVCore::GoogleSheets::QVCoreRowExporterFactory Exporter() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The field names are plain text that the compiler does not tie to the configuration's
// members: renaming a member means changing its entry here too.
const std::vector<TBXBanterSheetList>& GetBanterSheetLists() {
    static const std::vector<TBXBanterSheetList> lists = {
        {"botItems", QVCoreGoogleSheetListAttribute("Bot Banter",
                                                    Exporter<Configuration::BotTriggerExporter>())},
        {"userItems", QVCoreGoogleSheetListAttribute(
                          "Player Banter", Exporter<Configuration::PlayerTriggerExporter>())},
        {"avatarBanters", QVCoreGoogleSheetListAttribute(
                              "Avatar Banter", Exporter<Configuration::AvatarBanterExporter>())},
    };
    return lists;
}

const std::vector<TBXBanterSheetColumn>& GetTriggerItemColumns() {
    static const std::vector<TBXBanterSheetColumn> columns = {
        {"triggerId", QVCoreGoogleSheetFieldAttribute("Condition ID")},
        {"perGameLimitOverride", QVCoreGoogleSheetFieldAttribute("Game Limit")},
        {"normalLimitMod", QVCoreGoogleSheetFieldAttribute("Normal Limit Mod")},
        {"chattyLimitMod", QVCoreGoogleSheetFieldAttribute("Chatty Limit Mod")},
        {"priorityWeight", QVCoreGoogleSheetFieldAttribute("Priority Weight")},
        {"chanceToBeEligible", QVCoreGoogleSheetFieldAttribute("Chance Percent")},
        {"debugChance", QVCoreGoogleSheetFieldAttribute("Debug Chance")},
        {"ignoreRoundAndTrickLimit", QVCoreGoogleSheetFieldAttribute("Ignore Round/Trick Limit")},
        {"lineTexts", QVCoreGoogleSheetFieldAttribute(R"(^Line \d+$)")},
        {"lineIds",
         QVCoreGoogleSheetFieldAttribute(
             R"(^Line \d+ ID$)", [] { return std::make_unique<Configuration::LocValidator>(); })},
        {"condition", QVCoreGoogleSheetFieldAttribute("Condition")},
    };
    return columns;
}

const std::vector<TBXBanterSheetColumn>& GetAvatarBanterItemColumns() {
    static const std::vector<TBXBanterSheetColumn> columns = {
        {"avatarId", QVCoreGoogleSheetFieldAttribute("Avatar ID")},
        {"avatarName", QVCoreGoogleSheetFieldAttribute("Avatar Name")},
        {"triggerIdReplacement", QVCoreGoogleSheetFieldAttribute("Condition to replace")},
        {"role", QVCoreGoogleSheetFieldAttribute("Role")},
        {"uniqueLine", QVCoreGoogleSheetFieldAttribute("Unique Line")},
    };
    return columns;
}

}  // namespace TBX::Emotes
