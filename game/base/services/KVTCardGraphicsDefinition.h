#pragma once
// The card art of the game in one data asset: the face sets, backs and
// shadows with their layout folders, and the card proportions per layout.
// Nothing in this game reads it to dress the table (the customization
// catalogue does); it is kept as data, read from assets/ like the rest.
// KVTTextureAsBytesList names the folders of textures kept as bytes, for the
// tools that prepare art; the game does not read it either.
#include <memory>
#include <string>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::Common {

// The card's proportions and its shadow's on one kind of screen.
struct KVTCardDimensionsDefinition {
    float cardWidthHeightRatio = 0.0f;
    float cardShadowHeight = 0.0f;
    float cardShadowWidthHeightRatio = 0.0f;
    UI::KVTLayout targetLayout;
};

struct KVTCardGraphicsDefinition {
    std::vector<std::shared_ptr<KVTCardFaceDefinition>> cardFaces;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> cardBacks;
    std::vector<std::shared_ptr<KVTCardShadowDefinition>> shadows;
    std::vector<KVTCardDimensionsDefinition> cardDimensionDefinitions;

    // The first record whose layout matches, else the last one; none
    // without records.
    const KVTCardDimensionsDefinition* GetCardDimensionsForLayout(
        const UI::KVTLayout* layout) const;
};

struct KVTTextureAsBytesItem {
    std::string folderPath;
    std::string onlyIncludeIfFileNameContains;
    std::string excludeIfFileNameContains;
    bool searchFoldersRecursively = false;
};

struct KVTTextureAsBytesList {
    std::vector<KVTTextureAsBytesItem> items;
};

}  // namespace KVT::Common
