#pragma once
// A 2D image held on the CPU in RGBA8. Renderers upload it to the GPU side on
// demand and re-upload when its version changes (after Apply), so code may
// write pixels and the next frame shows them. Loadable by resource path
// (".png", ".jpg", ".jpeg").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace Engine {

enum class TextureFilter : std::uint8_t { Point, Bilinear };
// How coordinates beyond [0, 1] read: the edge texels (Clamp), or the
// texture again and again (Repeat: a pattern scrolled by its material's
// offset, or tiled by its scale).
enum class TextureWrap : std::uint8_t { Clamp, Repeat };

class Texture : public Asset {
public:
    // A texture of the given size, every pixel transparent black. Sizes below
    // one become one.
    Texture(int width, int height, std::string name = {});
    // The same with its pixels left unset, for a caller that writes every one
    // of them before anything reads them (a bake that fills its texture).
    struct LeaveUnset {};
    Texture(int width, int height, std::string name, LeaveUnset);
    ~Texture() override = default;
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    // Images wider or taller than this are refused before they are decoded,
    // the same cap as render targets.
    static constexpr std::uint32_t kMaxDecodedSize = 8192;

    // PNG or JPEG from a file or from memory; null with a reason in *error
    // when the data cannot be read, is another format, or its header gives a
    // size beyond kMaxDecodedSize.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& path,
                                             std::string* error = nullptr);
    static std::shared_ptr<Texture> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                   std::string name = {},
                                                   std::string* error = nullptr);

    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;
    // quality 1..100 (clamped).
    bool SaveJpeg(const std::filesystem::path& path, int quality = 90,
                  std::string* error = nullptr) const;
    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpeg(int quality = 90) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

    // Rows run from the top of the image down, like the files they come from.
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 colour);
    // Taking the pixels to write forgets the rows' drawn columns (below).
    std::span<Color32> Pixels() {
        drawnColumns_.clear();
        return {pixels_.get(), PixelCount()};
    }
    std::span<const Color32> Pixels() const { return {pixels_.get(), PixelCount()}; }
    // Resizes, keeping nothing of the old content.
    virtual void Resize(int width, int height);
    void Fill(Color32 colour);
    // Marks the pixels as changed so renderers upload them again.
    void Apply() {
        drawnColumns_.clear();
        ++version_;
    }

    // Per row, the columns [first, end) outside which every texel is clear
    // (alpha 0; a row all clear has first >= end), as the code that wrote
    // the pixels knows them, so that drawing passes over the clear ends
    // (baked puzzle pieces). One entry a row; forgotten by every write access
    // (Pixels, SetPixel, Fill, Resize, Apply); empty when not known.
    struct DrawnColumns {
        std::int32_t first, end;
    };
    void SetDrawnColumns(std::vector<DrawnColumns> rows);
    std::span<const DrawnColumns> RowsDrawnColumns() const { return drawnColumns_; }

    // Unique per texture object for the life of the process; used as a cache key.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

private:
    // Pixels live in plain memory, set by the constructors (a vector would
    // construct every one a byte at a time before they are set).
    struct FreePixels {
        void operator()(Color32* p) const;
    };
    using PixelMemory = std::unique_ptr<Color32[], FreePixels>;
    static PixelMemory AllocatePixels(std::size_t count);
    std::size_t PixelCount() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

    int width_;
    int height_;
    std::string name_;
    TextureFilter filter_ = TextureFilter::Bilinear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    PixelMemory pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::vector<DrawnColumns> drawnColumns_;
};

}  // namespace Engine
