#pragma once

#include "data/tables/player/SkillChipTransactionData.h"
#include "engine/core/Component.h"

#include <optional>

// Keeps one skill-chip row for the scene that holds it.
class SkillChipDataHolder : public engine::Component {
public:
    // A row with the id already kept leaves the kept row object as it is.
    void SetData(const SkillChipTransactionData& data);
    const std::optional<SkillChipTransactionData>& GetData() const { return mData; }

private:
    std::optional<SkillChipTransactionData> mData;
};
