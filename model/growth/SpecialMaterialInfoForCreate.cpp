#include "model/growth/SpecialMaterialInfoForCreate.h"

int SpecialMaterialInfoForCreate::GetNum(int cls) {
    // Single precision, as the shipped costs were computed; exact for the classes in use.
    const float c = static_cast<float>(cls);
    const float power = c * c * c * c * c;
    return static_cast<int>(power);
}
