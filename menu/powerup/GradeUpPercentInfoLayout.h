#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/ListenerHandle.h"
#include "ui/RadioGroupController.h"

namespace engine {
class Binder;
class Text;
} // namespace engine

// The grade-up dialog's choice of special item: the chances of +1 to +5 for the chosen row, the
// three choices as a radio group, and the owned counts of the two special items.
// Template references: label, percentTextList (five), selectUseItemLableList (three),
// itemNumList (two), radioGroupController.
class GradeUpPercentInfoLayout : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    // Handed to the radio group when this layout starts.
    void SetListener(ListenerHandle<OnChangedRadioGroupListener> listener) {
        mListener = std::move(listener);
    }
    void SetPercentTexts(const std::array<int, 5>& row);
    void SetSpecialItemNum1(const std::string& text);
    void SetSpecialItemNum2(const std::string& text);
    RadioGroupController* GetRadioGroup() const { return mRadioGroupController; }

private:
    engine::Text* mLabel = nullptr;
    std::vector<engine::Text*> mPercentTextList;
    std::vector<engine::Text*> mSelectUseItemLableList;
    std::vector<engine::Text*> mItemNumList;
    RadioGroupController* mRadioGroupController = nullptr;
    ListenerHandle<OnChangedRadioGroupListener> mListener;
};
