#pragma once

namespace engine {
class GameObject;
}
class VolumeChangeDialogController;

// The settings list's volume dialog, from "Prefabs/VolumeChangeDialog".
class VolumeChangeDialogBuilder {
public:
    static constexpr const char* TEMPLATE = "Prefabs/VolumeChangeDialog";

    static VolumeChangeDialogController& Show(engine::GameObject& parent);
};
