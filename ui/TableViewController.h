#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/OnePointPanelBuilder.h"
#include "ui/OnePointPanelController.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewCellEventListener.h"
#include "ui/ViewController.h"

// Margins around the rows, in UI units.
struct TableInset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The area that must be covered by cells, in content coordinates: its top edge is y, its bottom
// edge y - height.
struct TableRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Bottom() const { return y - height; }
    // A row overlaps the area when it reaches into it from either side.
    bool Overlaps(float top, float bottom) const { return bottom <= y && top >= Bottom(); }
};

// The recycling list (or grid) every item screen shows its rows with. Only the cells that cover
// the visible area plus its margins exist; scrolling moves cells from one end to the other and
// rebinds them, creating new ones only when the existing ones cannot cover the area. It tells a
// tap on a cell from a drag of the list, fades its scroll bar when the list is still and shows a
// no-item panel for an empty list. Concrete tables give the layout (heights, margins, columns).
// The owner changes the rows, then calls UpdateContents().
// Template: on the object with the ScrollRect; references noItemPanel, cellBase (the hidden cell
// template, a child of the content, pivot at its top), scrollBar (with "Sliding Area/Handle"),
// scrollContent (the content object).
template <class T>
class TableViewController : public ViewController,
                            public TableViewCellEventListener,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    using Cell = TableViewCell<T>;
    using Action = std::function<void()>;

    static constexpr float MAX_DISTANCE = 20.0f;
    static constexpr float SCROLL_BAR_FADE = 0.25f;
    static constexpr float SCROLL_BAR_STAY = 2.0f;

    void Bind(engine::Binder& binder) override {
        ViewController::Bind(binder);
        binder.Ref("noItemPanel", mNoItemPanel);
        binder.Ref("cellBase", cellBase);
        binder.Ref("scrollBar", mScrollBar);
        binder.Ref("scrollContent", mScrollContent);
    }

    void Awake() override {
        padding = GetScrollContentPadding();
        spacingHeight = GetSpacingHeight();
        visibleRectPadding = GetVisibleRectPadding();
    }

    void Start() override {
        if (cellBase != nullptr) cellBase->SetActive(false);
        if (engine::ScrollRect* scroll = CachedScrollView()) {
            scroll->OnValueChanged().AddListener([this](engine::Vector2 pos) { OnScrollPosChanged(pos); });
        }
        if (mScrollBar != nullptr) {
            mScrollBarImage = mScrollBar->GetGameObject().GetComponent<engine::Image>();
            if (engine::GameObject* handle = mScrollBar->GetGameObject().Find("Sliding Area/Handle")) {
                mScrollBarHandleImage = handle->GetComponent<engine::Image>();
            }
            mScrollBar->OnValueChanged().AddListener([this](float) { OnScrollBarPosChanged(); });
        }
    }

    void Update() override { FadeScrollBar(); }
    void OnDestroy() override { DismissOnePoint(); }

    // Row data; the display follows at the next UpdateContents().
    void AddItemData(T itemData) { tableData.push_back(std::move(itemData)); }
    void AddItemData(T itemData, int index) {
        tableData.insert(tableData.begin() + index, std::move(itemData));
    }
    void AddItemData(const std::vector<T>& itemDataList) {
        tableData.insert(tableData.end(), itemDataList.begin(), itemDataList.end());
    }
    void RemoveItemData(const T& itemData) requires std::equality_comparable<T> {
        for (auto it = tableData.begin(); it != tableData.end(); ++it) {
            if (*it == itemData) {
                tableData.erase(it);
                return;
            }
        }
    }
    void ReverseItemData() { std::reverse(tableData.begin(), tableData.end()); }
    // With true every cell goes and the view returns to the top, so the next UpdateContents()
    // builds the cells anew from row 0; with false the cells stay and are rebound where they are.
    void ClearItemData(bool isScrollPosReset) {
        tableData.clear();
        if (!isScrollPosReset) return;
        for (Cell* cell : cells)
            cell->Destroy();
        cells.clear();
        SetScrollPosition(0);
    }
    const T& GetItemData(int index) const { return tableData.at(static_cast<std::size_t>(index)); }
    std::vector<T>& GetItemDataList() { return tableData; }
    int GetItemDataCount() const { return static_cast<int>(tableData.size()); }

    void UpdateContents() {
        if (mNoItemPanel != nullptr) mNoItemPanel->SetActive(tableData.empty());
        UpdateContentSize();
        UpdateVisibleRect();
        UpdateScrollBarLink();
        if (cells.empty()) {
            CreateFirstVisibleCell();
        } else {
            RebindCells();
        }
        FillVisibleRectWithCells();
    }

    int GetScrollPosition() const { return static_cast<int>(Content().Rect().GetAnchoredPosition().y); }
    void SetScrollPosition(int y) {
        engine::RectTransform& rect = Content().Rect();
        rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, static_cast<float>(y)});
    }

    // A pointing cursor over the content, its mark at (x, y) from the content's top-left corner
    // (y negative downwards, as the rows run); one at a time.
    void ShowOnePoint(float x, float y) {
        DismissOnePoint();
        if (mScrollContent == nullptr) return;
        OnePointPanelController& hint = OnePointCursorBuilder().Show(*mScrollContent, x, y);
        // Rows are laid out down from the content's top-left corner, and so is the hint.
        engine::RectTransform& rect = hint.GetGameObject().Rect();
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        mOnePointController = hint.template GetRef<OnePointPanelController>();
    }
    void DismissOnePoint() {
        if (OnePointPanelController* hint = mOnePointController.Get()) hint->Dismiss();
        mOnePointController.Reset();
    }

    // Tap versus drag. A reserved click is cleared once it ran or can no longer run, so a later
    // drag that starts on empty table space never repeats an earlier row's click.
    void OnClickReserve(Action clickEvent) override {
        mIsClickReserved = true;
        mClickReservedEvent = std::move(clickEvent);
    }
    void OnClickInquiry() override {
        if (mIsDragMonitoring) return;
        InvokeReservedClick();
    }
    void OnBeginDrag(engine::PointerEventData& eventData) override {
        mIsDragMonitoring = true;
        // Measured from where the finger went down: a drag of up to 20 units in all still clicks.
        mDragStartPosY = eventData.pressPosition.y;
    }
    void OnDrag(engine::PointerEventData& eventData) override {
        if (mIsClickReserved && std::fabs(eventData.position.y - mDragStartPosY) > MAX_DISTANCE) {
            mIsDragMonitoring = false;
            mIsClickReserved = false;
            mClickReservedEvent = nullptr;
        }
    }
    void OnEndDrag(engine::PointerEventData&) override {
        mIsDragMonitoring = false;
        if (mIsClickReserved) InvokeReservedClick();
    }

    // Layout of the concrete table.
    virtual float CellHeightAtIndex(int index) const = 0;
    virtual TableInset GetScrollContentPadding() const = 0;
    virtual TableInset GetVisibleRectPadding() const = 0;
    virtual float GetSpacingHeight() const = 0;
    virtual int GetThresholdItemNumForScrollBarDisable() const = 0;
    virtual int GetCoulumnNum() const = 0;
    virtual int GetCellAnchoredPosX(int column) const = 0;

    // For the screens' checks and tests: the live cells in row order, the area they must cover,
    // and how many cells were ever made.
    const std::list<Cell*>& GetCells() const { return cells; }
    const TableRect& GetVisibleRect() const { return visibleRect; }
    int GetCreatedCellCount() const { return mCreatedCellCount; }
    engine::ScrollRect* CachedScrollView() const {
        return GetGameObject().template GetComponent<engine::ScrollRect>();
    }

    // Column of a row; negative rows count from the end of their grid row (-1 of two columns is 1).
    int GetFixedCellIndex(int index) const {
        const int columns = GetCoulumnNum();
        const int column = index % columns;
        return column >= 0 ? column : (columns + column) % columns;
    }

protected:
    engine::GameObject* mNoItemPanel = nullptr;
    engine::GameObject* cellBase = nullptr;
    TableInset padding;
    float spacingHeight = 0.0f;
    TableInset visibleRectPadding;
    std::vector<T> tableData;
    std::list<Cell*> cells;
    engine::Vector2 prevScrollPos{0.0f, 0.0f};
    float prevContentY = 0.0f;
    TableRect visibleRect;
    engine::Scrollbar* mScrollBar = nullptr;
    engine::Image* mScrollBarImage = nullptr;
    engine::Image* mScrollBarHandleImage = nullptr;
    bool mIsScrolling = true;
    float mNonScrollTime = 0.0f;
    float mNonActionTime = 0.0f;
    bool mIsClickReserved = false;
    Action mClickReservedEvent;
    bool mIsDragMonitoring = false;
    float mDragStartPosY = 0.0f;
    engine::GameObject* mScrollContent = nullptr;
    engine::Ref<OnePointPanelController> mOnePointController;

private:
    engine::GameObject& Content() const {
        if (engine::ScrollRect* scroll = CachedScrollView()) {
            if (engine::GameObject* content = scroll->GetContent()) return *content;
        }
        return *cellBase->GetParent();
    }

    void InvokeReservedClick() {
        Action action = std::move(mClickReservedEvent);
        mClickReservedEvent = nullptr;
        mIsClickReserved = false;
        if (action) action();
    }

    void UpdateContentSize() {
        float sum = 0.0f;
        const int columns = GetCoulumnNum();
        for (int i = 0; i < GetItemDataCount(); ++i) {
            if (i % columns != 0) continue;
            sum += CellHeightAtIndex(i);
            if (i > 0) sum += spacingHeight;
        }
        engine::RectTransform& rect = Content().Rect();
        rect.SetSizeDelta({rect.GetSizeDelta().x,
                           sum + static_cast<float>(padding.top) + static_cast<float>(padding.bottom)});
    }

    void UpdateVisibleRect() {
        const engine::Vector2 content = Content().Rect().GetAnchoredPosition();
        const engine::Vector2 size = CachedRect().GetSize();
        visibleRect.x = content.x + static_cast<float>(visibleRectPadding.left);
        visibleRect.y = static_cast<float>(visibleRectPadding.top) - content.y;
        visibleRect.width = size.x + static_cast<float>(visibleRectPadding.left + visibleRectPadding.right);
        visibleRect.height = size.y + static_cast<float>(visibleRectPadding.top + visibleRectPadding.bottom);
    }

    void UpdateScrollBarLink() {
        const bool show = GetItemDataCount() > GetThresholdItemNumForScrollBarDisable();
        if (engine::ScrollRect* scroll = CachedScrollView())
            scroll->SetVerticalScrollbar(show ? mScrollBar : nullptr);
        if (mScrollBar != nullptr) mScrollBar->GetGameObject().SetActive(show);
    }

    // Where the cell after `previous` (row i) goes: beside it in its grid row, or below it.
    float TopAfter(const Cell& previous) const {
        const int next = previous.DataIndex + 1;
        return GetFixedCellIndex(next) != 0 ? previous.GetTop() : previous.GetBottom() - spacingHeight;
    }

    void PlaceColumn(Cell& cell) const {
        engine::RectTransform& rect = cell.CachedRect();
        rect.SetAnchoredPosition({static_cast<float>(GetCellAnchoredPosX(GetFixedCellIndex(cell.DataIndex))),
                                  rect.GetAnchoredPosition().y});
    }

    void UpdateCellForIndex(Cell& cell, int index) {
        cell.DataIndex = index;
        if (index >= 0 && index < GetItemDataCount()) {
            cell.GetGameObject().SetActive(true);
            cell.UpdateContent(tableData[static_cast<std::size_t>(index)]);
            cell.SetHeight(CellHeightAtIndex(index));
        } else {
            cell.GetGameObject().SetActive(false);
        }
    }

    Cell& CreateCellForIndex(int index, bool atFront = false) {
        engine::GameObject& copy = engine::Instantiate(*cellBase, cellBase->GetParent());
        copy.SetActive(true);
        Cell* cell = copy.template GetComponentOf<Cell>();
        if (cell == nullptr)
            throw engine::GameError(GetGameObject().GetPath() + ": the cell template has no cell");
        cell->DataIndex = index;
        if (GetCoulumnNum() > 1) PlaceColumn(*cell);
        cell->SetTableViewCellEventListener(this);
        UpdateCellForIndex(*cell, index);
        if (atFront) {
            cells.push_front(cell);
        } else {
            cells.push_back(cell);
        }
        ++mCreatedCellCount;
        return *cell;
    }

    void CreateFirstVisibleCell() {
        float top = -static_cast<float>(padding.top);
        for (int i = 0; i < GetItemDataCount(); ++i) {
            const float bottom = top - CellHeightAtIndex(i);
            if (visibleRect.Overlaps(top, bottom)) {
                CreateCellForIndex(i).SetTop(top);
                return;
            }
            if (GetFixedCellIndex(i + 1) == 0) top = bottom - spacingHeight;
        }
    }

    void RebindCells() {
        Cell* previous = nullptr;
        for (Cell* cell : cells) {
            const int index = previous == nullptr ? cell->DataIndex : previous->DataIndex + 1;
            const float top = previous == nullptr ? cell->GetTop() : TopAfter(*previous);
            UpdateCellForIndex(*cell, index);
            cell->SetTop(top);
            if (GetCoulumnNum() > 1) PlaceColumn(*cell);
            previous = cell;
        }
    }

    void FillVisibleRectWithCells() {
        if (cells.empty()) return;
        Cell* last = cells.back();
        int next = last->DataIndex + 1;
        float top = TopAfter(*last);
        while (next < GetItemDataCount() && top >= visibleRect.Bottom()) {
            Cell& cell = CreateCellForIndex(next);
            cell.SetTop(top);
            top = TopAfter(cell);
            ++next;
        }
    }

    // The direction comes from the content's own movement: the normalized position also changes
    // when the list grows or shrinks, and its (0, 0) start would take the first move down the list
    // for a move up, leaving rows uncovered after a jump.
    void OnScrollPosChanged(engine::Vector2 scrollPos) {
        UpdateVisibleRect();
        const float contentY = Content().Rect().GetAnchoredPosition().y;
        ReuseCells(contentY > prevContentY ? 1 : -1);
        prevContentY = contentY;
        prevScrollPos = scrollPos;
    }

    void ReuseCells(int scrollDirection) {
        if (cells.empty()) return;
        if (scrollDirection > 0) {
            while (cells.front()->GetBottom() > visibleRect.y) {
                Cell* cell = cells.front();
                Cell* last = cells.back();
                const int index = last->DataIndex + 1;
                const float top = TopAfter(*last);
                UpdateCellForIndex(*cell, index);
                cell->SetTop(top);
                PlaceColumn(*cell);
                cells.pop_front();
                cells.push_back(cell);
            }
            FillVisibleRectWithCells();
        } else {
            while (cells.back()->GetTop() < visibleRect.Bottom()) {
                Cell* cell = cells.back();
                Cell* first = cells.front();
                const int index = first->DataIndex - 1;
                const bool sameGridRow = GetFixedCellIndex(first->DataIndex) != 0;
                const float bottom = sameGridRow ? first->GetBottom() : first->GetTop() + spacingHeight;
                UpdateCellForIndex(*cell, index);
                cell->SetBottom(bottom);
                PlaceColumn(*cell);
                cells.pop_back();
                cells.push_front(cell);
            }
            FillVisibleRectTopWithCells();
        }
    }

    // Going up, the cells moved from the end cover the rows above only when there are enough of
    // them; a view that has never been scrolled down that far may lack one, so the row above the
    // first cell gets a new cell while it reaches into the area.
    void FillVisibleRectTopWithCells() {
        while (cells.front()->DataIndex > 0) {
            Cell* first = cells.front();
            const bool sameGridRow = GetFixedCellIndex(first->DataIndex) != 0;
            const float bottom = sameGridRow ? first->GetBottom() : first->GetTop() + spacingHeight;
            if (!sameGridRow && bottom > visibleRect.y) return;
            Cell& cell = CreateCellForIndex(first->DataIndex - 1, true);
            cell.SetBottom(bottom);
        }
    }

    void FadeTo(float alpha) {
        if (mScrollBarImage != nullptr) mScrollBarImage->CrossFadeAlpha(alpha, SCROLL_BAR_FADE, true);
        if (mScrollBarHandleImage != nullptr)
            mScrollBarHandleImage->CrossFadeAlpha(alpha, SCROLL_BAR_FADE, true);
    }

    void OnScrollBarPosChanged() {
        FadeTo(1.0f);
        mIsScrolling = true;
    }

    void FadeScrollBar() {
        engine::ScrollRect* scroll = CachedScrollView();
        if (scroll == nullptr) return;
        const float now = static_cast<float>(engine::Time::TimeSinceStart());
        if (std::fabs(scroll->GetVelocity().y) >= 10.0f) {
            if (!mIsScrolling) {
                if (mScrollBarImage != nullptr) mScrollBarImage->CrossFadeAlpha(1.0f, SCROLL_BAR_FADE, true);
                if (mScrollBarHandleImage != nullptr && mScrollBarHandleImage->GetCrossFadeAlpha() < 1.0f) {
                    mScrollBarHandleImage->CrossFadeAlpha(1.0f, SCROLL_BAR_FADE, true);
                }
                mIsScrolling = true;
            }
            return;
        }
        if (mIsScrolling) {
            if (mNonScrollTime == 0.0f) mNonScrollTime = now;
            if (now - mNonScrollTime >= SCROLL_BAR_STAY) {
                FadeTo(0.0f);
                mNonScrollTime = 0.0f;
                mIsScrolling = false;
            }
            return;
        }
        if (mScrollBarHandleImage != nullptr && mScrollBarHandleImage->GetCrossFadeAlpha() > 0.0f) {
            if (mNonActionTime == 0.0f) mNonActionTime = now;
            if (now - mNonActionTime >= SCROLL_BAR_STAY) {
                FadeTo(0.0f);
                mNonActionTime = 0.0f;
            }
        } else {
            mNonActionTime = 0.0f;
        }
    }

    int mCreatedCellCount = 0;
};
