#!/usr/bin/env bash
# Makes the Debian package from the sources as README's Packaging section
# does, checks it with lintian, installs it with apt, starts the game from its
# launcher's command, and removes and purges it again:
#   deb_test.sh <source folder> <package build folder> <version> <application id> [compiler launcher]
# Installing a package needs root and apt; where either is missing, or a
# zelvanta package is installed already, the test is skipped (exit 77).
set -euo pipefail

source=$1 build=$2 version=$3 id=$4 launcher=${5:-}

skip() {
  echo "SKIPPED: $*"
  exit 77
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "installing a Debian package needs root"
command -v apt-get >/dev/null || skip "no apt-get here"
if dpkg-query -W zelvanta >/dev/null 2>&1; then
  skip "a zelvanta package is on this machine already; the test leaves it alone"
fi
for tool in dpkg-buildflags dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

log=$(mktemp)
listing=$(mktemp)
trap 'rm -f "$log" "$listing"' EXIT
quiet() {
  "$@" >"$log" 2>&1 || {
    cat "$log"
    fail "$*"
  }
}

echo "== making the package"
quiet cmake -S "$source" -B "$build" -G Ninja -DZELVANTA_DEB=ON -DBUILD_TESTING=OFF -DZELVANTA_EXTRAS=OFF \
  ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"}
quiet cmake --build "$build"
(cd "$build" && quiet cpack -G DEB)
deb=$build/zelvanta_${version}-1_$(dpkg --print-architecture).deb
[ -s "$deb" ] || fail "cpack made no $deb"

echo "== lintian"
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian finds errors or warnings in the package"

# Every path the package holds, and which of them were there before it.
dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); sub(/\/$/, "", $6); print $6 }' | grep -v '^$' >"$listing"
declare -A existed
while read -r path; do
  if [ -e "$path" ]; then existed[$path]=1; fi
done <"$listing"

export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=300 -y -q --no-install-recommends)
# A failed check leaves no package behind.
trap '"${apt[@]}" purge zelvanta >/dev/null 2>&1 || true; rm -f "$log" "$listing"' EXIT

echo "== installing with apt"
quiet "${apt[@]}" install "$(realpath "$deb")"
# The launcher's command as a player's session finds it: on Debian's PATH for
# users, which holds /usr/games.
desktop=/usr/share/applications/$id.desktop
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
program=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$command") ||
  fail "the launcher's command $command is not on a player's PATH"
dpkg-query -S "$program" >/dev/null 2>&1 || fail "the launcher starts $program, which the package does not hold"
said=$(QT_QPA_PLATFORM=offscreen "$program" --version) || fail "$program --version failed"
[ "$said" = "zelvanta $version" ] || fail "$program --version said: $said"

# Started as a player would, it finds its pictures and cues in Debian's place
# for them (it never ends by itself).
home=$(mktemp -d)
status=0
(cd "$home" && HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  timeout -s TERM 4 "$program" >"$log" 2>&1) || status=$?
rm -rf "$home"
[ "$status" -eq 124 ] || fail "the installed game ended by itself ($status): $(cat "$log")"
! grep 'zelvanta:' "$log" || fail "the installed game misses something"

icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 48x48 scalable; do
  found=$(find "/usr/share/icons/hicolor/$size/apps" -name "$icon.png" -o -name "$icon.svg")
  [ -n "$found" ] || fail "the launcher's icon $icon is not in the $size icons"
done

echo "== removing and purging"
quiet "${apt[@]}" remove zelvanta
[ ! -e "$program" ] || fail "$program is still there after removing the package"
# A package without configuration files is forgotten once removed; dpkg
# purges whatever would be left of one that has them.
quiet dpkg --purge zelvanta
! dpkg-query -W zelvanta >/dev/null 2>&1 || fail "dpkg still knows the package after purging it"
left=()
while read -r path; do
  if [ -e "$path" ] && [ -z "${existed[$path]:-}" ]; then
    left+=("$path")
  fi
done <"$listing"
[ ${#left[@]} -eq 0 ] || fail "left behind after purging: ${left[*]}"
echo "installed, started and purged $(basename "$deb")"
