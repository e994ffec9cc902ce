/*
 * Collects the schema address of each registered table once.
 */
#include "data/tables/master/GameDataSchemas.h"

#include "data/GameTables.h"

const std::vector<const TableSchemaBase*>& GameDataSchemas() {
    // Filled on the first call only, so tables registered later would not appear.
    static const std::vector<const TableSchemaBase*> schemas = [] {
        std::vector<const TableSchemaBase*> list;
        for (const GameTables::Entry& entry : GameTables::All()) {
            list.push_back(&entry.schema());
        }
        return list;
    }();
    return schemas;
}
