#pragma once

#include "app/server/ServerRecords.h"
#include "app/startup/FirstStartChain.h"
#include "engine/core/Ref.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/ListenerHandle.h"
#include "ui/TableViewDialogEventListener.h"

namespace engine {
class GameObject;
}
class NoButtonDialogController;
class TableViewDialogController;

// A first start: new game or device change, the terms, the partner-game question and
// registration, the bonuses and the character's name; the listener hears OnFinish once the
// character is named. A player registered earlier but not named goes straight to the name. In
// restricted mode there is no choice (no device change) and no partner question. Lives on an
// object of its own under the dialog parent until the chain ends.
class FirstStartDialogBuilder : public BaseBehaviour,
                                public TableViewDialogEventListener,
                                public HttpGetJsonDataHelperListener<UserTerms>,
                                public FirstStartDialogEventListener {
public:
    static void Show(BaseBehaviour& host, engine::GameObject& parent,
                     ListenerHandle<FirstStartDialogEventListener> listener);
    // Makes this the chain the title runs for an unnamed character.
    static void Install();

    void OnClickTableViewItem(int index) override;
    void OnFinishGetJsonData(const UserTerms& data) override;
    void OnErrorGetJsonData() override;
    void OnFinish() override;

private:
    void ShowChoice();
    void RequestTerms();

    engine::Ref<BaseBehaviour> mMono;
    engine::Ref<engine::GameObject> mParent;
    ListenerHandle<FirstStartDialogEventListener> mListener;
    engine::Ref<TableViewDialogController> mDialog;
    engine::Ref<NoButtonDialogController> mNoButtonDialog;
};
