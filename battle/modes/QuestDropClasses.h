#pragma once

#include <array>
#include <string>

// The equipment classes a quest's enemies drop, by quest level: the row with the highest starting
// level not above the quest level. A class is drawn uniformly from the list, so a repeated class
// weighs more.
class QuestDropClasses {
public:
    struct Row {
        int fromLevel;
        const char* classes;
    };
    static const std::array<Row, 36>& Rows();
    // Levels below 0 take the first row.
    static int RowIndexOf(int questLevel);
    static std::string ForLevel(int questLevel);
};
