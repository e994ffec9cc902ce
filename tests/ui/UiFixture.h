#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiTree.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

// A live engine with one empty scene and a full-canvas parent for dialogs, toasts and panels.
class UiFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        engine::SceneManager::CreateEmptyScene("UiTest");
        mCanvas = &engine::GameObject::Create("Canvas");
        mCanvas->Rect().SetAnchorMin({0, 0});
        mCanvas->Rect().SetAnchorMax({1, 1});
        mCanvas->Rect().SetSizeDelta({0, 0});
    }

    engine::GameObject& Canvas() { return *mCanvas; }

    // Effects played so far, oldest first.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& entry : const_cast<UiFixture*>(this)->Env().Logs()) {
            static const std::string prefix = "PlaySound ";
            if (entry.text.rfind(prefix, 0) == 0) out.push_back(entry.text.substr(prefix.size()));
        }
        return out;
    }

    // Saves the current frame under build/screenshots/<name>.png for a look.
    static void Screenshot(const std::string& name);

private:
    engine::GameObject* mCanvas = nullptr;
};

} // namespace uitest
