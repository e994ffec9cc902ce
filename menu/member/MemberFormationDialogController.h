#pragma once

#include "menu/slotset/AbstractSlotSetDialogController.h"

// Puts owned members into the three party slots; one tab per member class. The skill button shows
// the skill of the selected member.
// Template references: those of AbstractSlotSetDialogController, skillButton.
class MemberFormationDialogController : public AbstractSlotSetDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnInitAllView() override;
    void OnSetView(BaseData& data) override;
    void OnClickHelpButton() override;

    std::vector<int> GetSlotImageIds() override;
    std::shared_ptr<const engine::Sprite> GetSlotImage(int id) override;
    void UnsetSlotData(int slotId) override;

    void OnClickSkillButton();

protected:
    engine::Button* mSkillButton = nullptr;
};
