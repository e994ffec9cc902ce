/*
 * Gives widget tests a running engine and shortcuts for filling it. Each test gets a new engine
 * and scene from SetUp, hangs its widgets under Root() with Box or FromJson, and moves time on
 * with Step. Pointer state and time scale are reached through static calls rather than through
 * mEngine, so they are put back around each test.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

// A live engine with one empty scene; widgets are built in code or from JSON templates.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UiTree::EnsureWidgetsRegistered();
        mEngine = std::make_unique<engine::Engine>();
        engine::SceneManager::CreateEmptyScene("UiTest");
        engine::PointerInput::Reset();
    }

    void TearDown() override {
        engine::PointerInput::Reset();
        // A test may leave the scale at 0; without this the next one would start paused.
        engine::Time::SetTimeScale(1.0f);
        mEngine.reset();
    }

    void Step(float dt = 1.0f / 60.0f) { mEngine->Step(dt); }

    // A full-canvas root to hang widgets on.
    engine::GameObject& Root() {
        // Built on first use and reused after that. Anchors from 0 to 1 with a zero size delta
        // make it fill its parent's rectangle.
        if (mRoot == nullptr) {
            mRoot = &engine::GameObject::Create("Root");
            mRoot->Rect().SetAnchorMin({0, 0});
            mRoot->Rect().SetAnchorMax({1, 1});
            mRoot->Rect().SetSizeDelta({0, 0});
        }
        return *mRoot;
    }

    engine::GameObject& FromJson(const nlohmann::json& tree, engine::GameObject* parent = nullptr) {
        return engine::Instantiate(engine::Template::FromJson("Prefabs/TestInline", tree), parent);
    }

    // A child of `parent` at canvas-centred position with the given size.
    static engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Vector2 pos,
                                   engine::Vector2 size) {
        engine::GameObject& o = engine::GameObject::Create(name, &parent);
        o.Rect().SetAnchoredPosition(pos);
        o.Rect().SetSizeDelta(size);
        return o;
    }

    std::unique_ptr<engine::Engine> mEngine;
    engine::GameObject* mRoot = nullptr;
};
