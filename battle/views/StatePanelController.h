#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Binder;
class GameObject;
class Sprite;
} // namespace engine
class StateCell;

// The column of a fighter's timed states, one row per state in the order of the fighter's list,
// ROW_HEIGHT apart from the top. Template reference: cellBase (a row with a StateCell; hidden at start).
class StatePanelController : public engine::Component {
public:
    static constexpr float ROW_HEIGHT = 32.0f;

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    // Returns the new row's index.
    int AddCell(std::shared_ptr<const engine::Sprite> image, std::string text, engine::Color color);
    void UpdateSell(int index, const std::string& text);
    void RemoveSell(int index);

    int GetCellCount() const { return static_cast<int>(mCellList.size()); }
    StateCell* GetCell(int index) const;

private:
    engine::GameObject* mCellBase = nullptr;
    std::vector<StateCell*> mCellList;
};
