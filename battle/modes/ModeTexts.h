#pragma once

#include <string>

// The text of a name row of the text master, through the text table.
std::string StageNameText(int nameId);
