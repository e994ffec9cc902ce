/*
 * Fills the rows of worn equipment from an adapter and wires the share and close buttons. Init
 * supplies the data and Start only the buttons, so neither relies on the other having run.
 */
#include "menu/status/EquipListDialogController.h"

#include <utility>

#include "app/share/TweetManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/status/EquipListItemLayout.h"
#include "model/items/BaseData.h"
#include "model/items/BaseDataAdapter.h"

ENGINE_REGISTER_COMPONENT(EquipListDialogController);

void EquipListDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.RefList("itemPanelObjList", mItemPanelObjList);
    binder.Ref("shareButton", mShareButton);
    binder.Ref("negativeButton", mNegativeButton);
}

void EquipListDialogController::Start() {
    UiUtil::SetButton(*mShareButton, TextManager::Get(TextManager::KEY::LABEL_MENU_SHARE), [] {
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        TweetManager::ShareScreenshot();
    });
    UiUtil::SetButton(*mNegativeButton, TextManager::Get(TextManager::KEY::LABEL_CLOSE), [this] {
        AudioManager::PlaySound(Define::SOUND_CANCEL);
        Dismiss();
    });
}

void EquipListDialogController::Init(std::shared_ptr<BaseDataAdapter> adapter) {
    // Kept with the dialog: the listed items point at their adapter.
    mAdapter = std::move(adapter);
    // The dialog owns the items and the rows get plain pointers. mList is declared after mAdapter,
    // so on destruction the items go before the adapter they point at.
    mList = mAdapter->GetItemDataList(0);
    for (std::size_t i = 0; i < mItemPanelObjList.size(); ++i) {
        EquipListItemLayout* row = mItemPanelObjList[i]->GetComponent<EquipListItemLayout>();
        // Rows past the end of the list get null, which SetView draws as an empty place; entries
        // beyond the last row are not shown.
        row->SetView(i < mList.size() ? mList[i].get() : nullptr);
    }
}
