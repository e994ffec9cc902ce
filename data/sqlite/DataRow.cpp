#include "data/sqlite/DataRow.h"

const DbValue* DataRow::Find(std::string_view column) const {
    for (const auto& [name, value] : mEntries) {
        if (name == column) {
            return &value;
        }
    }
    return nullptr;
}

void DataRow::Set(std::string_view column, DbValue value) {
    for (auto& [name, existing] : mEntries) {
        if (name == column) {
            existing = std::move(value);
            return;
        }
    }
    mEntries.emplace_back(std::string(column), std::move(value));
}
