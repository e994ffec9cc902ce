/*
 * Builds one SELECT over MonsterMaster from the caller's lists and runs it with its parameters.
 * Each clause is added together with its values, because the question marks are bound by position.
 * For removed {7}, classes 2 to 4, kinds {1, 3}, types {5} and extras {9}, the values run 7, 2, 4,
 * 1, 3, 5, 9.
 */
#include "data/tables/master/MonsterMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"
#include "engine/core/GameError.h"

static const TableRegistration<MonsterMasterTable> TABLE;

std::vector<MonsterMasterData> MonsterMasterTable::SelectFromKindAndType(const std::vector<int>& kindList,
                                                                         const std::vector<int>& typeList,
                                                                         const std::vector<int>& removeList,
                                                                         const std::vector<int>& outerList,
                                                                         int minCls, int maxCls) {
    if (kindList.empty() || typeList.empty()) {
        throw engine::ArgumentError(
            "MonsterMasterTable::SelectFromKindAndType needs at least one kind and one type");
    }
    std::vector<DbParam> values;
    std::string normal = "bossFlg = 0";
    if (!removeList.empty()) {
        normal += " AND id NOT IN (" + MasterTableUtil::Placeholders(removeList.size()) + ")";
        values.insert(values.end(), removeList.begin(), removeList.end());
    }
    if (minCls < maxCls) {
        normal += " AND cls BETWEEN ? AND ?";
        values.emplace_back(minCls);
        values.emplace_back(maxCls);
    } else {
        // Reached when minCls equals or exceeds maxCls; maxCls is then left out of the query, so 3
        // and 3 select class 3.
        normal += " AND cls = ?";
        values.emplace_back(minCls);
    }
    normal += " AND kind IN (" + MasterTableUtil::Placeholders(kindList.size()) + ")";
    values.insert(values.end(), kindList.begin(), kindList.end());
    normal += " AND type IN (" + MasterTableUtil::Placeholders(typeList.size()) + ")";
    values.insert(values.end(), typeList.begin(), typeList.end());
    // The brackets keep the filters together, so the ids of outerList bypass all of them, the boss
    // and removal tests included.
    std::string query = "SELECT * FROM MonsterMaster WHERE (" + normal + ")";
    if (!outerList.empty()) {
        query += " OR id IN (" + MasterTableUtil::Placeholders(outerList.size()) + ")";
        values.insert(values.end(), outerList.begin(), outerList.end());
    }
    query += " ORDER BY id;";
    return ReadAll(mDb.ExecuteQuery(query, values));
}
