/*
 * Places the newcomer dialog and hands it the title, the member data and the listener. The data is
 * moved out of the builder, so SetData() has to be called again before another Show().
 */
#include "menu/member/NewMemberDialogBuilder.h"

#include "foundation/TextManager.h"
#include "menu/member/NewMemberDialogController.h"
#include "model/items/BaseData.h"
#include "ui/UiTemplate.h"

NewMemberDialogController& NewMemberDialogBuilder::Show(engine::GameObject& parent) {
    auto& controller = UiTemplate::PlaceWith<NewMemberDialogController>(TEMPLATE, parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(TextManager::Get(TextManager::KEY::LABEL_NEW_MEMBER));
    // A second Show() without new data would pass null, and the dialog then opens without member
    // details.
    controller.SetData(std::move(mData));
    controller.SetListener(mListener);
    return controller;
}
