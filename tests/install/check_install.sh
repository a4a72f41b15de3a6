#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a desktop would see it:
# the launcher, the icons, the metadata and the manual page in place and valid
# (the strict checks a distribution runs), and the installed program, started
# from the prefix's bin/, finding its data in share/kalvorix whatever else lies
# beside bin/.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# A blank in the prefix, as a user's folder may have one.
prefix="$work/my prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }
id=local.kalvorix.kalvorix

# An earlier install left the launcher and the metadata under their old names.
mkdir -p "$prefix/share/applications" "$prefix/share/metainfo"
echo '[Desktop Entry]' > "$prefix/share/applications/kalvorix.desktop"
echo '<component/>' > "$prefix/share/metainfo/kalvorix.metainfo.xml"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in share/applications/kalvorix.desktop share/metainfo/kalvorix.metainfo.xml; do
  [ ! -e "$prefix/$f" ] || fail "the earlier name $f is still in the prefix"
done

for f in bin/kalvorix lib/kalvorix/libkalvorix-sound.so \
         share/kalvorix/sound.wav share/kalvorix/meniny.ini share/kalvorix/lng3.ini \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man1/kalvorix.1; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
# Everything of data/ that the program reads from disk is installed as it is;
# the theme icons are compiled into the program and not installed again.
src=$(dirname "$0")/../../data
for f in $(cd "$src" && find . -type f -not -path './icons/*'); do
  cmp -s "$src/$f" "$prefix/share/kalvorix/$f" || fail "data file $f is not installed as it is"
done
[ ! -e "$prefix/share/kalvorix/icons" ] || fail "the built-in theme icons are installed a second time"
[ -z "$(find "$prefix" -name '.kalvorix-build-tree')" ] || fail "the build tree's marker is installed"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kalvorix.png
  [ -s "$icon" ] || fail "no ${size}px icon"
  # The PNG header holds the width and the height, big-endian, at bytes 16 to 23.
  read -r -a b <<< "$(od -An -tu1 -j16 -N8 "$icon")"
  width=$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))
  height=$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon measures ${width}x$height"
done

launcher=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$launcher" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# Strict: every issue fails but one, an info on the id itself, whose first part
# is no top-level domain. The project has no domain of its own, and the id stays
# what installs and software centres already know it by.
appstreamcli validate --strict --no-net --override=cid-maybe-not-rdns=pedantic "$metainfo" || \
  fail "appstreamcli validate --strict"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
grep -qF "<id>$id</id>" "$metainfo" || fail "the component id changed"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata names another launcher"
for line in 'Name=Kalvorint' 'Name[cs]=Kalvorint' 'Name[sk]=Kalvorant' 'Name[pl]=Tesmorildan' \
            'Exec=kalvorix' 'Icon=kalvorix' 'Categories=Office;Calendar;'; do
  grep -qxF "$line" "$launcher" || fail "the launcher has no line $line"
done
grep -q '^Comment=.' "$launcher" || fail "the launcher has no Comment"


# The manual page renders without a warning.
warnings=$(groff -ww -z -man "$prefix/share/man/man1/kalvorix.1" 2>&1) || fail "groff failed on the manual page"
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT; do
  grep -qx "\.SH $section" "$prefix/share/man/man1/kalvorix.1" || fail "the manual page has no $section"
done

# A folder named data/ beside the prefix's bin/ (and one inside it) is not the
# program's: holding no language file and another sound, it must change nothing.
for planted in "$prefix/data" "$prefix/bin/data"; do
  mkdir -p "$planted"
  printf 'RIFF' > "$planted/sound.wav"
done

# A Polish user starts the installed program; the first start writes the
# standard reminder sound, found among the installed data, into the settings,
# and the Polish language file and place.
mkdir -p "$work/config/kalvorix" "$work/data" "$work/run"
chmod 700 "$work/run"
printf '[Software\\Vrok]\r\nLang=5\r\n' > "$work/config/kalvorix/registry.ini"
XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run \
  QT_QPA_PLATFORM=offscreen KALVORIX_TODAY=15.12.2026 "$prefix/bin/kalvorix" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1200); do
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
  fail "the installed program did not take its own data: $(grep Sound "$registry" || true)"
grep -qxF $'Lang=5\r' "$registry" || fail "the language setting was rewritten: $(grep Lang= "$registry" || true)"
grep -qxF $'pol_m=319\r' "$registry" || fail "the program did not start in Polish: $(grep pol_m "$registry" || true)"

# The autostart entry of the first start is valid and names the program it
# starts, so that a session skips it once the program is uninstalled.
autostart=$work/config/autostart/kalvorix.desktop
desktop-file-validate "$autostart" || fail "desktop-file-validate of the autostart entry"
grep -qxF 'Icon=kalvorix' "$autostart" || fail "the autostart entry names no icon"
grep -qxF "TryExec=$prefix/bin/kalvorix" "$autostart" || fail "the autostart entry has no TryExec of the program"
grep -qxF "Exec=\"$prefix/bin/kalvorix\" s s" "$autostart" || fail "the autostart entry starts another command"
# The Polish user's session lists it as Tesmorildan; a Czech or Slovak desktop by its own edition.
for line in 'Name=Tesmorildan' 'Name[cs]=Kalvorint' 'Name[sk]=Kalvorant' 'Name[pl]=Tesmorildan'; do
  grep -qxF "$line" "$autostart" || fail "the autostart entry has no line $line"
done

# The README's uninstall lines, as a user pastes them from its folder: every file
# the install wrote goes, from a prefix with a blank too, and the autostart entry.
readme=$(dirname "$0")/../../README.md
uninstall=$(awk '/^To uninstall/ { on = 1 } on && /^```/ { n++; next } on && n == 1 { print } n == 2 { exit }' "$readme")
[ -n "$uninstall" ] || fail "the README gives no uninstall lines"
rm -r "$prefix/data" "$prefix/bin/data" # the folders planted above are not the install's
mkdir -p "$work/user/build"
cp "$build/install_manifest.txt" "$work/user/build/"
(cd "$work/user" && XDG_CONFIG_HOME=$work/config bash -euc "$uninstall") || fail "the README's uninstall lines failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left files in the prefix: $left"
[ ! -e "$autostart" ] || fail "the uninstall left the autostart entry"
echo "install layout checked"
