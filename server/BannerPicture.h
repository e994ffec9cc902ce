#pragma once

#include <string>

namespace devserver {

// A small PNG banner (a plain two-colour band) for a state folder without a banner.png of its own.
std::string PlaceholderBannerPng();

} // namespace devserver
