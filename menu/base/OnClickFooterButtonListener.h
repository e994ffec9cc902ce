#pragma once

// Where the footer bar reports its button clicks (the play scene's controller).
class OnClickFooterButtonListener {
public:
    virtual ~OnClickFooterButtonListener() = default;
    virtual void OnClickStageButton() = 0;
    virtual void OnClickStatusButton() = 0;
    virtual void OnClickTalnetButton() = 0;
    virtual void OnClickItemButton() = 0;
    virtual void OnClickSlotButton() = 0;
    virtual void OnClickAllSellButton() = 0;
};
