#!/usr/bin/env bash
# The one list of Debian packages the game needs to build, test and play.
# Sourced by ./test and ./play; installs only what is missing.
set -euo pipefail

GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 zlib1g-dev libssl-dev openssl
  libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev libjpeg62-turbo-dev libfreetype-dev
  fonts-ipafont-gothic
  clang-format
)

game_install_deps() {
  local missing=()
  local p
  for p in "${GAME_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
