/*
 * Builds rows by copying a hidden template and keeps their cells in mCellList, where a cell's
 * position is both its index and its place in the column. Indices are not stable: removing a row
 * moves the later ones down by one, so a caller has to remove the same entry from its own list.
 */
#include "battle/views/StatePanelController.h"

#include "battle/views/StateCell.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(StatePanelController);

namespace {

void PlaceRow(engine::GameObject& row, int index) {
    const engine::Vector2 at = row.Rect().GetAnchoredPosition();
    // Only y is set, and x stays as in the template: index 2 lands at -64.
    row.Rect().SetAnchoredPosition({at.x, -StatePanelController::ROW_HEIGHT * static_cast<float>(index)});
}

} // namespace

void StatePanelController::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("cellBase", mCellBase);
}

void StatePanelController::Awake() {
    if (mCellBase != nullptr) mCellBase->SetActive(false);
}

int StatePanelController::AddCell(std::shared_ptr<const engine::Sprite> image, std::string text,
                                  engine::Color color) {
    if (mCellBase == nullptr) throw engine::GameError("StatePanelController: no row template");
    engine::GameObject& row = engine::Instantiate(*mCellBase, mCellBase->GetParent());
    // The template was switched off in Awake, so the copy is switched on explicitly.
    row.SetActive(true);
    auto* cell = row.GetComponentOf<StateCell>();
    if (cell == nullptr) throw engine::GameError("StatePanelController: the row template has no StateCell");
    cell->SetCell(std::move(image), std::move(text), color);
    // The cell is not in the list yet, so the count is the new row's index.
    PlaceRow(row, GetCellCount());
    mCellList.push_back(cell);
    return GetCellCount() - 1;
}

void StatePanelController::UpdateSell(int index, const std::string& text) {
    StateCell* cell = GetCell(index);
    // An index out of range gives a null cell and is ignored; an unchanged text is not set again.
    if (cell == nullptr || cell->GetText() == nullptr || cell->GetText()->GetText() == text) return;
    cell->UpdateText(text);
}

void StatePanelController::RemoveSell(int index) {
    if (index < 0 || index >= GetCellCount()) return;
    mCellList[static_cast<std::size_t>(index)]->Dismiss();
    mCellList.erase(mCellList.begin() + index);
    // Closes the gap: with row 1 of three removed, the old row 2 moves from -64 to -32.
    for (int i = 0; i < GetCellCount(); ++i)
        PlaceRow(mCellList[static_cast<std::size_t>(i)]->GetGameObject(), i);
}

StateCell* StatePanelController::GetCell(int index) const {
    if (index < 0 || index >= GetCellCount()) return nullptr;
    return mCellList[static_cast<std::size_t>(index)];
}
