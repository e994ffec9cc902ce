#pragma once

#include "engine/core/Component.h"

namespace engine {

// Draw order between root objects: roots draw in ascending sorting order, roots without a canvas
// count as 0, ties keep scene order (the surviving scene's roots first). Overlays that must cover
// every scene (a fade) give their root a higher order. Only roots are considered.
// Template properties: sortingOrder.
class Canvas : public Component {
public:
    void Bind(Binder& binder) override;
    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

private:
    int mSortingOrder = 0;
};

} // namespace engine
