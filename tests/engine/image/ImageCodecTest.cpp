/*
 * Checks PNG and JPEG decoding, PNG encoding and the writing of PNG files. Pictures are built in
 * memory; PNG data comes from the codec itself, while JPEG data is made directly with libjpeg.
 * Input that cannot be decoded must give an empty optional, whereas writing can fail with an
 * exception. The file tests work in a temporary directory named after the process id, so that
 * parallel runs do not meet, and remove it at the end.
 */
#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <jpeglib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

using engine::Bitmap;
using engine::ImageCodec;
using engine::Pixel;

namespace {

// Compresses through libjpeg into memory. With cmyk set, the four bytes of a pixel are stored as
// C, M, Y and K instead of red, green, blue and an ignored alpha.
std::vector<uint8_t> EncodeJpegForTest(const Bitmap& image, bool cmyk = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the compressor is created, because creation can
    // already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.GetWidth());
    info.image_height = static_cast<JDIMENSION>(image.GetHeight());
    info.input_components = 4;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that is set before, and the quality after,
    // or it would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them when compressing.
        JSAMPROW row = const_cast<uint8_t*>(image.Row(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress. The memory was allocated by
    // libjpeg and belongs to the caller, hence the free below.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

Bitmap TwoColourPicture(int width, int height) {
    Bitmap image(width, height, Pixel{200, 30, 40, 255});
    for (int y = 0; y < height; ++y) {
        // With an odd width the right part is the wider one: for 9 columns, 0 to 3 have the first
        // colour and 4 to 8 the second, which is half transparent so that lost alpha shows up.
        for (int x = width / 2; x < width; ++x) {
            image.SetPixel(x, y, Pixel{10, 20, 230, 128});
        }
    }
    return image;
}

} // namespace

TEST(ImageCodec, PngRoundTripKeepsPixelsAndAlpha) {
    const Bitmap original = TwoColourPicture(9, 5);
    const std::vector<uint8_t> png = ImageCodec::EncodePng(original);
    const auto decoded = ImageCodec::Decode(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->GetWidth(), 9);
    EXPECT_EQ(decoded->GetHeight(), 5);
    EXPECT_EQ(decoded->Bytes(), original.Bytes());
}

TEST(ImageCodec, JpegDecodesToOpaquePixelsOfRoughlyTheSameColour) {
    // One flat colour leaves no edges to smear, so the lossy result stays within a small tolerance
    // at any pixel.
    Bitmap original(16, 8, Pixel{200, 30, 40, 255});
    const auto decoded = ImageCodec::Decode(EncodeJpegForTest(original));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->GetWidth(), 16);
    EXPECT_EQ(decoded->GetHeight(), 8);
    const Pixel p = decoded->GetPixel(8, 4);
    EXPECT_NEAR(p.r, 200, 6);
    EXPECT_NEAR(p.g, 30, 6);
    EXPECT_NEAR(p.b, 40, 6);
    EXPECT_EQ(p.a, 255);
}

TEST(ImageCodec, UndecodableBytesYieldNothing) {
    const std::vector<uint8_t> png = ImageCodec::EncodePng(TwoColourPicture(8, 8));
    const std::vector<uint8_t> jpeg = EncodeJpegForTest(Bitmap(8, 8, Pixel{1, 2, 3, 255}));
    const std::vector<uint8_t> bigJpeg = EncodeJpegForTest(TwoColourPicture(64, 64));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"jpeg marker only", {0xff, 0xd8, 0xff}},
        {"truncated jpeg header", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
        {"truncated jpeg data",
         std::vector<uint8_t>(bigJpeg.begin(), bigJpeg.begin() + static_cast<long>(bigJpeg.size() * 2 / 3))},
        {"cmyk jpeg, which has no RGB conversion", EncodeJpegForTest(Bitmap(8, 8, Pixel{1, 2, 3, 4}), true)},
    };
    for (const Case& c : cases) {
        // Failure has to come back as an empty optional; an exception would fail the test as well.
        EXPECT_FALSE(ImageCodec::Decode(c.bytes).has_value()) << c.name;
    }
}

TEST(ImageCodec, PicturesAboveTheSizeLimitAreRefused) {
    const int limit = ImageCodec::MAX_DIMENSION;
    // The limit itself is still allowed. Strips one pixel thick test width and height separately
    // without needing much memory.
    EXPECT_TRUE(ImageCodec::Decode(ImageCodec::EncodePng(Bitmap(limit, 1))).has_value());
    EXPECT_FALSE(ImageCodec::Decode(ImageCodec::EncodePng(Bitmap(limit + 1, 1))).has_value());
    EXPECT_FALSE(ImageCodec::Decode(ImageCodec::EncodePng(Bitmap(1, limit + 1))).has_value());
    // The limit holds for JPEG input too, not only for PNG.
    EXPECT_FALSE(
        ImageCodec::Decode(EncodeJpegForTest(Bitmap(limit + 1, 1, Pixel{0, 0, 0, 255}))).has_value());
}

TEST(ImageCodec, WritePngCreatesTheFileAtomically) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("image_codec_test_" + std::to_string(::getpid()));
    // Neither the directory nor its subfolder exists yet, so WritePng has to create both.
    const auto path = dir / "sub" / "shot.png";
    ImageCodec::WritePng(TwoColourPicture(4, 4), path.string());
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(ImageCodec::DecodePng(bytes).has_value());
    // No temporary file may stay behind once the picture is in place.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove_all(dir);
}

// Test programs run side by side and may save the same screenshot at the same moment.
TEST(ImageCodec, WritersOfTheSamePictureAtOnceAllSucceedAndLeaveOneWholeFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("image_codec_race_" + std::to_string(::getpid()));
    const auto path = dir / "shot.png";
    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i) {
                try {
                    // Each thread writes a different width, 16 to 19, but the same height. Which
                    // one is written last is open, so only the height is checked afterwards.
                    ImageCodec::WritePng(TwoColourPicture(16 + w, 16), path.string());
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    }
    // All 200 writes must be over before the file and its directory are inspected.
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failures.load(), 0);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file mixed from two writers or cut short would not decode.
    const std::optional<Bitmap> picture = ImageCodec::DecodePng(bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->GetHeight(), 16);
    // Nothing but the picture is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"shot.png"});
    std::filesystem::remove_all(dir);
}
