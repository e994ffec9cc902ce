#pragma once

#include "app/ads/VideoAdEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menu/mainmenu/AbstractMenuState.h"

// The top panel: equipment, skill chips, item chips, members, quests and the shop; and the two
// rewarded-ad offers of the menu, the stamina refill and double get (an hour of double rewards;
// the day's first is free, the second to fourth each cost an ad unless the unlimited-stamina item
// is owned). Nothing is written on an ad's way before its reward arrives.
class MenuStateMain : public AbstractMenuState, public VideoAdEventListener {
public:
    // Positions of the day's counters in GameTransactionData.questLimitedFlgs.
    static constexpr int INDEX_LIMITED_QUEST_DOUBLE_GET = 2;
    static constexpr int MAX_DOUBLE_GET_PER_DAY = 4;
    static constexpr int DOUBLE_GET_SECONDS = 3600;

    static MenuStateMain& Instance();

    // The six top-panel entries, all enabled (the tutorial's top states show the same).
    static std::vector<MainMenuButtonManager::Info> GetMenuStateMainButtonInfoList();

    std::optional<std::string> GetGuideText() override { return std::nullopt; }
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override {
        return GetMenuStateMainButtonInfoList();
    }
    int GetIndex() override { return 0; }
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButton3(MainMenuCtr& parent) override;
    void OnClickMainMenuButton4(MainMenuCtr& parent) override;
    void OnClickMainMenuButton5(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr& parent) override;
    void OnClickMainMenuButtonBack(MainMenuCtr&) override {}
    void OnClickStaminaButton(MainMenuCtr& parent) override;
    void OnClickBonusButton(MainMenuCtr& parent) override;
    void OnClickDoubleGetButton(MainMenuCtr& parent) override;

    void ShowDoubleGetSecondAdDialog(MainMenuCtr& parent);
    void AddDoubleGetSecond(MainMenuCtr& parent);

    void OnFailedToLoad(std::string reason) override;
    void OnAdRewarded(int kind, double amount) override;
    void OnAdClosed() override;

    // The menu waiting for an ad; none when no ad is pending.
    MainMenuCtr* GetTmpParent() const { return mTmpParent.Get(); }

private:
    MenuStateMain() = default;
    void HealStamina(MainMenuCtr& parent);
    // The ads wrapper holds its listener weakly and only as a scene object: a relay on the menu's
    // controller hands its events to this state.
    engine::Ref<VideoAdEventListener> AdListenerOf(MainMenuCtr& parent);

    // Held weakly: the state outlives the menu scene that asked.
    engine::Ref<MainMenuCtr> mTmpParent;
};

// Hands the ads wrapper's events to the top state for as long as its menu scene lives.
class MenuStateAdRelay : public engine::Component, public VideoAdEventListener {
public:
    void OnFailedToLoad(std::string reason) override {
        MenuStateMain::Instance().OnFailedToLoad(std::move(reason));
    }
    void OnAdRewarded(int kind, double amount) override {
        MenuStateMain::Instance().OnAdRewarded(kind, amount);
    }
    void OnAdClosed() override { MenuStateMain::Instance().OnAdClosed(); }
};
