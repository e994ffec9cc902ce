#pragma once

#include <string>
#include <vector>

#include "data/sqlite/SqliteDatabase.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {

// The menu fixture with recruitable members and options, the footer's material holder and the
// recruitment's sounds. Members of kind 1: 1 (weight 3, class 1), 2 (weight 0, class 2) and
// 3 (weight 2, class 1); member 4 (weight 100) is of kind 2 and never recruited. Options: health
// 5..20, strength and MP cost 1..10, each of weight 5.
class MemberFixture : public MenuFixture {
protected:
    static constexpr int MEMBER_WEIGHT_SUM = 5;

    void SeedOwned(SqliteDatabase& db) override;
    void SetUp() override;
    void TearDown() override;

    static int MemberRows();
    static void Exec(const std::string& sql);
    std::string ToastText(engine::GameObject& dialog) const;
};

} // namespace menutest
