/*
 * Builds a message dialog on a canvas of its own, showing the share text and the picture's path,
 * with one button that opens the picture's folder and one that just closes. Both buttons end by
 * destroying the holder object that carries the canvas and the dialog. BreakPathLines prepares the
 * path for the message.
 */
#include "app/share/DesktopShareSheet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "foundation/Format.h"
#include "foundation/NativeLauncher.h"
#include "foundation/TextManager.h"
#include "ui/SimpleDialogBuilder.h"

// With a limit of 10, "/home/user/pic.png" gives "/home/user" and "/pic.png": the first two pieces
// fill exactly 10, and 8 more would pass it. A single piece longer than the limit stays whole on
// its own line, and an empty path gives an empty string.
std::string DesktopShareSheet::BreakPathLines(const std::string& path, std::size_t lineLength) {
    std::string out;
    std::size_t lineStart = 0;
    std::size_t from = 0;
    while (from < path.size()) {
        // One piece: a "/" and the name after it (the first piece may have no "/").
        std::size_t to = path.find('/', from + 1);
        // The search starts at from + 1 to skip the piece's own "/", so `to` is past `from` and
        // each round moves forward.
        if (to == std::string::npos) to = path.size();
        const std::size_t lineSoFar = out.size() - lineStart;
        if (lineSoFar > 0 && lineSoFar + (to - from) > lineLength) {
            out += '\n';
            lineStart = out.size();
        }
        out.append(path, from, to - from);
        from = to;
    }
    return out;
}

void DesktopShareSheet::Share(const std::string& text, const std::filesystem::path& image) {
    engine::GameObject& holder = engine::GameObject::Create("ShareSheet");
    holder.Rect().SetAnchorMin({0, 0});
    holder.Rect().SetAnchorMax({1, 1});
    holder.Rect().SetSizeDelta({0, 0});
    holder.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    // The buttons run long after this method has returned, so they hold a Ref and check it; a
    // plain reference could point to a holder destroyed in the meantime.
    engine::Ref<engine::GameObject> holderRef = holder.GetRef();
    auto close = [holderRef] {
        if (holderRef.IsAlive()) engine::Destroy(*holderRef);
    };
    const std::filesystem::path folder = image.parent_path();

    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_MENU_SHARE));
    builder.SetMessage(StringFormat(MESSAGE_FORMAT, text, BreakPathLines(image.string(), PATH_LINE_LENGTH)));
    builder.SetPositiveButton(LABEL_OPEN_FOLDER, [close, folder] {
        // The folder was captured by value, because `image` belongs to the caller and may be gone
        // by the time of the click.
        NativeLauncher::Instance().OpenDataFolder(folder);
        close();
    });
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_CLOSE), close);
    builder.Show(holder);
}
