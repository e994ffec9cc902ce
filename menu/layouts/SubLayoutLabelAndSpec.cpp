/*
 * Writes a heading and a list of spec texts into bound text lines, either plain or with a colour
 * for each line. The heading is optional and is set apart from the lines.
 */
#include "menu/layouts/SubLayoutLabelAndSpec.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(SubLayoutLabelAndSpec);

void SubLayoutLabelAndSpec::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("label1", mLabel1);
    binder.RefList("specList", mSpecList);
}

void SubLayoutLabelAndSpec::InitLayout() {
    SetLabel(std::string());
    for (engine::Text* line : mSpecList)
        line->SetText(std::string());
}

void SubLayoutLabelAndSpec::SetLabel(const std::string& label) {
    if (mLabel1 != nullptr) mLabel1->SetText(label);
}

// The loop runs over the bound lines, so old text is cleared and surplus specs are ignored. Only
// text is written here; a line keeps the colour it last had.
void SubLayoutLabelAndSpec::SetView(const std::vector<std::string>& specs) {
    for (std::size_t i = 0; i < mSpecList.size(); ++i)
        mSpecList[i]->SetText(i < specs.size() ? specs[i] : std::string());
}

void SubLayoutLabelAndSpec::SetView(const std::vector<Info>& specs) {
    for (std::size_t i = 0; i < mSpecList.size(); ++i) {
        if (i < specs.size()) {
            mSpecList[i]->SetText(specs[i].text);
            mSpecList[i]->SetColor(specs[i].color);
        } else {
            mSpecList[i]->SetText(std::string());
            mSpecList[i]->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
}
