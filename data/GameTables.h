#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

class MargeAble;
class SqliteDatabase;
class TableSchemaBase;

// The tables of the game database. Each table class registers itself with one line in the source
// file that defines it:
//
//     static const TableRegistration<NpcMasterTable> TABLE;
//
// and from that alone MyDatabase opens it, the merge carries it over, the build tools create and
// fill it, and MyDatabase::Get<NpcMasterTable>() finds it. The tables are kept in table-name
// order, the order of creation, of the merge and of the build.
namespace GameTables {

struct Entry {
    const TableSchemaBase& (*schema)();
    // The new table object over db, and the same object as its own class (for Get).
    std::unique_ptr<MargeAble> (*open)(SqliteDatabase& db, void*& typed);
    std::size_t* slot;
};

inline constexpr std::size_t NO_SLOT = std::numeric_limits<std::size_t>::max();

void Add(const Entry& entry);
// Every registered table, in table-name order; each entry's slot is its position here.
const std::vector<Entry>& All();

template <class Table>
std::size_t& SlotOf() {
    static std::size_t slot = NO_SLOT;
    return slot;
}

} // namespace GameTables

template <class Table>
class TableRegistration {
public:
    TableRegistration() {
        GameTables::Add({[]() -> const TableSchemaBase& { return Table::Row::Schema(); },
                         [](SqliteDatabase& db, void*& typed) -> std::unique_ptr<MargeAble> {
                             auto table = std::make_unique<Table>(db);
                             typed = table.get();
                             return table;
                         },
                         &GameTables::SlotOf<Table>()});
    }
};
