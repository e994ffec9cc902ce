#pragma once

#include <string>
#include <string_view>

// Small shared rules of the game server's requests.
namespace ServerApi {

// The endpoint address with "{0}" replaced by the percent-encoded user id and "{1}" by the data
// version.
std::string Url(std::string url, std::string_view userId);

// Four letters or digits, "-", four, "-", three (ASCII only).
bool IsUserIdForm(std::string_view text);
// What the player types for an id: exactly 11 ASCII letters and digits.
bool IsTypedUserId(std::string_view text);
// The typed form with "-" after its 4th and 8th character; the text unchanged when it is not one.
std::string InsertHyphens(std::string_view typed);

// Log text with every user id cut to its first four characters and "…".
std::string MaskIds(std::string_view text);

} // namespace ServerApi
