#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class ImageDialogController;

// Shows "Prefabs/ImageDialog": a title, a picture from encoded bytes (tappable) and buttons that
// play the button and cancel sounds.
class ImageDialogBuilder {
public:
    using Action = std::function<void()>;

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetSingleButton(bool isSingle) { mIsSingle = isSingle; }
    // The bytes are always stored; the tap action only when one is given.
    void SetImage(std::optional<std::vector<uint8_t>> image, Action clickEvent);
    void SetPositiveButton(std::optional<std::string> text, Action clickEvent);
    void SetNegativeeButton(std::optional<std::string> text, Action clickEvent);

    ImageDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::optional<std::vector<uint8_t>> mImage;
    std::optional<std::string> mPositiveButtonText;
    std::optional<std::string> mNegativeButtonText;
    bool mIsSingle = false;
    Action mImageClickEvent = [] {};
    Action mPositiveButtonClickEvent = [] {};
    Action mNegativeButtonClickEvent = [] {};
};
