#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail

# doxygen: the API reference (the docs target); dpkg-dev: dpkg-shlibdeps for `cpack -G DEB`;
# clang and its runtime libraries: the libFuzzer targets;
# fonts-wqy-microhei: the smallest Debian font with the common CJK ideographs, for fallback;
# libcairo2-dev: the cairo peer among the benchmarks (they build without it);
# x11-xserver-utils: xrdb, to publish a display resolution in the X11 tests;
# libdecor-0-dev and its cairo plugin: Wayland window frames where the compositor draws none.
packages=(g++ cmake make pkg-config libfreetype-dev libfontconfig1-dev libpng-dev zlib1g-dev libjpeg-dev libgif-dev libx11-dev
          libxext-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei xvfb xdotool x11-apps
          x11-xserver-utils doxygen dpkg-dev clang libclang-rt-dev libcairo2-dev
          libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev libdecor-0-dev libdecor-0-plugin-1-cairo
          sway grim jq)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

# sway will not run as root, so tests run as root start it as this unprivileged user.
if ! id halvane-test >/dev/null 2>&1; then
  echo "Creating the user halvane-test for the Wayland tests"
  $sudo useradd --system --no-create-home --shell /usr/sbin/nologin halvane-test
fi
