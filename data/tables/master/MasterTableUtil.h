#pragma once

#include "data/sqlite/DataTable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace MasterTableUtil {

// The first row's value of a SUM(...) column; an empty selection sums to NULL, which is 0 here.
int SumOf(const DataTable& table, std::string_view column);

// "?, ?, ?" for a list filter with one bound parameter per element.
std::string Placeholders(std::size_t count);

} // namespace MasterTableUtil
