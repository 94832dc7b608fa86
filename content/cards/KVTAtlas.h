#pragma once
// A texture with a table of named sprite rectangles (fractions of the
// texture, origin bottom-left, used directly as texture coordinates), saved
// as a pair of files: "<name>.png" (the texture) and "<name>.dat" (version,
// the code the atlas was built for, then the sprites in the order they were
// added). The card atlas and the native text atlases use it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace Engine {
class Resources;
class Texture;
}  // namespace Engine
namespace KVT::Assets {
class KVTResourceDefinition;
}

namespace KVT::Common {

class KVTAtlas;

struct KVTAtlasSprite {
    const KVTAtlas* atlas = nullptr;
    std::string spriteName;
    Engine::Rect spriteRect;
};

class KVTAtlas {
public:
    static constexpr std::int32_t ATLAS_BIN_VERSION = 1;

    KVTAtlas();
    explicit KVTAtlas(std::shared_ptr<Engine::Texture> texture);
    // The sprites in the order given; a later one of the same name replaces
    // an earlier one.
    KVTAtlas(std::shared_ptr<Engine::Texture> texture,
             const std::vector<std::pair<std::string, Engine::Rect>>& sprites);
    ~KVTAtlas();
    KVTAtlas(const KVTAtlas&) = delete;
    KVTAtlas& operator=(const KVTAtlas&) = delete;

    bool ContainsSprite(const std::string& name) const;
    // Null, after logging, when the atlas has no such sprite.
    const KVTAtlasSprite* Item(const std::string& name) const;
    std::size_t Count() const { return order_.size(); }
    // The sprite names in the order they were added.
    const std::vector<std::string>& SpriteNames() const { return order_; }
    void AddSprite(const std::string& name, Engine::Rect rect);

    bool Validate(const std::string& code) const { return validationString == code; }
    const std::string& GetValidationString() const { return validationString; }

    // Packs the textures into a new texture, one sprite per texture named
    // after it, in list order.
    void RegenerateAtlas(std::span<const std::shared_ptr<Engine::Texture>> textures);

    // Where a rebuild from definitions finds the art: the card-art folders
    // (a face set is every image of its folder), the resources the other
    // definitions load their default picture from, and the engine's release
    // of assets nothing holds any more (run once the loaded art is let go).
    struct ArtSource {
        std::filesystem::path artRoot;
        Engine::Resources* resources = nullptr;
        std::function<void()> releaseUnusedAssets;
    };
    // Rebuilds the atlas from the art of the definitions present, in order
    // (a face set's images, else the default picture), lets the loaded art
    // go, stores the code and calls `onComplete` (if any) with true.
    void RegenerateAltasFromAssetBundleInPath(
        const std::function<void(bool)>& onComplete, const std::string& code,
        std::span<const Assets::KVTResourceDefinition* const> resources, const ArtSource& art);

    // Writes both files under temporary names and renames them into place,
    // the ".dat" last, so a reader never finds a table beside a half-written
    // image. False, with no partial files left, when a write fails.
    bool SaveToFile(const std::filesystem::path& fileName) const;
    // False for a missing file, another version or code, a short or damaged
    // table, or an image that does not decode or does not fit the table; the
    // atlas keeps its previous table and texture then. With justCheck only
    // the table is read (and kept).
    bool LoadFromFile(const std::filesystem::path& fileName, const std::string& code,
                      bool justCheck);

    // Reads a sprite-table file's numbers and texts in order, little-endian;
    // each read answers false when the bytes run out or a text is not UTF-8.
    class TableReader {
    public:
        explicit TableReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
        bool Int32(std::int32_t& value);
        bool Float(float& value);
        bool String(std::string& text);
        std::size_t Remaining() const { return bytes_.size() - pos_; }

    private:
        std::span<const std::uint8_t> bytes_;
        std::size_t pos_ = 0;
    };
    // Reads the rest of a version 1 table (the reader stands after the
    // version): the code goes into validationString whatever it is; false
    // when it differs from `code`. Otherwise the count and the entries are
    // read into a fresh table that replaces this atlas's table. A short or
    // damaged table gives false and keeps the previous table, so a damaged
    // cache never leaves the atlas without one.
    bool LoadVersion1(TableReader& reader, const std::string& code);
    bool DoesFileExist(const std::filesystem::path& fileName, const std::string& code) {
        return LoadFromFile(fileName, code, true);
    }
    // Deletes the ".dat" and ".png" of that name where present; false when a
    // deletion fails.
    static bool DeleteAtlasFilesForPath(const std::filesystem::path& fileName);
    // Clears the table and drops the texture.
    void Dispose();

    std::shared_ptr<Engine::Texture> atlasTexture;
    std::string validationString;

    // The sprite-table bytes of this atlas, as SaveToFile writes them.
    std::vector<std::uint8_t> EncodeTable() const;

private:
    void ClearTable();
    // The sprites in the order given, in place of the table's.
    void ReplaceTable(const std::vector<std::pair<std::string, Engine::Rect>>& sprites);
    std::map<std::string, KVTAtlasSprite, std::less<>> atlasDictionary_;
    std::vector<std::string> order_;
};

}  // namespace KVT::Common
