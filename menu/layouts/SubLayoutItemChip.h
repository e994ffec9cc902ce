#pragma once

#include <string>
#include <vector>

#include "data/IdAndNumPair.h"
#include "engine/core/Component.h"

namespace engine {
class Binder;
class Image;
class Text;
} // namespace engine

// One item chip's specs with the materials a use of it costs.
// Template references: label, specList (at least three lines), materialIconList, materialNumList.
class SubLayoutItemChip : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetLabel(const std::string& text);
    // Every spec line emptied, every material slot hidden.
    void InitSpecText();
    void SetSpecLayout(const std::vector<std::string>& textList,
                       const std::vector<IdAndNumPair>& materialList);

    const std::vector<engine::Text*>& GetSpecList() const { return mSpecList; }
    const std::vector<engine::Image*>& GetMaterialIconList() const { return mMaterialIconList; }
    const std::vector<engine::Text*>& GetMaterialNumList() const { return mMaterialNumList; }
    engine::Text* GetLabel() const { return mLabel; }

private:
    engine::Text* mLabel = nullptr;
    std::vector<engine::Text*> mSpecList;
    std::vector<engine::Image*> mMaterialIconList;
    std::vector<engine::Text*> mMaterialNumList;
};
