/*
 * Collects the settings of an item picker and passes them on when Show places the dialog. The
 * setters only store values, so they must be called before Show and may come in any order. Show is
 * const and leaves the settings in place, so one builder can open a picker more than once.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/ListenerHandle.h"
#include "menu/layouts/MenuDialogKind.h"
#include "menu/powerup/OnSelectedItemListener.h"

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class OneKindItemSelectDialogController;
class SelectItemDialogController;

// The pickers of the grade-up dialog: "Prefabs/SelectItemDialog" chooses the item to grade up,
// "Prefabs/OneKindItemSelectDialog" the item of the same master entry it consumes.
template <class Controller>
class ItemPickerBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetKind(MenuDialogKind kind) { mKind = kind; }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }
    void SetListener(ListenerHandle<OnSelectedItemListener> listener) { mListener = std::move(listener); }

    // Its body is in the source file, which instantiates it for the two aliases below and no other
    // type.
    Controller& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    // Used when SetKind is not called; the adapter has no such default and stays null until set.
    MenuDialogKind mKind = MenuDialogKind::EQUIP;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
    ListenerHandle<OnSelectedItemListener> mListener;
};

using SelectItemDialogBuilder = ItemPickerBuilder<SelectItemDialogController>;
using OneKindItemSelectDialogBuilder = ItemPickerBuilder<OneKindItemSelectDialogController>;
