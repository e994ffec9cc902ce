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

    // The lines DebugPrint writes: a title, the insertion order, then the entries oldest first.
    std::vector<std::string> DebugLines() const {
        std::ostringstream keys;
        for (const K& key : mAddedList)
            keys << key << ", ";
        std::ostringstream pairs;
        for (const K& key : mAddedList)
            pairs << "{" << key << ", " << mDictionary.at(key) << "}\n";
        return {"CachedDictionary#DebugPrint", "-----mAddedList-----", keys.str(), "-----mDictionary-----",
                pairs.str()};
    }

    void DebugPrint() const {
        for (const std::string& line : DebugLines())
            Log::I(line);
    }

    // A walk through adding past the size, re-adding and clearing, written to the debug log;
    // returns the lines it wrote (in a build without the debug log, the lines it would write).
    static std::vector<std::string> UnitTest() {
        std::vector<std::string> trace;
        auto note = [&trace](std::string line) {
            Log::I(line);
            trace.push_back(std::move(line));
        };
        CachedDictionary<int, int> dict(10);
        auto print = [&] {
            for (std::string& line : dict.DebugLines())
                note(std::move(line));
        };
        dict.Add(0, 0);
        note("add 0");
        print();
        for (int i = 1; i <= 9; ++i)
            dict.Add(i, i);
        note("add 1 to 9");
        print();
        dict.Add(10, 10);
        note("add 10");
        print();
        dict.Add(7, 7);
        note("re-add 7");
        print();
        note("get 10: " + std::to_string(dict.Get(10)));
        print();
        dict.Clear();
        note("clear");
        print();
        return trace;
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
