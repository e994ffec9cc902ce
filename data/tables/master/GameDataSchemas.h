#pragma once

#include "data/sqlite/TableSchema.h"

#include <vector>

// The descriptions of every table of the game database (GameTables), in table-name order.
const std::vector<const TableSchemaBase*>& GameDataSchemas();
