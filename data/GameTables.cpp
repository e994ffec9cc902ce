/*
 * Collects the registered table entries and sorts them by table name when All() is first called
 * after an Add.
 */
#include "data/GameTables.h"

#include "data/sqlite/TableSchema.h"

#include <algorithm>

namespace GameTables {
namespace {

struct Registry {
    std::vector<Entry> entries;
    bool sorted = true;
};

// A local static exists from its first use, so registrations that run during static initialisation
// can rely on it in any order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void Add(const Entry& entry) {
    Registry& registry = TheRegistry();
    registry.entries.push_back(entry);
    registry.sorted = false;
}

const std::vector<Entry>& All() {
    Registry& registry = TheRegistry();
    if (!registry.sorted) {
        std::sort(registry.entries.begin(), registry.entries.end(), [](const Entry& a, const Entry& b) {
            return a.schema().TableName() < b.schema().TableName();
        });
        // Renumbers every slot, since a late entry can shift the others.
        for (std::size_t i = 0; i < registry.entries.size(); ++i) {
            *registry.entries[i].slot = i;
        }
        registry.sorted = true;
    }
    return registry.entries;
}

} // namespace GameTables
