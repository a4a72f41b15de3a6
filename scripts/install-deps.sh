#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the sound playback need.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config
      qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-translations-l10n libgl-dev
      libsodium-dev libicu-dev libxcb1-dev libfontconfig-dev libgtest-dev libbenchmark-dev
      gstreamer1.0-plugins-good gstreamer1.0-plugins-bad timgm6mb-soundfont
      fonts-dejavu-core fonts-liberation2 poppler-utils xdg-utils
      libglib2.0-bin desktop-file-utils appstream groff-base clang-format)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
