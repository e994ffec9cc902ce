#pragma once

#include "app/share/IShareSheet.h"
#include "engine/core/Task.h"
#include "foundation/SingletonBehaviour.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// Shares a picture of the current screen: the screen is captured into the app's temporary
// capture folder at the end of the frame of the tap, and once the file is there, and no sooner
// than SHARE_WAIT_MS after the tap, the share sheet opens with it and the share text. One share at
// a time; a capture that never appears is given up after GIVE_UP_MS. Kept across scene loads; it
// empties the capture folder when it starts.
class TweetManager : public SingletonBehaviour<TweetManager> {
public:
    static constexpr const char* DIR_NAME = "tmp/tweet";
    static constexpr const char* FILE_NAME_FORMAT = "ss_{0}.png";
    static constexpr const char* TIME_FORMAT = "yyyyMMdd-HHmmssfff";
    // Device-clock milliseconds from the tap before the share sheet may open.
    static constexpr int64_t SHARE_WAIT_MS = 950;
    // Real-time milliseconds after which a capture that has not appeared is given up.
    static constexpr int64_t GIVE_UP_MS = 5000;

    // On the instance; nothing while none has started or a share is under way.
    static void ShareScreenshot();
    // Removes the capture folder with everything in it, when it exists.
    static void DeleteTmpDirectory();
    static std::filesystem::path TmpDirectory();

    // Where shares go: the desktop's dialog unless a test sets its own (nullptr: back to it).
    static void SetShareSheetForTest(std::unique_ptr<IShareSheet> sheet);

    void Start() override;
    bool WantsOverlayDraw() const override { return true; }
    // Writes a capture asked for in this frame, after every update has run.
    void OnOverlayDraw() override;

    bool IsOperatingNow() const { return mIsOperatingNow; }

private:
    void Share();
    engine::Task WaitAndShare(std::filesystem::path fullPath, std::string text);

    bool mIsOperatingNow = false;
    std::optional<std::filesystem::path> mPendingCapture;
};
