#pragma once

#include <filesystem>
#include <string>

// The device's share sheet: offers the player a text and one picture to post.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const std::string& text, const std::filesystem::path& image) = 0;
};
