#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a JSON object into a plain record by exact key. The record lists its fields once:
//   void ReadJson(JsonRecordReader& r) { r.Field("f", f); r.Field("t", t); r.Field("v", v); }
// Keys the record lacks are ignored, keys the reply lacks leave the field as a new record has it,
// and a value of another type than the field's makes the whole parse fail. Nothing throws.
class JsonRecordReader {
public:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        JsonRecordReader reader(text);
        if (!reader.mOk) return std::nullopt;
        T record{};
        record.ReadJson(reader);
        if (!reader.mOk) return std::nullopt;
        return record;
    }

    void Field(std::string_view key, bool& out);
    void Field(std::string_view key, int& out);
    void Field(std::string_view key, int64_t& out);
    void Field(std::string_view key, float& out);
    void Field(std::string_view key, double& out);
    void Field(std::string_view key, std::string& out);
    void Field(std::string_view key, std::vector<int>& out);
    void Field(std::string_view key, std::vector<std::string>& out);
    // Present and of the field's type: the array, which may be empty. Missing: stays nothing.
    void Field(std::string_view key, std::optional<std::vector<int>>& out);

    ~JsonRecordReader();
    JsonRecordReader(const JsonRecordReader&) = delete;
    JsonRecordReader& operator=(const JsonRecordReader&) = delete;

private:
    explicit JsonRecordReader(std::string_view text);
    template <class V>
    void Read(std::string_view key, V& out);

    struct Impl;
    std::unique_ptr<Impl> mImpl;
    bool mOk = false;
};
