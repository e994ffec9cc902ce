#pragma once

// Where the header bar reports its button clicks (the play scene's controller).
class OnClickHeaderButtonListener {
public:
    virtual ~OnClickHeaderButtonListener() = default;
    virtual void OnClickShareButton() = 0;
    virtual void OnClickPauseButton() = 0;
    virtual void OnClickExitButton() = 0;
    virtual void OnClickOptionButton() = 0;
    virtual void OnClickSettingButton() = 0;
};
