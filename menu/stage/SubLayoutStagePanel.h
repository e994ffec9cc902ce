#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "model/StageInfo.h"

namespace engine {
class Binder;
class Button;
} // namespace engine
class OnClickStageButtonListener;

// One row of picture buttons showing a chunk of stage entries. Each button shows the entry's
// thumbnail and, on its child "Image", the entry's character icon; the buttons beyond the chunk
// are hidden. A press reports its entry to the listener.
// Template references: buttonList (buttons, each with a child object named "Image").
class SubLayoutStagePanel : public engine::Component {
public:
    static constexpr const char* OVER_IMAGE_NAME = "Image";

    void Bind(engine::Binder& binder) override;

    void SetList(const std::vector<StageInfo>& list);
    // Not owned; the listener must outlive the panel (dialogs set themselves).
    void SetListener(OnClickStageButtonListener* listener) { mListener = listener; }
    virtual void OnClickStageButton(const StageInfo& info);

    const std::vector<engine::Button*>& GetButtonList() const { return mButtonList; }

private:
    std::vector<engine::Button*> mButtonList;
    OnClickStageButtonListener* mListener = nullptr;
};
