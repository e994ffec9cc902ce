#pragma once

#include <string>

#include "menu/detail/EquipDetailDialogController.h"

// Shows the equipment detail from "Prefabs/EquipDetailDialog": the item's name as title and its
// two detail pairs (material, nickname).
class EquipDetailDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetSpecs(EquipDetailDialogController::Specs specs1, EquipDetailDialogController::Specs specs2) {
        mSpecStrings1 = std::move(specs1);
        mSpecStrings2 = std::move(specs2);
    }
    EquipDetailDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    EquipDetailDialogController::Specs mSpecStrings1;
    EquipDetailDialogController::Specs mSpecStrings2;
};
