#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a desktop would see it:
# the launcher, the icons and the metadata in place and valid, and the installed
# program, started from the prefix's bin/, finding its data in share/kalvorix.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/kalvorix lib/kalvorix/libkalvorix-sound.so \
         share/kalvorix/sound.wav share/kalvorix/meniny.ini share/kalvorix/lng3.ini \
         share/applications/kalvorix.desktop share/metainfo/kalvorix.metainfo.xml; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
# Everything of data/ is installed, whatever files it holds.
src=$(dirname "$0")/../../data
for f in $(cd "$src" && find . -type f); do
  cmp -s "$src/$f" "$prefix/share/kalvorix/$f" || fail "data file $f is not installed as it is"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kalvorix.png
  [ -s "$icon" ] || fail "no ${size}px icon"
  # The PNG header holds the width and the height, big-endian, at bytes 16 to 23.
  read -r -a b <<< "$(od -An -tu1 -j16 -N8 "$icon")"
  width=$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))
  height=$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon measures ${width}x$height"
done

launcher=$prefix/share/applications/kalvorix.desktop
desktop-file-validate "$launcher" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/kalvorix.metainfo.xml" || fail "appstreamcli validate"
for line in 'Name=Kalvorint' 'Name[cs]=Kalvorint' 'Name[sk]=Kalvorant' 'Name[pl]=Tesmorildan' \
            'Exec=kalvorix' 'Icon=kalvorix' 'Categories=Office;Calendar;'; do
  grep -qxF "$line" "$launcher" || fail "the launcher has no line $line"
done
grep -q '^Comment=.' "$launcher" || fail "the launcher has no Comment"

# A fresh user starts the installed program; the first start writes the
# standard reminder sound, found among the installed data, into the settings.
mkdir -p "$work/config" "$work/data" "$work/run"
chmod 700 "$work/run"
XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run \
  QT_QPA_PLATFORM=offscreen KALVORIX_TODAY=15.12.2026 "$prefix/bin/kalvorix" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do
  [ -d "$work/data/kalvorix/photos" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the installed program ended at its first start"
  sleep 0.05
done
[ -d "$work/data/kalvorix/photos" ] || fail "the installed program did not finish its start-up"
kill -0 "$pid" 2>/dev/null || fail "the installed program ended at its first start"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
registry=$work/config/kalvorix/registry.ini
grep -qF "Soundukl=$prefix/share/kalvorix/sound.wav" "$registry" || \
  fail "the installed program did not find its data: $(grep Sound "$registry" || true)"
grep -qxF 'Icon=kalvorix' "$work/config/autostart/kalvorix.desktop" || fail "the autostart entry names no icon"
echo "install layout checked"
