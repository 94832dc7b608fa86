#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>

#include "engine/render/SdlRWops.h"
#include "platform/prefs/KVTFileIO.h"

namespace Engine {
namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Big-endian 16 and 32-bit numbers read from a stream; false at its end.
bool ReadBigEndian(SDL_RWops* stream, int bytes, std::uint32_t& out) {
    std::uint8_t b[4];
    if (SDL_RWread(stream, b, 1, static_cast<size_t>(bytes)) != static_cast<size_t>(bytes))
        return false;
    out = 0;
    for (int i = 0; i < bytes; ++i) out = (out << 8) | b[i];
    return true;
}

// The size a PNG says it has: the IHDR chunk comes first, after the signature.
bool PngSize(SDL_RWops* stream, std::uint32_t& width, std::uint32_t& height) {
    std::uint32_t length = 0, type = 0;
    return SDL_RWseek(stream, 8, RW_SEEK_CUR) >= 0 && ReadBigEndian(stream, 4, length) &&
           ReadBigEndian(stream, 4, type) && type == 0x49484452 /* IHDR */ &&
           ReadBigEndian(stream, 4, width) && ReadBigEndian(stream, 4, height);
}

// The size of a JPEG's first frame, from the start-of-frame segment that
// precedes the image data; other segments are skipped by their length.
bool JpegSize(SDL_RWops* stream, std::uint32_t& width, std::uint32_t& height) {
    std::uint32_t marker = 0;
    if (!ReadBigEndian(stream, 2, marker) || marker != 0xFFD8) return false;
    for (;;) {
        std::uint32_t byte = 0;
        if (!ReadBigEndian(stream, 1, byte)) return false;
        if (byte != 0xFF) continue;
        do {
            if (!ReadBigEndian(stream, 1, byte)) return false;
        } while (byte == 0xFF);
        if (byte == 0x00 || byte == 0x01 || (byte >= 0xD0 && byte <= 0xD8)) continue;
        if (byte == 0xD9 || byte == 0xDA) return false;  // image data or end before a frame
        std::uint32_t length = 0;
        if (!ReadBigEndian(stream, 2, length) || length < 2) return false;
        const bool frame = byte >= 0xC0 && byte <= 0xCF && byte != 0xC4 && byte != 0xC8 &&
                           byte != 0xCC;  // not the tables and arithmetic-coding markers
        if (frame) {
            std::uint32_t precision = 0;
            return ReadBigEndian(stream, 1, precision) && ReadBigEndian(stream, 2, height) &&
                   ReadBigEndian(stream, 2, width);
        }
        if (SDL_RWseek(stream, static_cast<Sint64>(length) - 2, RW_SEEK_CUR) < 0) return false;
    }
}

// Decodes a PNG or JPEG once its header shows a size within the cap, so a
// small file that claims a huge image never gets its pixels allocated.
// Closes the stream.
SDL_Surface* DecodeCapped(SDL_RWops* stream, std::string* error) {
    struct Closer {
        SDL_RWops* s;
        ~Closer() {
            if (s) SDL_RWclose(s);
        }
    } closer{stream};
    if (!stream) {
        SetError(error, std::string("cannot read image: ") + SDL_GetError());
        return nullptr;
    }
    const bool png = IMG_isPNG(stream) != 0;
    const bool jpeg = !png && IMG_isJPG(stream) != 0;
    if (!png && !jpeg) {
        SetError(error, "cannot read image: not a PNG or JPEG image");
        return nullptr;
    }
    const Sint64 start = SDL_RWtell(stream);
    std::uint32_t width = 0, height = 0;
    const bool sized = png ? PngSize(stream, width, height) : JpegSize(stream, width, height);
    if (!sized || width == 0 || height == 0) {
        SetError(error, "cannot read image: its header gives no size");
        return nullptr;
    }
    if (width > Texture::kMaxDecodedSize || height > Texture::kMaxDecodedSize) {
        const std::string cap = std::to_string(Texture::kMaxDecodedSize);
        SetError(error, "cannot read image: " + std::to_string(width) + "x" +
                            std::to_string(height) + " pixels is larger than " + cap + "x" + cap);
        return nullptr;
    }
    if (SDL_RWseek(stream, start, RW_SEEK_SET) < 0) {
        SetError(error, std::string("cannot read image: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    if (!surface) SetError(error, std::string("cannot read image: ") + IMG_GetError());
    return surface;
}

std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, std::string name, std::string* error) {
    SurfacePtr source(loaded);
    if (!source) return nullptr;  // the decoder said why
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        SetError(error, std::string("cannot convert image: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    SDL_LockSurface(rgba.get());
    auto* dst = reinterpret_cast<std::uint8_t*>(texture->Pixels().data());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(dst + static_cast<size_t>(y) * rgba->w * 4,
                    src + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return texture;
}

// A surface that borrows the texture's pixels (no copy); valid while the texture lives.
SurfacePtr BorrowSurface(const Texture& texture) {
    auto* pixels = const_cast<Color32*>(texture.Pixels().data());
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(),
                                                         32, texture.Width() * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

// PNGs are written unfiltered with light compression: they are read back
// (the card atlas cache, on every start) far more often than written, and
// reading them costs about half as much this way. One pass straight into
// the output: the simplified writer has to compress twice (once to learn
// the size) or be given a buffer the size of the raw pixels.
constexpr int kPngCompressionLevel = 3;

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushPngBytes(png_structp) {}

// The writer's errors keep their text and jump back to EncodePngRgba's
// setjmp point (libpng cannot return from an error).
void PngWriteError(png_structp png, png_const_charp message) {
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    if (text) *text = message ? message : "unknown error";
    png_longjmp(png, 1);
}

void PngWriteWarning(png_structp, png_const_charp) {}

bool EncodePngRgba(const Texture& texture, std::vector<std::uint8_t>& out, std::string* error) {
    out.clear();
    std::string reason;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, PngWriteError, PngWriteWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        SetError(error, "cannot encode image: out of memory");
        return false;
    }
    const auto* rows = reinterpret_cast<const png_byte*>(texture.Pixels().data());
    const auto stride = static_cast<std::size_t>(texture.Width()) * 4;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        SetError(error, "cannot encode image: " + reason);
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, AppendPngBytes, FlushPngBytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(texture.Width()),
                 static_cast<png_uint_32>(texture.Height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kPngCompressionLevel);
    png_write_info(png, info);
    for (int y = 0; y < texture.Height(); ++y)
        png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Encode(const Texture& texture, bool png, int quality, std::vector<std::uint8_t>& out,
            std::string* error) {
    if (png) return EncodePngRgba(texture, out, error);
    SurfacePtr surface = BorrowSurface(texture);
    if (!surface) {
        SetError(error, SDL_GetError());
        return false;
    }
    SDL_RWops* stream = Detail::OpenVectorWriter(out);
    int rc = png ? IMG_SavePNG_RW(surface.get(), stream, 1)
                 : IMG_SaveJPG_RW(surface.get(), stream, 1, std::clamp(quality, 1, 100));
    if (rc != 0) {
        SetError(error, std::string("cannot encode image: ") + IMG_GetError());
        out.clear();
        return false;
    }
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
               std::string* error) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "wb");
    if (!file) {
        SetError(error, "cannot open " + path.string() + " for writing: " + SDL_GetError());
        return false;
    }
    size_t written = SDL_RWwrite(file, bytes.data(), 1, bytes.size());
    bool closed = SDL_RWclose(file) == 0;
    if (written != bytes.size() || !closed) {
        SetError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

bool IsPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

// False, with the reason, when the IHDR chunk that follows the signature
// claims a size beyond the cap (needs the first 24 bytes).
bool PngSizeWithinCap(std::span<const std::uint8_t> head, std::string* error) {
    if (head.size() < 24) return true;  // too short: the decoder says why
    auto bigEndian = [&](std::size_t at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    const std::uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width <= Texture::kMaxDecodedSize && height <= Texture::kMaxDecodedSize) return true;
    const std::string cap = std::to_string(Texture::kMaxDecodedSize);
    SetError(error, "cannot read image: " + std::to_string(width) + "x" + std::to_string(height) +
                        " pixels is larger than " + cap + "x" + cap);
    return false;
}

// A PNG decoded by libpng straight into the texture's rows (RGBA, 8 bits,
// no gamma change for files that carry none), with the size checked
// against the cap before any pixel is allocated.
std::shared_ptr<Texture> DecodePng(std::span<const std::uint8_t> bytes, std::string name,
                                   std::string* error) {
    if (!PngSizeWithinCap(bytes, error)) return nullptr;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    struct Releaser {
        png_image* image;
        ~Releaser() { png_image_free(image); }
    } releaser{&image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("cannot read image: ") + image.message);
        return nullptr;
    }
    if (image.width == 0 || image.height == 0) {
        SetError(error, "cannot read image: its header gives no size");
        return nullptr;
    }
    if (image.width > Texture::kMaxDecodedSize || image.height > Texture::kMaxDecodedSize) {
        const std::string cap = std::to_string(Texture::kMaxDecodedSize);
        SetError(error, "cannot read image: " + std::to_string(image.width) + "x" +
                            std::to_string(image.height) + " pixels is larger than " + cap + "x" +
                            cap);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture>(static_cast<int>(image.width),
                                             static_cast<int>(image.height), std::move(name));
    static_assert(sizeof(Color32) == 4, "rows are read as RGBA bytes");
    if (!png_image_finish_read(&image, nullptr, texture->Pixels().data(), 0, nullptr)) {
        SetError(error, std::string("cannot read image: ") + image.message);
        return nullptr;
    }
    return texture;
}

}  // namespace

void Texture::FreePixels::operator()(Color32* p) const {
    std::free(p);
}

Texture::PixelMemory Texture::AllocatePixels(std::size_t count) {
    // Color32 is trivially copyable: the memory holds its objects once written.
    void* memory = std::malloc(count * sizeof(Color32));
    if (!memory) throw std::bad_alloc();
    return PixelMemory(static_cast<Color32*>(memory));
}

Texture::Texture(int width, int height, std::string name, LeaveUnset)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      name_(std::move(name)),
      pixels_(AllocatePixels(PixelCount())),
      id_(NextTextureId()) {}

Texture::Texture(int width, int height, std::string name)
    : Texture(width, height, std::move(name), LeaveUnset{}) {
    std::memset(static_cast<void*>(pixels_.get()), 0, PixelCount() * sizeof(Color32));
}

Texture::Texture(const Texture& other)
    : Asset(),
      width_(other.width_),
      height_(other.height_),
      name_(other.name_),
      filter_(other.filter_),
      wrap_(other.wrap_),
      pixels_(AllocatePixels(PixelCount())),
      id_(NextTextureId()) {
    std::memcpy(static_cast<void*>(pixels_.get()), other.pixels_.get(),
                PixelCount() * sizeof(Color32));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& path, std::string* error) {
    // Read whole within the files' bound (a file that never ends, a link to a
    // device, is refused), then decoded from memory, whose decoders check the
    // image's size before any pixel is allocated.
    std::string bytes;
    if (const auto read = KVT::Platform::ReadWholeFile(path.string(), bytes); !read.ok()) {
        SetError(error, path.string() + ": cannot read image: " + read.Describe());
        return nullptr;
    }
    auto texture =
        LoadFromMemory(std::span<const std::uint8_t>(
                           reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       path.stem().string(), error);
    if (!texture && error) *error = path.string() + ": " + *error;
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                 std::string name, std::string* error) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        SetError(error, "image data too large");
        return nullptr;
    }
    if (IsPng(bytes)) return DecodePng(bytes, std::move(name), error);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(DecodeCapped(stream, error), std::move(name), error);
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> out;
    Encode(*this, true, 0, out, nullptr);
    return out;
}

std::vector<std::uint8_t> Texture::EncodeJpeg(int quality) const {
    std::vector<std::uint8_t> out;
    Encode(*this, false, quality, out, nullptr);
    return out;
}

bool Texture::SavePng(const std::filesystem::path& path, std::string* error) const {
    std::vector<std::uint8_t> out;
    return Encode(*this, true, 0, out, error) && WriteFile(path, out, error);
}

bool Texture::SaveJpeg(const std::filesystem::path& path, int quality, std::string* error) const {
    std::vector<std::uint8_t> out;
    return Encode(*this, false, quality, out, error) && WriteFile(path, out, error);
}

void Texture::SetFilter(TextureFilter filter) {
    if (filter_ != filter) {
        filter_ = filter;
        ++version_;
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetDrawnColumns(std::vector<DrawnColumns> rows) {
    if (rows.size() != static_cast<std::size_t>(height_)) rows.clear();
    drawnColumns_ = std::move(rows);
}

void Texture::SetPixel(int x, int y, Color32 colour) {
    drawnColumns_.clear();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Texture::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    drawnColumns_.clear();
    pixels_ = AllocatePixels(PixelCount());
    std::memset(static_cast<void*>(pixels_.get()), 0, PixelCount() * sizeof(Color32));
    ++version_;
}

void Texture::Fill(Color32 colour) {
    drawnColumns_.clear();
    const std::size_t count = PixelCount();
    if (colour.r == colour.g && colour.g == colour.b && colour.b == colour.a) {
        std::memset(static_cast<void*>(pixels_.get()), colour.r, count * sizeof(Color32));
        return;
    }
    // As 32-bit words, which the compiler writes many at a time (a byte
    // struct is otherwise written a byte at a time).
    std::uint32_t word;
    std::memcpy(&word, &colour, sizeof word);
    auto* bytes = reinterpret_cast<unsigned char*>(pixels_.get());
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(bytes + i * sizeof word, &word, sizeof word);
}

}  // namespace Engine
