#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/IdAndNumPair.h"
#include "data/Status.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "foundation/Decimal.h"

// The rule book of stat values: a status kind, a base value and an item's growth give the value
// the rules use and the label the screens show. It also draws the random parts of new items and
// turns stored option lists into a modifier payload. Master rows are read through MyDatabase;
// a row the rules need but the data lacks throws engine::GameError.
class StatusUtil {
public:
    // Label formats by StatusKindMaster.descriptionId − 5251; column 0 main stat, 1 option.
    static constexpr int FIRST_DESCRIPTION_ID = 5251;
    static constexpr std::array<std::array<const char*, 2>, 5> VALUE_FORMAT{{
        {"{0} {1}", "{0} {1:+#;-#;0}"},
        {"{0} {1:0.#}%", "{0} {1:+0.#;-0.#;0}%"},
        {"{0} {1}回", "{0} {1:+#;-#;0}回"},
        {"{0} {1:0.#}秒", "{0} {1:+0.#;-0.#;0.#}秒"},
        {"{0}", "{0}"},
    }};
    // Option labels whose value works against the holder.
    static constexpr const char* DISABLE_FORMAT = "<color=#aaa>{0}</color>";

    // Stat values. rank must be 0 to 3 for growing kinds (engine::ArgumentError otherwise).
    static Decimal GetRawStatusValue(const StatusKindMasterData& data, int baseSpec, int rank, int level,
                                     int levelLimit, int gradeValue, const Decimal& customCoef = 1);
    static Decimal GetStatusValueForApp(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                        int gradeValue, const Decimal& customCoef = 1);
    static Decimal GetStatusValueForApp(const StatusKindMasterData& data, int baseSpec, int rank, int level,
                                        int levelLimit, int gradeValue, const Decimal& customCoef = 1);
    static Decimal GetOpstionStatusValueForApp(int statusId, int baseSpec);
    static Decimal GetOpstionStatusValueForApp(const StatusKindMasterData& data, int baseSpec);
    static Decimal GetStatusValueForLabel(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                          int gradeValue, const Decimal& customCoef = 1);
    static Decimal GetStatusValueForLabel(const StatusKindMasterData& data, int baseSpec, int rank, int level,
                                          int levelLimit, int gradeValue, const Decimal& customCoef = 1);

    // Labels. The isMain form takes its coefficient explicitly, so that a stray integer can never
    // be read as the isMain flag.
    static std::string GetStatusLabel(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                      int gradeValue, bool isMain, const Decimal& customCoef);
    static std::string GetStatusLabel(int statusId, int baseSpec, int rank, int level, int levelLimit,
                                      int gradeValue, const Decimal& customCoef = 1);
    static std::string GetOptionStatusLabel(int statusId, int baseSpec);

    // Adds every option whose id is above 0 to the payload, scaled for the rules. Texts are "."
    // lists; an id without a value at its position is a data fault and throws engine::GameError.
    static void GetBuffStatusFromIdAndValues(std::string_view optionIds, std::string_view optionValues,
                                             Status& buffStatus);
    static void GetBuffStatusFromIdAndValues(const std::vector<int>& optionIds,
                                             const std::vector<int>& optionValues, Status& buffStatus);

    // Random draws. Options the item already has weigh a twentieth per earlier draw.
    static IdAndNumPair GetOptionIdAndValue(const std::vector<int>& otherOptionIds, float clsCoef);
    static IdAndNumPair GetOptionIdAndValue(float clsCoef);
    static std::vector<IdAndNumPair> GetOptionIdAndValues(int cnt, float clsCoef);
    static int GetOptionValue(int min, int max, int correct, float rangeCoef);
    static int GetOptionValue(int optionId);
    static int GetEquipMaterialId();
    static int GetEquipNicknameId();
    static int GetEquipNicknameId(int kind);
    static int GetSkillCustomizeId();

    // A nickname id joins a first part and a second part as id1 + 1000 · id2.
    static int UnionNicknameIds(int id1, int id2);
    // [first part, second part].
    static std::array<int, 2> SplitNicknameId(int id);

    // The skill chip a member carries: an unsaved row in slot member slot + 3.
    static SkillChipTransactionData GetSkillDataFromMemberData(const MemberTransactionData& memberData);
};
