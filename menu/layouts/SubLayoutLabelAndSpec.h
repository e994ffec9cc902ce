#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Binder;
class Text;
} // namespace engine

// A heading and a few spec lines of one item.
// Template references: label1, specList.
class SubLayoutLabelAndSpec : public engine::Component {
public:
    struct Info {
        std::string text;
        engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    void Bind(engine::Binder& binder) override;

    void InitLayout();
    void SetLabel(const std::string& label);
    // Line i shows specs[i]; the lines beyond the list are emptied.
    void SetView(const std::vector<std::string>& specs);
    // The same in each entry's colour; the lines beyond are emptied and white.
    void SetView(const std::vector<Info>& specs);

    engine::Text* GetLabel() const { return mLabel1; }
    const std::vector<engine::Text*>& GetSpecList() const { return mSpecList; }

private:
    engine::Text* mLabel1 = nullptr;
    std::vector<engine::Text*> mSpecList;
};
