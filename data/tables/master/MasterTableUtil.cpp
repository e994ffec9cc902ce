/*
 * Small helpers for reading sums and building SQL parameter lists.
 */
#include "data/tables/master/MasterTableUtil.h"

#include "data/sqlite/DbColumn.h"

namespace MasterTableUtil {

int SumOf(const DataTable& table, std::string_view column) {
    if (table.RowCount() == 0) {
        return 0;
    }
    return DbColumn::GetIntValue(table[0], column, 0);
}

std::string Placeholders(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        // The separator precedes each mark but the first: 3 gives "?, ?, ?" and 0 gives an empty
        // string.
        text += i == 0 ? "?" : ", ?";
    }
    return text;
}

} // namespace MasterTableUtil
