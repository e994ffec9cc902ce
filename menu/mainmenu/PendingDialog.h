#pragma once

#include <string>
#include <string_view>

// Stands in for a menu dialog whose screen is not in the game yet: the press is logged and nothing
// opens. Each call names the builder that will replace it.
void ShowPendingDialog(std::string_view builder, const std::string& title);
