#pragma once

namespace engine {
class GameObject;
}
class OnePointPanelController;

// Shows the tutorial's pointing hint "Prefabs/OnePointPanel" under a parent, its mark at (x, y).
class OnePointPanelBuilder {
public:
    OnePointPanelController& Show(engine::GameObject& parent, float x, float y) const;
};

// The same hint as a small cursor ("Prefabs/OnePointCursor"), as table views show over a row.
class OnePointCursorBuilder {
public:
    OnePointPanelController& Show(engine::GameObject& parent, float x, float y) const;
};
