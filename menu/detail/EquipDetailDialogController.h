#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/AlertDialogController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// An equipment's material and nickname with the bonuses they give; it changes nothing.
// Template references: those of AlertDialogController, label1, label2, spec1, spec2,
// negativeButton.
class EquipDetailDialogController : public AlertDialogController {
public:
    using Specs = std::optional<std::array<std::string, 2>>;

    static constexpr const char* SPEC_FORMAT = "{0} <color=#fff>『{1}』</color>";

    void Bind(engine::Binder& binder) override;
    void Start() override;
    // Each: the name and the text of its bonuses; none or an empty name shows the label alone.
    void SetSpecs(Specs specs1, Specs specs2);

private:
    static void SetRow(engine::Text& label, engine::Text& spec, const std::string& key, const Specs& specs);

    engine::Text* mLabel1 = nullptr;
    engine::Text* mLabel2 = nullptr;
    engine::Text* mSpec1 = nullptr;
    engine::Text* mSpec2 = nullptr;
    engine::Button* mNegativeButton = nullptr;
    Specs mSpecStrings1;
    Specs mSpecStrings2;
};
