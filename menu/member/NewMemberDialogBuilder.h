#pragma once

#include <memory>

namespace engine {
class GameObject;
}
class BaseData;
class NewMemberDialogController;
class NewMemberDialogControllerEventListener;

// Shows "Prefabs/NewMemberDialog" titled with the new-member caption over a recruited member.
class NewMemberDialogBuilder {
public:
    static constexpr const char* TEMPLATE = "Prefabs/NewMemberDialog";

    void SetData(std::unique_ptr<BaseData> data) { mData = std::move(data); }
    // Not owned.
    void SetListener(NewMemberDialogControllerEventListener* listener) { mListener = listener; }

    // The data goes to the dialog.
    NewMemberDialogController& Show(engine::GameObject& parent);

private:
    std::unique_ptr<BaseData> mData;
    NewMemberDialogControllerEventListener* mListener = nullptr;
};
