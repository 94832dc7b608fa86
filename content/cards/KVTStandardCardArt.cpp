/*
 * Builds the definitions for the standard card art in memory, without loading an image. Make
 * numbers faces, backs and the shadow separately from 1, and the Card helper fills the fields that
 * faces and backs have in common.
 */
#include "content/cards/KVTStandardCardArt.h"

#include <string>

namespace KVT::Common {

namespace {

std::vector<KVTCardLayoutDefinition> SizeFolders() {
    std::vector<KVTCardLayoutDefinition> folders(3);
    folders[0].layoutSubFolder = "1x";
    folders[1].layoutSubFolder = "2x";
    folders[2].layoutSubFolder = "3x";
    return folders;
}

// T has to offer the fields set here, which both the face and the back definitions do. The id
// doubles as display order, and id 1 becomes the default.
template <typename T>
std::shared_ptr<T> Card(std::int32_t id, const char* name, const char* bundle,
                        const char* resource) {
    auto d = std::make_shared<T>();
    d->_uniqueId = id;
    d->name = name;
    d->_displayOrder = id;
    d->_isDefault = id == 1;
    d->assetBundleName = bundle;
    d->resourceName = resource;
    d->definitions = SizeFolders();
    return d;
}

// Gives 4 x 13 + 2 = 54 names, "s1" to "s13" first, then the "d", "c" and "h" cards, and "t1" and
// "t2" last. Rank 1 is written as a number like the rest.
std::vector<std::string> FullDeckWithJokers() {
    std::vector<std::string> names;
    for (char suit : {'s', 'd', 'c', 'h'})
        for (int rank = 1; rank <= 13; ++rank) names.push_back(suit + std::to_string(rank));
    names.push_back("t1");
    names.push_back("t2");
    return names;
}

}  // namespace

KVTStandardCardArt KVTStandardCardArt::Make() {
    KVTStandardCardArt art;
    const struct {
        const char* name;
        const char* bundle;
        bool fourColour;
    } faces[] = {{"Classic", "faces_classic", false},
                 {"FourColor", "faces_fourcolor", true},
                 {"BigIndex", "faces_bigindex", false}};
    std::int32_t id = 1;
    for (const auto& f : faces) {
        auto face = Card<KVTCardFaceDefinition>(id++, f.name, f.bundle, "{0}{1}");
        face->is4ColorCardFace = f.fourColour;
        face->cardList.SetCardAssetNames(FullDeckWithJokers());
        art.faces.push_back(std::move(face));
    }
    // Numbering restarts because backs are looked up in a list of their own, so back 1 and face 1
    // do not clash.
    id = 1;
    // One string serves as name, bundle and resource, so renaming a back here changes all three.
    for (const char* back : {"back_blue", "back_red", "back_green"})
        art.backs.push_back(Card<KVTCardBackDefinition>(id++, back, back, back));

    auto shadow = std::make_shared<KVTCardShadowDefinition>();
    shadow->_uniqueId = 1;
    shadow->name = "SoftShadow";
    shadow->_isDefault = true;
    shadow->assetBundleName = shadow->resourceName = "shadow_soft";
    // Shadows take the first folder that serves the layout: the middle size.
    KVTShadowLayoutDefinition layout;
    layout.layoutSubFolder = "2x";
    layout.posOffset = {0.02f, -0.03f};
    layout.emptyMiddlePercent = {0.12f, 0.1f, 0.76f, 0.8f};
    shadow->definitions.push_back(layout);
    art.shadows.push_back(std::move(shadow));
    return art;
}

}  // namespace KVT::Common
