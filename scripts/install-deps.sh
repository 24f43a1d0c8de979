#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail

# doxygen: the API reference (the docs target); dpkg-dev: dpkg-shlibdeps for `cpack -G DEB`.
packages=(g++ cmake make pkg-config libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev libgif-dev libx11-dev
          libxext-dev libgtest-dev libbenchmark-dev fonts-dejavu-core xvfb xdotool x11-apps
          doxygen dpkg-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
