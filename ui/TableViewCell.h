#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "ui/TableViewCellEventListener.h"
#include "ui/ViewController.h"

// One recycled row of a table view: the table binds it to a row (DataIndex) and places it by its
// top or bottom edge in the content's coordinates (y = 0 at the content's top, rows below at
// negative y). A press reserves the cell's click with the table; the table decides at the release
// or at the drag's end whether it was a click.
template <class T>
class TableViewCell : public ViewController,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    int DataIndex = 0;

    float GetHeight() const { return CachedRect().GetSizeDelta().y; }
    void SetHeight(float height) {
        engine::RectTransform& rect = CachedRect();
        rect.SetSizeDelta({rect.GetSizeDelta().x, height});
    }
    float GetTop() const {
        return CachedRect().GetAnchoredPosition().y + CachedRect().GetLocalCorners()[1].y;
    }
    void SetTop(float top) { MoveVertically(top - GetTop()); }
    float GetBottom() const {
        return CachedRect().GetAnchoredPosition().y + CachedRect().GetLocalCorners()[3].y;
    }
    void SetBottom(float bottom) { MoveVertically(bottom - GetBottom()); }

    void OnPointerDown(engine::PointerEventData&) override {
        if (mListener != nullptr) mListener->OnClickReserve([this] { OnClickInvoke(); });
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (mListener != nullptr) mListener->OnClickInquiry();
    }
    // Draws the row; concrete cells write only what changed since the last row they showed.
    virtual void UpdateContent(const T& itemData) = 0;
    virtual void OnClickInvoke() = 0;

    void Destroy() { engine::Destroy(GetGameObject()); }
    void SetTableViewCellEventListener(TableViewCellEventListener* listener) { mListener = listener; }

protected:
    // The table that owns the cell; the cell lives under the table's content and goes with it.
    TableViewCellEventListener* mListener = nullptr;

private:
    void MoveVertically(float dy) {
        engine::RectTransform& rect = CachedRect();
        const engine::Vector2 p = rect.GetAnchoredPosition();
        rect.SetAnchoredPosition({p.x, p.y + dy});
    }
};
