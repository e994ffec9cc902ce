#pragma once

// How many special items a creation costs: the class to the fifth power.
class SpecialMaterialInfoForCreate {
public:
    static int GetNum(int cls);
};
