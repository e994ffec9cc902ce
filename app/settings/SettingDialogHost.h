#pragma once

#include <cstdint>

class BaseBehaviour;

// What the settings list needs of the play scene that opened it.
class SettingDialogHost {
public:
    virtual ~SettingDialogHost() = default;
    virtual bool IsTutorial() const = 0;
    virtual bool IsMenuScene() const = 0;
    virtual void SetCoin(int64_t value) = 0;
    // The scene component that runs the list's server requests.
    virtual BaseBehaviour& GetRequestRunner() = 0;
};
