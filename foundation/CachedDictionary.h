#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameError.h"
#include "foundation/Log.h"

// A map that keeps at most mCacheSize entries and forgets the oldest insertion first.
template <class K, class V>
class CachedDictionary {
public:
    CachedDictionary() = default;
    explicit CachedDictionary(int size) : mCacheSize(size) {}

    // Re-adding a key makes it the newest. Null pointers, as key or value, are ignored.
    void Add(const K& key, const V& value) {
        if (IsNull(key) || IsNull(value)) return;
        if (ContainsKey(key)) Remove(key);
        mAddedList.push_back(key);
        mDictionary.emplace(key, value);
        while (static_cast<int>(mDictionary.size()) > mCacheSize && !mAddedList.empty()) {
            mDictionary.erase(mAddedList.front());
            mAddedList.erase(mAddedList.begin());
        }
    }

    bool ContainsKey(const K& key) const { return mDictionary.count(key) != 0; }

    const V& Get(const K& key) const {
        auto it = mDictionary.find(key);
        if (it == mDictionary.end()) throw engine::ArgumentError("CachedDictionary#Get: key not present");
        return it->second;
    }

    void Remove(const K& key) {
        mDictionary.erase(key);
        mAddedList.erase(std::remove(mAddedList.begin(), mAddedList.end(), key), mAddedList.end());
    }

    void Clear() {
        mAddedList.clear();
        mDictionary.clear();
    }

    // Oldest first.
    const std::vector<K>& GetAddedList() const { return mAddedList; }
    int Count() const { return static_cast<int>(mDictionary.size()); }

    void DebugPrint() const {
        Log::I("CachedDictionary#DebugPrint");
        Log::I("-----mAddedList-----");
        std::ostringstream keys;
        for (const K& key : mAddedList)
            keys << key << ", ";
        Log::I(keys.str());
        Log::I("-----mDictionary-----");
        std::ostringstream pairs;
        for (const K& key : mAddedList)
            pairs << "{" << key << ", " << mDictionary.at(key) << "}\n";
        Log::I(pairs.str());
    }

    static void UnitTest() {
        CachedDictionary<int, int> dict(10);
        dict.Add(0, 0);
        Log::I("add 0");
        dict.DebugPrint();
        for (int i = 1; i <= 9; ++i)
            dict.Add(i, i);
        Log::I("add 1 to 9");
        dict.DebugPrint();
        dict.Add(10, 10);
        Log::I("add 10");
        dict.DebugPrint();
        dict.Add(7, 7);
        Log::I("re-add 7");
        dict.DebugPrint();
        Log::I("get 10: " + std::to_string(dict.Get(10)));
        dict.DebugPrint();
        dict.Clear();
        Log::I("clear");
        dict.DebugPrint();
    }

private:
    template <class T>
    static bool IsNull(const T& v) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            return v == nullptr;
        } else {
            return false;
        }
    }

    int mCacheSize = 40;
    std::vector<K> mAddedList;
    std::map<K, V> mDictionary;
};
