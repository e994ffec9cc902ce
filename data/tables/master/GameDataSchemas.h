#pragma once

#include "data/sqlite/TableSchema.h"

#include <vector>

// The descriptions of all 36 tables of the game database, in table-name order.
const std::vector<const TableSchemaBase*>& GameDataSchemas();
