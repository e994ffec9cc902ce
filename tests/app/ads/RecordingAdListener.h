#pragma once

#include "app/ads/VideoAdEventListener.h"
#include "engine/core/Component.h"

#include <set>
#include <string>
#include <thread>
#include <vector>

// Writes down what it hears ("failed:<reason>", "rewarded:<kind>:<amount>", "closed") and on which
// threads it heard it.
class RecordingAdListener : public engine::Component, public VideoAdEventListener {
public:
    void OnFailedToLoad(std::string reason) override { Note("failed:" + reason); }
    void OnAdRewarded(int kind, double amount) override {
        Note("rewarded:" + std::to_string(kind) + ":" + std::to_string(static_cast<int>(amount)));
    }
    void OnAdClosed() override { Note("closed"); }

    std::vector<std::string> heard;
    std::set<std::thread::id> threads;
    // Also written here, for a test that destroys the listener.
    std::vector<std::string>* alsoTo = nullptr;

private:
    void Note(std::string what) {
        if (alsoTo != nullptr) alsoTo->push_back(what);
        heard.push_back(std::move(what));
        threads.insert(std::this_thread::get_id());
    }
};
