#pragma once

#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Receives the contents of a file shipped read-only with the app.
class ShippedAssetsDataManagerListener {
public:
    virtual ~ShippedAssetsDataManagerListener() = default;
    virtual void OnReadBinaryData(const std::vector<uint8_t>& data) = 0;
    virtual void OnReadAsciiData(const std::string& data) = 0;
};

// Reads files shipped with the app (the first asset root that holds the name).
class ShippedAssetsDataManager {
public:
    static std::string GetShippedAssetsFilePath(std::string_view fileName);

    // Per-frame tasks for a host component. A plain file is read whole in the task's first step;
    // a file that cannot be read hands over empty data, which the listener must treat as damage.
    static engine::Task ReadAsciiData(std::string fileName, ShippedAssetsDataManagerListener& listener);
    static engine::Task ReadBinaryData(std::string fileName, ShippedAssetsDataManagerListener& listener);
};
