/*
 * Runs the takeover's three flows as chains of server requests, with one shared helper for each
 * call. Starting posts the start flag and then sends the save data; finishing posts the end flag;
 * fetching downloads the data, then uses the finish flow with a Tmp listener that installs it.
 * mFlg tells the common flag callbacks which flow they serve, and each helper carries the listener
 * of its own flow alone.
 */
#include "app/takeover/DataTakeoverHelper.h"

#include "app/takeover/SaveDataInstaller.h"
#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

namespace {

// Matched against the error text of the flag post; only the finish flow treats it differently from
// other errors.
constexpr const char* ALREADY_FINISHED = "al";

} // namespace

DataTakeoverHelper::DataTakeoverHelper(engine::Component* host, std::string uid, int flg)
    : mMono(host), mUid(std::move(uid)), mFlg(flg) {}

void DataTakeoverHelper::StartDataTakeover(engine::Component* host, const std::string& uid,
                                           ListenerHandle<DataTakeoverStartEventListener> listener) {
    // Without a host the call ends silently: the listener hears neither success nor failure.
    if (host == nullptr) return;
    auto helper = std::make_shared<DataTakeoverHelper>(host, uid, HttpPostDataTakeoverFlgHelper::FLG_START);
    // Set before the request goes out, so that no answer can find the listener missing.
    helper->mStartListener = std::move(listener);
    HttpPostDataTakeoverFlgHelper::Request(host, uid, Define::DataVersion, helper->mFlg, helper);
}

void DataTakeoverHelper::FinishDataTakeover(engine::Component* host, const std::string& uid,
                                            ListenerHandle<DataTakeoverFinishEventListener> listener) {
    if (host == nullptr) return;
    auto helper = std::make_shared<DataTakeoverHelper>(host, uid, HttpPostDataTakeoverFlgHelper::FLG_END);
    helper->mFinishListener = std::move(listener);
    HttpPostDataTakeoverFlgHelper::Request(host, uid, Define::DataVersion, helper->mFlg, helper);
}

void DataTakeoverHelper::GetGameData(engine::Component* host, const std::string& uid,
                                     ListenerHandle<GetGameDataEventListener> listener) {
    if (host == nullptr) return;
    // This helper does not post the flag itself; after the download a second helper does, made by
    // FinishDataTakeover.
    auto helper = std::make_shared<DataTakeoverHelper>(host, uid, HttpPostDataTakeoverFlgHelper::FLG_END);
    helper->mGetDataListener = std::move(listener);
    HttpGetGameDataHelper::Request(host, uid, helper);
}

void DataTakeoverHelper::OnPostDataTakeoverFlg() {
    if (mFlg == HttpPostDataTakeoverFlgHelper::FLG_START) {
        // The start is only half done here: the listener hears of success from OnPostGameData,
        // once the save data has gone out too.
        HttpPostGameDataHelper::RequestSendData(mMono.Get(), mUid, shared_from_this());
        return;
    }
    if (auto* listener = mFinishListener.Get()) listener->OnDataTakeoverFinish();
}

void DataTakeoverHelper::OnPostDataTakeoverFlgError(const std::string& errorMsg) {
    if (mFlg == HttpPostDataTakeoverFlgHelper::FLG_START) {
        if (auto* listener = mStartListener.Get()) listener->OnDataTakeoverStartError();
        return;
    }
    auto* listener = mFinishListener.Get();
    if (listener == nullptr) return;
    // Only an exact match counts as already finished; other texts lead to the general error, after
    // which the title offers a retry.
    if (errorMsg == ALREADY_FINISHED) {
        listener->OnDataTakeoverAlreadyFinished();
    } else {
        listener->OnDataTakeoverFinishError();
    }
}

void DataTakeoverHelper::OnPostGameData() {
    if (auto* listener = mStartListener.Get()) listener->OnDataTakeoverStart();
}

void DataTakeoverHelper::OnPostGameDataError() {
    if (auto* listener = mStartListener.Get()) listener->OnDataTakeoverStartError();
}

void DataTakeoverHelper::OnHttpGetGameData() {
    // The end is posted before the data is installed, so that an already finished takeover can
    // still stop the installation. Tmp takes the caller's listener along, as this helper's part
    // ends here.
    FinishDataTakeover(mMono.Get(), mUid, std::make_shared<Tmp>(mGetDataListener));
}

void DataTakeoverHelper::OnHttpGetGameDataError() {
    if (auto* listener = mGetDataListener.Get()) listener->OnGetGameDataError();
}

void DataTakeoverHelper::Tmp::OnDataTakeoverFinish() { Install(); }

// The server handed the data out; a lost end post must not cost the player the data.
void DataTakeoverHelper::Tmp::OnDataTakeoverFinishError() { Install(); }

void DataTakeoverHelper::Tmp::OnDataTakeoverAlreadyFinished() {
    // The one outcome of the end post that does not install: the received data is dropped and the
    // caller gets the same error as for a failed download.
    SaveDataInstaller::Discard();
    if (auto* listener = mGetDataListener.Get()) listener->OnGetGameDataError();
}

void DataTakeoverHelper::Tmp::Install() {
    bool installed = false;
    // A failed commit is turned into an error report, so the caller still gets an answer;
    // exceptions other than GameError pass through.
    try {
        SaveDataInstaller::Commit();
        installed = true;
    } catch (const engine::GameError& error) {
        Log::E(std::string("DataTakeoverHelper: the received save data could not be installed: ") +
               error.what());
    }
    // Looked up after the commit: the data is installed even if the listener has gone, and only
    // the report is left out.
    auto* listener = mGetDataListener.Get();
    if (listener == nullptr) return;
    if (installed) {
        listener->OnGetGameData();
    } else {
        listener->OnGetGameDataError();
    }
}
