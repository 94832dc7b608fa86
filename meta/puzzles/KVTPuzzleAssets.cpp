/*
 * Turns the puzzles text into shared descriptors and backgrounds. Shapes are read first, into a
 * map by name that lives only during the call; each puzzle then finds its shape there, and puzzles
 * that name the same shape share one object. A rejected puzzle or background is logged and skipped
 * while the others still load, and the accepted ones keep the order of the document.
 */
#include "meta/puzzles/KVTPuzzleAssets.h"

#include <map>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {
namespace {

// Fails in two ways: at() and get() throw on a missing key or a wrong type, and values out of
// range return null. The caller treats both alike.
std::shared_ptr<KVTPuzzleShape> ReadShape(const nlohmann::json& j) {
    auto shape = std::make_shared<KVTPuzzleShape>();
    shape->numPuzzlePieceRows = j.at("numPuzzlePieceRows").get<std::int32_t>();
    shape->numPuzzlePieceCols = j.at("numPuzzlePieceCols").get<std::int32_t>();
    shape->pieceArray = j.at("pieceArray").get<std::vector<std::int32_t>>();
    // The sides are checked before numPieces() is asked, so the grid has at most 64 x 64 = 4096
    // cells by then. A grid of 3 rows and 4 columns needs exactly 12 entries.
    if (shape->numPuzzlePieceRows <= 0 || shape->numPuzzlePieceCols <= 0 ||
        shape->numPuzzlePieceRows > 64 || shape->numPuzzlePieceCols > 64 ||
        static_cast<std::int32_t>(shape->pieceArray.size()) != shape->numPieces())
        return nullptr;
    for (std::int32_t cell : shape->pieceArray)
        if (cell < 0) return nullptr;
    return shape;
}

}  // namespace

KVTPuzzleAssets KVTPuzzleAssets::FromJson(const std::string& text) {
    KVTPuzzleAssets out;
    // With exceptions switched off, invalid text gives a discarded value, which is not an object
    // and so ends in the branch below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        KVTLogger::LogError("The puzzles document is not a JSON object");
        return out;
    }
    std::map<std::string, std::shared_ptr<const KVTPuzzleShape>, std::less<>> shapes;
    for (const auto& j : doc.value("shapes", nlohmann::json::array())) {
        const std::string name = j.value("name", std::string());
        std::shared_ptr<KVTPuzzleShape> shape;
        try {
            shape = ReadShape(j);
        } catch (const nlohmann::json::exception&) {
        }
        // Null after a caught exception as well as after a rejected grid.
        if (!shape) {
            KVTLogger::LogError("Puzzle shape \"" + name + "\" is malformed and left out");
            continue;
        }
        // When a name occurs twice, the later shape replaces the earlier one for all puzzles,
        // since these are read afterwards.
        shapes[name] = std::move(shape);
    }
    for (const auto& j : doc.value("puzzles", nlohmann::json::array())) {
        try {
            auto d = std::make_shared<KVTPuzzleDescriptor>();
            // Keys read with at() are required, and a missing one drops the puzzle. Those read
            // with value() may be absent: the crop then covers the whole picture around its
            // centre.
            d->uniqueId = j.at("uniqueId").get<std::int32_t>();
            d->imageCustomizationId = j.at("imageCustomizationId").get<std::int32_t>();
            d->puzzleDescription = j.value("puzzleDescription", std::string());
            d->cropSize = j.value("cropSize", 1.0f);
            d->cropCenterPositionX = j.value("cropCenterPositionX", 0.5f);
            d->cropCenterPositionY = j.value("cropCenterPositionY", 0.5f);
            auto shape = shapes.find(j.at("shape").get<std::string>());
            // A crop size of 1 is the whole picture and still allowed; 0 or 1.2 drops the puzzle.
            if (shape == shapes.end() || !(d->cropSize > 0 && d->cropSize <= 1)) {
                KVTLogger::LogError("Puzzle " + std::to_string(d->uniqueId) +
                                    " has an unknown shape or crop and is left out");
                continue;
            }
            d->puzzleShape = shape->second;
            // Added only after its shape is set, so no descriptor in the result lacks one.
            out.puzzleDescriptors.push_back(std::move(d));
        } catch (const nlohmann::json::exception&) {
            KVTLogger::LogError("A puzzle of the puzzles document is malformed and left out");
        }
    }
    for (const auto& j : doc.value("backgrounds", nlohmann::json::array())) {
        try {
            auto b = std::make_shared<KVTBackgroundDefinition>();
            b->_uniqueId = j.at("UniqueId").get<std::int32_t>();
            b->name = j.value("name", std::string());
            b->_displayOrder = j.value("displayOrder", 0);
            b->assetBundleName = j.at("bundleName").get<std::string>();
            b->resourceName = j.at("resourceName").get<std::string>();
            b->_isPuzzleUnlockOption = true;
            out.backgrounds.push_back(std::move(b));
        } catch (const nlohmann::json::exception&) {
            KVTLogger::LogError("A puzzle background is malformed and left out");
        }
    }
    return out;
}

}  // namespace KVT::Common
