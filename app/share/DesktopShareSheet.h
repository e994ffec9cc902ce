#pragma once

#include "app/share/IShareSheet.h"

#include <cstddef>
#include <string>

// This desktop has no share sheet: a message dialog over every scene tells where the picture was
// saved and what text would go with it, and can open the picture's folder in the file manager.
class DesktopShareSheet : public IShareSheet {
public:
    // Above the scenes and their dialogs, below the stand-in advert.
    static constexpr int SORTING_ORDER = 1500;
    // {0} the share text, {1} the picture's path broken into lines between folder names.
    static constexpr const char* MESSAGE_FORMAT = "{0}\n\n画像を保存しました：\n{1}";
    // Characters of a path that fit on one line of the message at its font size.
    static constexpr std::size_t PATH_LINE_LENGTH = 36;

    // The path with line breaks before the "/" where a line would grow past `lineLength`, so that
    // a long path does not break in the middle of a name.
    static std::string BreakPathLines(const std::string& path, std::size_t lineLength);
    static constexpr const char* LABEL_OPEN_FOLDER = "保存先を開く";

    void Share(const std::string& text, const std::filesystem::path& image) override;
};
