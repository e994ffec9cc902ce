/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and bitmaps into PNG. Decode picks the format from
 * the leading bytes, and each decoder checks the size in the header before it allocates pixels.
 * PNG goes through libpng's simplified interface, which reports failure by return value; JPEG goes
 * through libjpeg, whose errors arrive by longjmp and are confined to DecodeJpegInto. WritePng
 * encodes in memory first, so a failed encoding touches no file.
 */
#include "engine/image/ImageCodec.h"

#include "engine/core/GameError.h"
#include "engine/platform/Files.h"

#include <png.h>
#include <stdio.h> // jpeglib needs FILE declared first
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

bool LooksLikePng(std::span<const uint8_t> bytes) {
    static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), SIGNATURE, 8) == 0;
}

bool LooksLikeJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// base has to stay the first member: libjpeg hands the callbacks a pointer to it, which they cast
// to the whole struct.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool corrupt;
};

// Replaces libjpeg's default handler, which would end the process. It must not return, so it jumps
// to the setjmp in DecodeJpegInto.
void JpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

// libjpeg only warns about damaged data (a cut-off file, bad markers) and fills in grey; such a
// picture counts as undecodable rather than being shown half made up.
void JpegWarning(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are dropped here.
    if (level < 0) {
        reinterpret_cast<JpegErrorManager*>(info->err)->corrupt = true;
    }
}
void JpegSilenceOutput(j_common_ptr) {}

// Kept free of objects with destructors: libjpeg reports errors by longjmp, which would skip them.
bool DecodeJpegInto(const uint8_t* data, size_t size, uint8_t* out, int* width, int* height,
                    bool headerOnly) {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    // Fills base with the library's default handlers, so the replacements below have to come after
    // it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegErrorExit;
    errors.base.emit_message = JpegWarning;
    errors.corrupt = false;
    errors.base.output_message = JpegSilenceOutput;
    // Yields 0 when first passed and 1 when JpegErrorExit jumps back. It stands before the
    // decompressor calls because any of them may raise an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
    // The header pass ends before out is touched, so callers may give null for it.
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // Belongs between these two calls: jpeg_read_header sets a default colour space, and
    // jpeg_start_decompress acts on the chosen one. Four bytes per pixel match the layout of
    // Bitmap.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const size_t stride = static_cast<size_t>(*width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out + static_cast<size_t>(info.output_scanline) * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Warnings do not interrupt decoding, so damage noted along the way turns into a failure here.
    return !errors.corrupt;
}

// Taking long long keeps libpng's unsigned 32-bit sizes from turning negative before they are
// compared.
bool SizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= ImageCodec::MAX_DIMENSION &&
           height <= ImageCodec::MAX_DIMENSION;
}

} // namespace

std::optional<Bitmap> ImageCodec::Decode(std::span<const uint8_t> bytes) {
    if (LooksLikePng(bytes)) {
        return DecodePng(bytes);
    }
    if (LooksLikeJpeg(bytes)) {
        return DecodeJpeg(bytes);
    }
    return std::nullopt;
}

std::optional<Bitmap> ImageCodec::DecodePng(std::span<const uint8_t> bytes) {
    if (!LooksLikePng(bytes)) {
        return std::nullopt;
    }
    png_image png;
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png_image_free(&png);
        return std::nullopt;
    }
    if (!SizeAllowed(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Set after the header is read and before the pixels are: libpng then converts palette, grey
    // or 16-bit pictures to 8-bit RGBA.
    png.format = PNG_FORMAT_RGBA;
    Bitmap image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows, which is how Bitmap stores them.
    if (!png_image_finish_read(&png, nullptr, image.Data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png_image_free(&png);
    return image;
}

std::optional<Bitmap> ImageCodec::DecodeJpeg(std::span<const uint8_t> bytes) {
    if (!LooksLikeJpeg(bytes)) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    // Two passes over the same bytes: this one gets the size, the next one fills a bitmap
    // allocated to fit.
    if (!DecodeJpegInto(bytes.data(), bytes.size(), nullptr, &width, &height, true) ||
        !SizeAllowed(width, height)) {
        return std::nullopt;
    }
    Bitmap image(width, height);
    if (!DecodeJpegInto(bytes.data(), bytes.size(), image.Data(), &width, &height, false)) {
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Bitmap& image) {
    if (image.IsEmpty()) {
        throw IoError("cannot encode an empty picture as PNG");
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.GetWidth());
    png.height = static_cast<png_uint_32>(image.GetHeight());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A libpng macro that runs the encoder without a buffer and leaves the byte count in size; it
    // takes the addresses itself, hence no & here.
    if (!png_image_write_get_memory_size(png, size, 0, image.Data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        throw IoError("PNG encoding failed: " + message);
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.Data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        throw IoError("PNG encoding failed: " + message);
    }
    png_image_free(&png);
    // size now holds the number of bytes written, so a surplus is cut off.
    out.resize(size);
    return out;
}

void ImageCodec::WritePng(const Bitmap& image, const std::string& path) {
    std::vector<uint8_t> bytes = EncodePng(image);
    const std::filesystem::path target(path);
    // A bare file name has no parent, and there is no directory to create.
    if (target.has_parent_path()) Files::CreateDirectories(target.parent_path());
    // A temporary file of its own for each writer: two programs saving the same picture at once
    // would otherwise rename each other's half-written file away.
    Files::WriteAllBytesAtomic(target, bytes);
}

} // namespace engine
