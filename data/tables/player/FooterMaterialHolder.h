#pragma once

#include "foundation/WeakListener.h"

#include "data/IdAndNumPair.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"

#include <array>
#include <cstdint>
#include <vector>

// Hears every new count of an element material.
class FooterMaterialHolderListener {
public:
    virtual ~FooterMaterialHolderListener() = default;
    virtual void OnChangedFooterMaterial(int itemId, int64_t material) = 0;
};

// The process-wide access to the counts of the six element materials (ids 101 to 106) that the
// menu and battle footers show. The counts live in the cached records of the stock table; the
// holder changes them there, tells its listeners, and writes them on Save.
class FooterMaterialHolder : public FooterMaterialHolderListener, public MaterialChangeSink {
public:
    static constexpr int MATERIAL_NUM = 6;

    static FooterMaterialHolder& Instance();

    // Loads the stock cache of MyDatabase's table and hears its writes of element materials.
    static void Init();
    // Counts of 101 to 106 in the holder's one array, refilled at each call.
    static const std::array<int64_t, MATERIAL_NUM>& GetFooterMaterials();
    static void SetFooterMaterial(int itemId, int64_t num);
    // Changes the cached count in memory (nothing is written) and tells the new count, also
    // when num is 0. Throws before Init, when the change would otherwise be lost.
    static void AddFooterMaterial(int itemId, int64_t num);
    static void AddFooterMaterialAll(int64_t num);
    // Not owned. A listener that is an engine object and goes away without removing itself is
    // skipped; any other listener removes itself before it goes away. It may be added more than once.
    static void AddEventListener(FooterMaterialHolderListener& listener);
    static void RemoveEventListener(FooterMaterialHolderListener& listener);
    static void ClearEventListener();
    static void Save();
    static std::vector<IdAndNumPair> GetHaveMaterialList();
    static bool IsOverAllMaterials(int64_t num);

    // Passes the news on to every listener, over a copy of the list so that a listener may add
    // or remove listeners while it is told.
    void OnChangedFooterMaterial(int itemId, int64_t material) override;
    void OnMaterialWrite(int itemId, int64_t num) override;

    // Forgets the table and the listeners (tests that open one database after another).
    void Reset();

private:
    FooterMaterialHolder() = default;

    ExpandableItemTransactionTable& Table() const;
    ExpandableItemTransactionTable& InitializedTable() const;
    std::shared_ptr<ExpandableItemTransactionData> GetData(int itemId) const;

    WeakListenerList<FooterMaterialHolderListener> mListenerList;
    std::array<int64_t, MATERIAL_NUM> mTmpNums{};
    ExpandableItemTransactionTable* mTable = nullptr;
};
