#pragma once

#include "engine/image/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// PNG and JPEG in, PNG out. Decoding treats its input as untrusted: anything that is not a
// complete picture of a supported kind, or is larger than MAX_DIMENSION on a side, yields nothing.
class ImageCodec {
public:
    // Larger pictures would cost hundreds of megabytes once expanded to RGBA.
    static inline constexpr int MAX_DIMENSION = 4096;

    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);
    static std::optional<Bitmap> DecodePng(std::span<const uint8_t> bytes);
    static std::optional<Bitmap> DecodeJpeg(std::span<const uint8_t> bytes);

    // Throws IoError when libpng refuses the picture (for example an empty one).
    static std::vector<uint8_t> EncodePng(const Bitmap& image);
    // Writes through a temporary file and a rename so a reader never sees half a picture.
    static void WritePng(const Bitmap& image, const std::string& path);
};

} // namespace engine
