#pragma once

#include "app/ads/IVideoAdProvider.h"

#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A scripted ads network: each load takes the next step of the script and raises its events from a
// worker thread of its own, as a real network does, so the hand-over to the main thread is
// exercised. WaitIdle joins the workers, which makes a test's frames deterministic.
class FakeVideoAdProvider : public IVideoAdProvider {
public:
    struct Load {
        std::optional<std::string> failReason; // fails to load with this reason
        bool rewarded = true;                  // watched long enough when shown
        bool availableAtShow = true;           // still loaded when shown
    };
    static Load Fails(std::string reason) { return {std::move(reason), false, false}; }
    static Load Watched() { return {}; }
    static Load ClosedEarly() { return {std::nullopt, false, true}; }
    static Load GoneAtShow() { return {std::nullopt, true, false}; }

    explicit FakeVideoAdProvider(std::vector<Load> script) : mScript(script.begin(), script.end()) {}
    ~FakeVideoAdProvider() override { WaitIdle(); }

    void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }

    void LoadAd(const std::string& unitId, EventSink events) override {
        loads.push_back(unitId);
        mEvents = events;
        Load step = mScript.empty() ? Fails("script exhausted") : mScript.front();
        if (!mScript.empty()) mScript.pop_front();
        mLoaded = !step.failReason && step.availableAtShow;
        mRewarded = step.rewarded;
        if (step.failReason) {
            Raise({{VideoAdEvent::Type::FailedToLoad, *step.failReason}});
        } else {
            Raise({{VideoAdEvent::Type::Loaded}});
        }
    }

    bool IsLoaded() const override { return mLoaded; }

    void Show() override {
        ++shows;
        mLoaded = false;
        std::vector<VideoAdEvent> events{{VideoAdEvent::Type::Opening}, {VideoAdEvent::Type::Started}};
        if (mRewarded) events.push_back({VideoAdEvent::Type::Rewarded, "", "coins", 10.0});
        events.push_back({VideoAdEvent::Type::Closed});
        Raise(std::move(events));
    }

    // Events the network raises on its own, to the sink of the last load.
    void Raise(std::vector<VideoAdEvent> events) {
        std::lock_guard lock(mMutex);
        mWorkers.emplace_back([this, sink = mEvents, events = std::move(events)] {
            {
                std::lock_guard threads(mThreadsMutex);
                mEventThreads.insert(std::this_thread::get_id());
            }
            for (const VideoAdEvent& e : events)
                sink(e);
        });
    }

    void WaitIdle() {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mMutex);
            workers.swap(mWorkers);
        }
        for (std::thread& t : workers)
            t.join();
    }

    std::set<std::thread::id> EventThreads() {
        std::lock_guard lock(mThreadsMutex);
        return mEventThreads;
    }

    std::vector<std::string> initializedWith;
    std::vector<std::string> loads;
    int shows = 0;

private:
    std::deque<Load> mScript;
    EventSink mEvents;
    bool mLoaded = false;
    bool mRewarded = false;
    std::mutex mMutex;
    std::vector<std::thread> mWorkers;
    std::mutex mThreadsMutex;
    std::set<std::thread::id> mEventThreads;
};
