#pragma once

#include "data/IdAndNumPair.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseDataAdapter;
class NextLevelSpecInfo;

// The one view the screens have of anything the player owns or can pick. Concrete kinds wrap one
// table row; this base holds the power-up protocol: the cached next step, the material check,
// the draw with the roll and the commit of the spent stock.
class BaseData {
public:
    using TextPair = std::array<std::string, 2>;

    // Not owned; nullptr for items built outside a listing.
    explicit BaseData(BaseDataAdapter* adapter) : mAdapter(adapter) {}
    virtual ~BaseData();
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;

    // nullptr for kinds without copies (stackable items, coin-shop entries).
    virtual std::unique_ptr<BaseData> Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                           int grade, int gradeValue) const = 0;
    virtual void ResetItemId(int newId) = 0;
    virtual std::optional<TextPair> GetInfoDetail1() const { return std::nullopt; }
    virtual std::optional<TextPair> GetInfoDetail2() const { return std::nullopt; }
    virtual std::optional<IdAndNumPair> GetRawOption2() const { return std::nullopt; }
    virtual std::optional<IdAndNumPair> GetRawOption3() const { return std::nullopt; }
    virtual std::optional<IdAndNumPair> GetRawOption4() const { return std::nullopt; }
    // What a kind lacks reads as 0 or the empty text; each kind overrides only what it has.
    virtual std::string GetBasePrices() const { return std::string(); }
    virtual int GetNeedCharacterLevel() const { return 0; }
    virtual bool GetIsReleased() const { return false; }
    virtual std::optional<std::vector<IdAndNumPair>> GetPremiseItemChipIdAndLevels() const {
        return std::nullopt;
    }
    virtual int64_t GetHaveNum() const { return 1; }
    virtual bool GetUseable() const { return false; }
    virtual int GetItemId() const { return 0; }
    virtual int GetMasterId() const { return 0; }
    virtual int GetItemKind() const { return 0; }
    virtual int GetItemClass() const { return 0; }
    virtual int GetRareRank() const { return 0; }
    virtual int GetLevel() const { return 0; }
    virtual int GetLevelLimit() const { return 0; }
    virtual int GetGrade() const { return 0; }
    virtual int GetGradeValue() const { return 0; }
    virtual std::string GetItemName() const { return std::string(); }
    virtual std::string GetItemNameForList() const;
    virtual std::string GetDescription() const { return std::string(); }
    virtual int GetIconId() const { return 0; }
    virtual std::string GetInfo1() const { return std::string(); }
    virtual std::string GetInfo2() const { return std::string(); }
    virtual std::string GetInfo3() const { return std::string(); }
    virtual std::string GetInfo4() const { return std::string(); }
    virtual int GetLockFlg() const { return 0; }
    virtual std::string GetMainSpec() const { return std::string(); }
    virtual std::string GetSubSpec() const { return std::string(); }
    virtual std::string GetPowerUpSpec() const { return std::string(); }
    virtual std::string GetOption1() const { return std::string(); }
    virtual std::string GetOption2() const { return std::string(); }
    virtual std::string GetOption3() const { return std::string(); }
    virtual std::string GetOption4() const { return std::string(); }
    virtual int GetSlotId() const = 0;
    // The material check of NextInfo; enoughFlgs (may be nullptr) receives one flag per material.
    virtual bool IsPowerUpEnough(std::vector<bool>* enoughFlgs);

    int ItemId() const { return GetItemId(); }
    int MasterId() const { return GetMasterId(); }
    int ItemKind() const { return GetItemKind(); }
    int ItemClass() const { return GetItemClass(); }
    int RareRank() const { return GetRareRank(); }
    int Level() const { return GetLevel(); }
    int LevelLimit() const { return GetLevelLimit(); }
    int Grade() const { return GetGrade(); }
    int GradeValue() const { return GetGradeValue(); }
    std::string ItemName() const { return GetItemName(); }
    std::string ItemNameForList() const { return GetItemNameForList(); }
    std::string Description() const { return GetDescription(); }
    int IconId() const { return GetIconId(); }
    std::string Info1() const { return GetInfo1(); }
    std::string Info2() const { return GetInfo2(); }
    std::string Info3() const { return GetInfo3(); }
    std::string Info4() const { return GetInfo4(); }
    int LockFlg() const { return GetLockFlg(); }
    std::string MainSpec() const { return GetMainSpec(); }
    std::string SubSpec() const { return GetSubSpec(); }
    std::string PowerUpSpec() const { return GetPowerUpSpec(); }
    std::string Option1() const { return GetOption1(); }
    std::string Option2() const { return GetOption2(); }
    std::string Option3() const { return GetOption3(); }
    std::string Option4() const { return GetOption4(); }
    int SlotId() const { return GetSlotId(); }
    std::optional<TextPair> InfoDetail1() const { return GetInfoDetail1(); }
    std::optional<TextPair> InfoDetail2() const { return GetInfoDetail2(); }
    std::optional<IdAndNumPair> RawOption2() const { return GetRawOption2(); }
    std::optional<IdAndNumPair> RawOption3() const { return GetRawOption3(); }
    std::optional<IdAndNumPair> RawOption4() const { return GetRawOption4(); }
    std::string BasePrices() const { return GetBasePrices(); }
    int NeedCharacterLevel() const { return GetNeedCharacterLevel(); }
    bool IsReleased() const { return GetIsReleased(); }
    std::optional<std::vector<IdAndNumPair>> PremiseItemChipIdAndLevels() const {
        return GetPremiseItemChipIdAndLevels();
    }
    int64_t HaveNum() const { return GetHaveNum(); }
    bool Useable() const { return GetUseable(); }

    BaseDataAdapter* GetAdapter() const { return mAdapter; }

    // The virtual Copy bound to this item's own adapter.
    std::unique_ptr<BaseData> Copy(int rareRank, int level, int levelLimit, int grade, int gradeValue) const;
    // Same growth state: rank, level, level limit, grade, grade value and the released flag.
    bool Equals(const BaseData* data) const;

    // The step is computed once per growth state; nullptr when there is none or no rule. The
    // object stays valid for holders of the pointer after the item has moved on.
    std::shared_ptr<NextLevelSpecInfo> NextInfo();

    static bool IsPowerUpEnough(const NextLevelSpecInfo* info, std::vector<bool>* enoughFlgs);

    // False: nothing spent, isSuccess untouched. True: the step's materials were appended to
    // useMaterialList and drawn from the shared stock (entries already in the list are not drawn
    // again), and isSuccess holds the roll. The spent stock is written by CommitPowerUp.
    bool TryPowerUp(bool& isSuccess, std::vector<IdAndNumPair>& useMaterialList);
    void CommitPowerUp();

    // Localized text of a text-master id; the empty text for an id the master lacks.
    static std::string GetText(int textId);
    // Ranks 1 to 3 wrap the text in their colour tags; other ranks leave it plain.
    static std::string WrapRankColor(int rank, const std::string& text);
    // Name with the "+level" suffix from level 1 on, in the rank colour.
    static std::string RankedName(const std::string& name, int rank, int level);
    // The owned count of a stackable item (0 when it has no stock row).
    static int64_t GetStockNum(int itemId);

protected:
    BaseDataAdapter* mAdapter;

private:
    std::unique_ptr<BaseData> mCopy;
    std::shared_ptr<NextLevelSpecInfo> mNextInfo;
};
