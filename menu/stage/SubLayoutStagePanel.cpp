/*
 * Fills a row of buttons from a chunk of stage entries and passes each press on to the listener.
 * SetList may be called again for another chunk, so it sets the visibility of every button each
 * time.
 */
#include "menu/stage/SubLayoutStagePanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ResourceManager.h"
#include "menu/stage/OnClickStageButtonListener.h"

ENGINE_REGISTER_COMPONENT(SubLayoutStagePanel);

void SubLayoutStagePanel::Bind(engine::Binder& binder) { binder.RefList("buttonList", mButtonList); }

void SubLayoutStagePanel::SetList(const std::vector<StageInfo>& list) {
    for (std::size_t i = 0; i < mButtonList.size(); ++i) {
        engine::Button& button = *mButtonList[i];
        engine::GameObject& object = button.GetGameObject();
        if (i >= list.size()) {
            object.SetActive(false);
            continue;
        }
        object.SetActive(true);
        // Copied and captured by value: the list may be a temporary, as in the dialog's
        // SetViewPage, and is gone by the time of a press.
        const StageInfo info = list[i];
        button.SetOnlyClickListener([this, info] { OnClickStageButton(info); });
        object.GetComponent<engine::Image>()->SetSprite(ResourceManager::GetStageThumbnail(info.mImageId));
        if (engine::GameObject* over = object.Find(OVER_IMAGE_NAME)) {
            if (info.HasOverImage()) {
                over->GetComponent<engine::Image>()->SetSprite(
                    ResourceManager::GetNpcIcon(info.mOverImageId));
            }
            // Hidden for an entry without an icon, so one from an earlier chunk cannot remain.
            over->SetActive(info.HasOverImage());
        }
    }
}

void SubLayoutStagePanel::OnClickStageButton(const StageInfo& info) {
    if (mListener != nullptr) mListener->OnClickStageButton(info);
}
