#pragma once

namespace engine {
class GameObject;
}
class PictureGirlDialogController;

// Shows the still picture from "Prefabs/PictureGirlDialog" with an empty title.
class PictureGirlDialogBuilder {
public:
    PictureGirlDialogController& Show(engine::GameObject& parent) const;
};
