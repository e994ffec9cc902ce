#pragma once

#include <string>

#include "ui/FaceExpression.h"

// One line of a talk script. Side 0: the left window speaks; 2: a marker where the caller's next
// interrupt action runs (never shown); any other value: the right window speaks.
struct SerifData {
    static constexpr int SIDE_LEFT = 0;
    static constexpr int SIDE_MARKER = 2;

    int side = 0;
    FaceExpression face = FaceExpression::NORMAL;
    std::string text;

    friend bool operator==(const SerifData&, const SerifData&) = default;
};
