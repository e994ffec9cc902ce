/*
 * Takes one screenshot per request and hands it with the share text to the current share sheet.
 * Share records the target path in mPendingCapture and starts WaitAndShare; OnOverlayDraw later in
 * the frame writes the PNG, and the task polls for that file frame by frame. mIsOperatingNow spans
 * the whole run and turns further requests away until the task opens the sheet or gives up.
 */
#include "app/share/TweetManager.h"

#include "app/share/DesktopShareSheet.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Stopwatch.h"
#include "engine/render/UiRenderer.h"
#include "foundation/DateTime.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/TextManager.h"

#include <exception>
#include <utility>

ENGINE_REGISTER_COMPONENT(TweetManager);

namespace {

std::unique_ptr<IShareSheet> sShareSheet;

// The desktop sheet is made on first use, and again after SetShareSheetForTest(nullptr) has
// emptied the pointer.
IShareSheet& ShareSheet() {
    if (sShareSheet == nullptr) sShareSheet = std::make_unique<DesktopShareSheet>();
    return *sShareSheet;
}

} // namespace

void TweetManager::SetShareSheetForTest(std::unique_ptr<IShareSheet> sheet) {
    sShareSheet = std::move(sheet);
}

std::filesystem::path TweetManager::TmpDirectory() { return engine::Paths::PersistentDataPath() / DIR_NAME; }

void TweetManager::DeleteTmpDirectory() { engine::Files::DeleteRecursive(TmpDirectory()); }

void TweetManager::ShareScreenshot() {
    if (TweetManager* instance = Instance()) instance->Share();
}

void TweetManager::Start() {
    // An extra copy stops here; going on, it would empty the folder while the real instance may be
    // waiting for a picture in it.
    if (!IsInstance()) return;
    Log::I("TweetManager Start");
    DeleteTmpDirectory();
    engine::Files::CreateDirectories(TmpDirectory());
}

void TweetManager::Share() {
    if (mIsOperatingNow) return;
    // Read before the share counts as under way: a missing deployment setting must not leave it
    // stuck.
    std::string text = TextManager::Get(TextManager::KEY::APP_NAME) + Define::SHARE_TEXT();
    mIsOperatingNow = true;
    // The stamp goes down to the millisecond, so a later share gets a new file name and its poll
    // does not find an earlier picture.
    const std::string stamp = DateTime::FromLocalMs(engine::DeviceClock::NowLocalMs()).ToString(TIME_FORMAT);
    const std::filesystem::path fullPath = TmpDirectory() / StringFormat(FILE_NAME_FORMAT, stamp);
    mPendingCapture = fullPath;
    StartTask(WaitAndShare(fullPath, std::move(text)));
}

void TweetManager::OnOverlayDraw() {
    if (!mPendingCapture) return;
    const std::filesystem::path path = std::move(*mPendingCapture);
    // Cleared before the write, so a failed capture is tried once and not again on every following
    // frame.
    mPendingCapture.reset();
    try {
        engine::Files::CreateDirectories(path.parent_path());
        // WaitAndShare takes the file's existence as proof that it is complete, so the write has
        // to be atomic: a partly written PNG could otherwise be shared.
        engine::Files::WriteAllBytesAtomic(path, engine::UiRenderer::CapturePng());
    } catch (const std::exception& e) {
        // No file then: the waiting share gives up on its own.
        engine::Debug::LogException(e, "capturing the screen for a share");
    }
}

// Both arguments are taken by value because the coroutine goes on after Share and its locals have
// ended.
engine::Task TweetManager::WaitAndShare(std::filesystem::path fullPath, std::string text) {
    const int64_t start = engine::DeviceClock::NowLocalMs();
    const engine::Stopwatch waited = engine::Stopwatch::StartNew();
    while (true) {
        // A file that is there after 100 ms still waits for the first frame at 950 ms or later.
        // This wait follows the device clock, while the limit below uses a stopwatch, so the loop
        // ends even if the device clock is set back.
        if (engine::Files::Exists(fullPath) && engine::DeviceClock::NowLocalMs() - start >= SHARE_WAIT_MS) {
            // Released before the sheet opens, so an exception from the sheet cannot leave sharing
            // blocked.
            mIsOperatingNow = false;
            ShareSheet().Share(text, fullPath);
            co_return;
        }
        if (waited.ElapsedMilliseconds() >= GIVE_UP_MS) {
            mIsOperatingNow = false;
            engine::Debug::LogError("TweetManager: the screen capture never appeared; the share is given up");
            co_return;
        }
        co_await engine::NextFrame();
    }
}
