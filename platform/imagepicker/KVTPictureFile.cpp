/*
 * Turns a PNG or JPEG file into RGBA memory, shrinks such a picture, and writes it back in either
 * format. ReadPictureFile checks the file, picks a decoder by the leading bytes, and both decoders
 * put the header's size through SizeAllowed before allocating pixels. The libjpeg code leaves on
 * errors by longjmp, so there the order of setup, setjmp and cleanup matters. Failures come back
 * as an empty optional or false, with the text going through SetError, which accepts a null
 * target.
 */
#include "platform/imagepicker/KVTPictureFile.h"

#include <unistd.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {

namespace {

namespace fs = std::filesystem;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool SizeAllowed(std::int64_t width, std::int64_t height, const KVTPictureLimits& limits,
                 std::string* error) {
    if (width <= 0 || height <= 0) {
        SetError(error, "The picture has no pixels.");
        return false;
    }
    // The product is taken in 64 bits, and only once both sides have passed. With the default
    // limits 8192 x 4394 (35,995,648 pixels) passes and 8192 x 4395 (36,003,840) is refused.
    if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
        SetError(error, "The picture is too large (" + std::to_string(width) + " x " +
                            std::to_string(height) + "; at most " + std::to_string(limits.maxSide) +
                            " pixels a side).");
        return false;
    }
    return true;
}

bool IsPng(const std::string& bytes) {
    return bytes.size() >= 8 &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool IsJpeg(const std::string& bytes) {
    // The casts matter where char is signed: a plain char would hold -1 there and never equal
    // 0xFF.
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 &&
           static_cast<unsigned char>(bytes[2]) == 0xFF;
}

std::optional<KVTPicture> DecodePng(const std::string& bytes, const KVTPictureLimits& limits,
                                    std::string* error) {
    png_image image;
    // libpng's simplified interface expects a zeroed struct with the version filled in before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("The picture could not be read: ") + image.message + ".");
        return std::nullopt;
    }
    if (!SizeAllowed(image.width, image.height, limits, error)) {
        // After a successful begin the image holds libpng's read state, which has to be freed by
        // hand when the read is not finished.
        png_image_free(&image);
        return std::nullopt;
    }
    // Asking for RGBA makes libpng convert grey, palette and 16-bit pictures. It has to be set
    // before PNG_IMAGE_SIZE, which works out the buffer from the format: 4 bytes a pixel here.
    image.format = PNG_FORMAT_RGBA;
    KVTPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        SetError(error, std::string("The picture could not be read: ") + image.message + ".");
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// libjpeg reports errors by calling error_exit, which must not return: it
// jumps back to the decoder with the library's message kept.
struct JpegError {
    // Has to stay the first member: JpegErrorExit gets a pointer to the manager and casts it back
    // to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// A warning about corrupt data (a cut file among them) is an error here.
void JpegWarning(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are dropped here.
    if (level < 0) JpegErrorExit(info);
}

std::optional<KVTPicture> DecodeJpeg(const std::string& bytes, const KVTPictureLimits& limits,
                                     std::string* error, int wantedSide) {
    jpeg_decompress_struct info;
    JpegError jerr;
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = JpegErrorExit;
    jerr.manager.emit_message = JpegWarning;
    // Only trivially destructible state lives between setjmp and longjmp.
    KVTPicture* out = new KVTPicture();
    // Has to run before the first libjpeg call that can fail, as JpegErrorExit jumps to this
    // point. The pointer out is not reassigned afterwards, so its value still holds after the
    // jump, and the pixels it owns are freed here.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_decompress(&info);
        delete out;
        SetError(error, std::string("The picture could not be read: ") + jerr.message + ".");
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this buffer without a copy, so bytes has to outlive the
    // decoding.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height, limits, error)) {
        jpeg_destroy_decompress(&info);
        delete out;
        return std::nullopt;
    }
    // Set after jpeg_read_header, which fills in default output settings, and before
    // jpeg_start_decompress, which fixes them. This libjpeg-turbo format fills the fourth byte
    // with opaque alpha.
    info.out_color_space = JCS_EXT_RGBA;
    info.scale_num = 1;
    info.scale_denom = 1;
    if (wantedSide > 0) {
        const unsigned longSide = std::max(info.image_width, info.image_height);
        // Tries the strongest reduction first and compares the long side only. For 4000 x 3000 and
        // a wanted side of 900, 1/8 gives 500 and fails, 1/4 gives 1000 and is taken, so the
        // result is 1000 x 750. If none fits, the scale stays 1.
        for (unsigned denom = 8; denom > 1; denom /= 2)
            if (longSide / denom >= static_cast<unsigned>(wantedSide)) {
                info.scale_denom = denom;
                break;
            }
    }
    jpeg_start_decompress(&info);
    // The output size is known only after the start and includes the reduction, so the buffer is
    // sized from it and not from the header's sides.
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    const std::size_t stride = std::size_t(out->width) * 4;
    out->rgba.resize(stride * std::size_t(out->height));
    // jpeg_read_scanlines advances output_scanline itself, which moves the row pointer and ends
    // the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Made only once libjpeg is finished, so no longjmp can skip this object's destructor.
    std::optional<KVTPicture> picture(std::move(*out));
    delete out;
    return picture;
}

}  // namespace

std::optional<KVTPicture> ReadPictureFile(const fs::path& path, const KVTPictureLimits& limits,
                                          std::string* error, int wantedSide) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        SetError(error, "The file \"" + path.string() + "\" was not found.");
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        SetError(error, "The file \"" + path.string() + "\" could not be read.");
        return std::nullopt;
    }
    // Tested before the file is read, so an oversized one never takes up memory.
    if (size > limits.maxFileBytes) {
        SetError(error, "The file is too large (at most " +
                            std::to_string(limits.maxFileBytes / (1024 * 1024)) + " MB).");
        return std::nullopt;
    }
    std::string bytes;
    if (!ReadWholeFile(path.string(), bytes).ok()) {
        SetError(error, "The file \"" + path.string() + "\" could not be read.");
        return std::nullopt;
    }
    // The content decides, not the file's extension. wantedSide matters to JPEG alone; a PNG comes
    // back at full size.
    if (IsPng(bytes)) return DecodePng(bytes, limits, error);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, limits, error, wantedSide);
    SetError(error, "The file is not a PNG or JPEG picture.");
    return std::nullopt;
}

KVTPicture ScaleToFit(KVTPicture picture, int maxSide) {
    const int longSide = std::max(picture.width, picture.height);
    // A maxSide of zero or less means no limit.
    if (maxSide <= 0 || longSide <= maxSide) return picture;
    const double factor = double(maxSide) / longSide;
    const int width = std::max(1, int(picture.width * factor + 0.5));
    // A very thin picture would round to nothing, so one pixel is kept: 5000 x 2 at maxSide 100
    // has a factor of 0.02, and the height of 0.04 becomes 1.
    const int height = std::max(1, int(picture.height * factor + 0.5));
    KVTPicture out;
    out.width = std::min(width, maxSide);
    out.height = std::min(height, maxSide);
    out.rgba.resize(std::size_t(out.width) * out.height * 4);
    // Each output pixel averages the source pixels its area covers.
    std::vector<int> columnStart(out.width + 1);
    // Source column where each output column begins, with one extra entry for the end. Shrinking
    // 10 columns to 4 gives 0, 2, 5, 7, 10, so the outputs cover 2, 3, 2 and 3 columns with no gap
    // or overlap.
    for (int x = 0; x <= out.width; ++x)
        columnStart[x] = int(std::int64_t(x) * picture.width / out.width);
    std::vector<std::uint32_t> sums(std::size_t(out.width) * 4);
    for (int y = 0; y < out.height; ++y) {
        const int y0 = int(std::int64_t(y) * picture.height / out.height);
        // At least one source row is taken, which keeps the divisor below from being zero.
        const int y1 = std::max(y0 + 1, int(std::int64_t(y + 1) * picture.height / out.height));
        // The sums are shared by all output rows and have to start again at zero for each.
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = y0; sy < y1; ++sy) {
            const std::uint8_t* row = picture.rgba.data() + std::size_t(sy) * picture.width * 4;
            for (int x = 0; x < out.width; ++x) {
                std::uint32_t* sum = &sums[std::size_t(x) * 4];
                const int x1 = std::max(columnStart[x] + 1, columnStart[x + 1]);
                for (int sx = columnStart[x]; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += row[std::size_t(sx) * 4 + c];
            }
        }
        std::uint8_t* dst = out.rgba.data() + std::size_t(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t count =
                std::uint32_t(y1 - y0) *
                std::uint32_t(std::max(columnStart[x] + 1, columnStart[x + 1]) - columnStart[x]);
            // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives
            // (10 + 2) / 4 = 3.
            for (int c = 0; c < 4; ++c)
                dst[std::size_t(x) * 4 + c] =
                    std::uint8_t((sums[std::size_t(x) * 4 + c] + count / 2) / count);
        }
    }
    return out;
}

bool WritePngFile(const KVTPicture& picture, const fs::path& path, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 means tightly packed rows, so rgba has to hold width * height * 4 bytes.
    if (!png_image_write_to_file(&image, path.string().c_str(), 0, picture.rgba.data(), 0,
                                 nullptr)) {
        SetError(error, std::string("The picture could not be saved: ") + image.message + ".");
        std::error_code ignored;
        // Removes what may have been written so far, so that a failed save does not leave a
        // partial picture; a failure to remove is ignored.
        fs::remove(path, ignored);
        return false;
    }
    return true;
}

bool WriteJpegFile(const KVTPicture& picture, const fs::path& path, int quality,
                   std::string* error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < std::size_t(picture.width) * picture.height * 4) {
        SetError(error, "The picture has no pixels.");
        return false;
    }
    const int fd = CreateFreshFile(path.string());
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    // When fdopen fails it does not take over the descriptor, which would otherwise stay open.
    // When it succeeds, fclose closes both.
    if (fd >= 0 && !file) ::close(fd);
    if (!file) {
        SetError(error, "The picture could not be saved: " + path.string() + " cannot be opened.");
        return false;
    }
    jpeg_compress_struct info;
    JpegError jerr;
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = JpegErrorExit;
    // Set once the file is open, so an error in any libjpeg call below ends here, where the file
    // is closed and then removed.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        std::error_code ignored;
        fs::remove(path, ignored);
        SetError(error, std::string("The picture could not be saved: ") + jerr.message + ".");
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Chooses its settings from in_color_space, so the input fields come first. It also resets the
    // quality, so jpeg_set_quality has to follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t(picture.width) * 4;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but the compressor only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(picture.rgba.data() + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // stdio may still hold buffered bytes, so a full disk can show up only at this point; the save
    // counts as done only if closing succeeds.
    const bool closed = std::fclose(file) == 0;
    if (!closed) {
        std::error_code ignored;
        fs::remove(path, ignored);
        SetError(error, "The picture could not be saved: " + path.string() + " was not written.");
    }
    return closed;
}

}  // namespace KVT::Platform
