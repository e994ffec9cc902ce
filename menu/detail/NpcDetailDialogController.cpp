/*
 * Looks up an NPC by id and shows its icon, numbered title and description, plus two fixed lines.
 * SetData fills the widgets at once with one table lookup per call, while Start only wires the two
 * buttons. The positive button opens a notice and changes no data.
 */
#include "menu/detail/NpcDetailDialogController.h"

#include <optional>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/tables/master/NpcMasterData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "model/items/BaseData.h"
#include "ui/SimpleDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(NpcDetailDialogController);

void NpcDetailDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("icon", mIcon);
    binder.Ref("specs", mSpecs);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("negativeButton", mNegativeButton);
}

void NpcDetailDialogController::SetData(int npcId) {
    // An id without a row is tolerated: the optional stays empty and both name and description
    // become empty strings, so id 7 gives the title "No.7 " with nothing after the space.
    const std::optional<NpcMasterData> npc =
        MyDatabase::Instance().GetNpcMasterTable()->SelectFromPrimaryKey(npcId);
    // The icon is requested by the id itself, so this does not depend on the row being found.
    mIcon->SetSprite(ResourceManager::GetNpcIcon(npcId));
    SetTitle(StringFormat(TITLE_FORMAT, npcId, npc ? BaseData::GetText(npc->nameId) : std::string()));
    mSpecs->SetLabel(npc ? BaseData::GetText(npc->descriptionId) : std::string());
    // Level and held items are constant text with "---" as the value; nothing from the row goes
    // into them.
    mSpecs->SetView(std::vector<std::string>{"レベル ---", "所持アイテム ---"});
}

void NpcDetailDialogController::Start() {
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_SUBJUGATION), [this] {
        AudioManager::PlaySound(Define::SOUND_BUTTON);
        SimpleDialogBuilder builder;
        builder.SetTitle(NOTICE_TITLE);
        builder.SetMessage(NOTICE_MESSAGE);
        builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
        builder.SetSingleButton(true);
        // The notice is placed on this dialog's base object, so SetBase must have run before the
        // button can be tapped.
        builder.Show(*GetBase());
    });
    SetButtonRule(*mNegativeButton, TextManager::Get(TextManager::KEY::LABEL_CLOSE), Define::SOUND_CANCEL,
                  nullptr);
}
