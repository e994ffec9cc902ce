#pragma once

// The faces of a talk line; the number picks the picture in the speaker's face folder.
enum class FaceExpression {
    NORMAL = 1,
    SMILE = 2,
    ANGER = 3,
    SHY = 4,
    CLOSE_EYE = 5,
    SAD = 6,
    PAIN = 7,
    TALK = 8,
    FULL_SMILE = 9,
    GRIN = 10,
};
