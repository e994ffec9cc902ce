#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

// A component that works on its own object's rectangle (the table views and their cells).
class ViewController : public engine::Component {
public:
    engine::RectTransform& CachedRect() const { return Rect(); }
};
