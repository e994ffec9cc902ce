/*
 * Fills two label-and-spec rows from stored strings and wires the close button. SetSpecs only
 * keeps its arguments and Start turns them into text, so pairs set after Start do not reach the
 * screen.
 */
#include "menu/detail/EquipDetailDialogController.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"

ENGINE_REGISTER_COMPONENT(EquipDetailDialogController);

void EquipDetailDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("label1", mLabel1);
    binder.Ref("label2", mLabel2);
    binder.Ref("spec1", mSpec1);
    binder.Ref("spec2", mSpec2);
    binder.Ref("negativeButton", mNegativeButton);
}

void EquipDetailDialogController::SetSpecs(Specs specs1, Specs specs2) {
    mSpecStrings1 = std::move(specs1);
    mSpecStrings2 = std::move(specs2);
}

void EquipDetailDialogController::Start() {
    SetRow(*mLabel1, *mSpec1, TextManager::Get(TextManager::KEY::LABEL_NOW_MATERIAL), mSpecStrings1);
    SetRow(*mLabel2, *mSpec2, TextManager::Get(TextManager::KEY::LABEL_NOW_NICKNAME), mSpecStrings2);
    SetButtonRule(*mNegativeButton, TextManager::Get(TextManager::KEY::LABEL_CLOSE), Define::SOUND_CANCEL,
                  nullptr);
}

void EquipDetailDialogController::SetRow(engine::Text& label, engine::Text& spec, const std::string& key,
                                         const Specs& specs) {
    // The optional is tested first because reading an empty one is undefined. A pair with an empty
    // name counts as missing even if it has a bonus text, so {"", "x"} shows the bare key and
    // hides the spec.
    if (!specs || (*specs)[0].empty()) {
        label.SetText(key);
        spec.GetGameObject().SetActive(false);
        return;
    }
    // Element 0 is the name and goes into the label, element 1 is the bonus text and goes into the
    // spec; key K and name N give "K <color=#fff>『N』</color>".
    label.SetText(StringFormat(SPEC_FORMAT, key, (*specs)[0]));
    spec.SetText((*specs)[1]);
    spec.GetGameObject().SetActive(true);
}
