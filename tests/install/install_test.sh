#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts it as a player
# would, from another folder with a home of its own:
#   install_test.sh <build folder> <version> <application id> installed
#     the installed files, the desktop validators, the command line, and where
#     an installed, a portable and a stray copy find their pictures and keep
#     Config.INI
#   install_test.sh <build folder> <version> <application id> read-only
#     a portable copy in a folder it may not write keeps Config.INI in the
#     player's own folder (exit 77, skipped, when no folder can be made
#     read-only here)
#   install_test.sh <build folder> <version> <application id> uninstall
#     installed twice into a prefix in use, the uninstall target takes away
#     every file and the folders the install made, and nothing else
set -euo pipefail

build=$1 version=$2 id=$3 mode=$4
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "$mode" = uninstall ]; then
  # A prefix in use: an empty folder the game also installs into, and one
  # holding a file of someone else's.
  mkdir -p "$work/prefix/share/applications" "$work/prefix/share/man/man6"
  echo other >"$work/prefix/share/man/man6/other.6"
fi
cmake --install "$build" --prefix "$work/prefix" >/dev/null
program=$work/prefix/bin/zelvanta
share=$work/prefix/share

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# A saved game as players have it: code page 949 with CRLF line ends.
saved_config() {
  printf '[Main]\r\nSpeed=2\r\nSound=0\r\n[Game1]\r\nnPlayer_Num=2\r\naPlayer_Name[1]=\xb6\xcb\r\n'
}

# has_saved_game <file>: the game of saved_config is in the file whole. The
# game adds its settings (and where its window was) when it ends.
has_saved_game() {
  local line
  for line in '[Game1]' 'nPlayer_Num=2' $'aPlayer_Name[1]=\xb6\xcb'; do
    grep -qaF -- "$line" "$1" || return 1
  done
}

# run <program> <home> [wrapper...]: starts the game in an empty folder and
# lets it run for a while (it never ends by itself); what it said is in
# $work/said. A game that ended early failed.
run() {
  local run_program=$1 home=$2
  shift 2
  mkdir -p "$work/elsewhere" "$home"
  local status=0
  (cd "$work/elsewhere" && HOME=$home timeout -s TERM 4 "$@" "$run_program" >"$work/said" 2>&1) || status=$?
  [ "$status" -eq 124 ] || fail "$run_program ended by itself ($status): $(cat "$work/said")"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"
}

if [ "$mode" = installed ]; then
  echo "installed size: $(du -sk "$work/prefix" | cut -f1) KiB"
  for file in bin/zelvanta share/zelvanta/image/ui/board.jpg share/zelvanta/image/ui/board@2x.jpg \
    share/zelvanta/image/star/Star_01.JPG share/zelvanta/wav/띵.wav \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/zelvanta.6 share/man/ko/man6/zelvanta.6; do
    [ -s "$work/prefix/$file" ] || fail "not installed: $file"
  done
  for size in 16 22 24 32 48 64 128 256; do
    [ -s "$share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
  done

  desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
  appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
  appstream-util validate-relax --nonet "$share/metainfo/$id.metainfo.xml" || fail "appstream-util validate-relax"
  for page in "$share/man/man6/zelvanta.6" "$share/man/ko/man6/zelvanta.6"; do
    warnings=$(groff -man -ww -z -K utf8 -Tutf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
    # No word, file names above all, is broken across lines at any width.
    for width in 40 60 80; do
      ! groff -man -K utf8 -Tutf8 -rLL=${width}n "$page" 2>/dev/null | grep -q -- '‐$' || fail "$page hyphenates at $width"
    done
  done

  [ "$("$program" --version)" = "zelvanta $version" ] || fail "--version"
  help=$("$program" --help)
  grep -q -- '--version' <<<"$help" || fail "--help: $help"
  grep -q '사용 방법' <<<"$help" || fail "--help is not in Korean: $help"
  status=0
  "$program" --no-such-option >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] && [ ! -s "$work/out" ] || fail "an unknown option was not refused"
  grep -q 'no-such-option' "$work/err" && grep -q -- '--version' "$work/err" || fail "refusal: $(cat "$work/err")"

  # Installed: pictures from share/zelvanta, Config.INI in the player's own
  # folder, the one found beside the program copied there on the first start.
  saved_config >"$work/prefix/bin/Config.INI"
  touch -d '2001-02-03 04:05' "$work/prefix/bin/Config.INI"
  run "$program" "$work/home"
  ! grep 'zelvanta:' "$work/said" || fail "the installed game misses something"
  own=$work/home/.local/share/zelvanta/Config.INI
  has_saved_game "$own" || fail "Config.INI was not copied to the player's folder"
  cmp "$work/prefix/bin/Config.INI" <(saved_config) || fail "the Config.INI beside the program changed"
  [ "$(stat -c %Y "$work/prefix/bin/Config.INI")" = "$(date -d '2001-02-03 04:05' +%s)" ] || fail "original touched"
  printf '[Main]\r\nSpeed=5\r\n' >"$own"
  run "$program" "$work/home"
  # Ended by the signal as by its exit: the player's file kept, the settings added.
  { grep -qaF $'Speed=5\r' "$own" && grep -qaF $'Sound=1\r' "$own" && ! has_saved_game "$own"; } ||
    fail "a later start replaced the player's Config.INI"

  # Portable: pictures and Config.INI beside the program; nothing in the home.
  mkdir -p "$work/portable"
  cp "$program" "$work/portable/"
  ln -s "$share/zelvanta/image" "$share/zelvanta/wav" "$work/portable/"
  saved_config >"$work/portable/Config.INI"
  run "$work/portable/zelvanta" "$work/home-portable"
  ! grep 'zelvanta:' "$work/said" || fail "the portable game misses something"
  [ ! -e "$work/home-portable/.local/share/zelvanta" ] || fail "a writable portable copy used the player's folder"

  # A program file without its pictures says so.
  mkdir -p "$work/stray"
  cp "$program" "$work/stray/"
  run "$work/stray/zelvanta" "$work/home-stray"
  grep -q '그림과 소리 폴더(image, wav)를 찾지 못했습니다' "$work/said" || fail "a stray copy said: $(cat "$work/said")"
  exit 0
fi

if [ "$mode" = uninstall ]; then
  # An update installs over the last install: nothing is new, nothing forgotten.
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  [ -s "$share/zelvanta/wav/띵.wav" ] || fail "nothing was installed"
  cmake --build "$build" --target uninstall >/dev/null
  left=$(cd "$work/prefix" && find . | sort)
  expected=$(printf '%s\n' . ./share ./share/applications ./share/man ./share/man/man6 ./share/man/man6/other.6)
  [ "$left" = "$expected" ] || fail "after uninstalling, the prefix holds: $left"
  cmake --build "$build" --target uninstall >/dev/null || fail "a second uninstall failed"
  exit 0
fi

[ "$mode" = read-only ] || fail "unknown mode $mode"
portable=$work/portable
mkdir -p "$portable"
cp "$program" "$portable/"
ln -s "$share/zelvanta/image" "$share/zelvanta/wav" "$portable/"
saved_config >"$portable/Config.INI"
before=$(ls -lR "$portable")
if [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$portable"
  run "$portable/zelvanta" "$work/home"
else
  # The superuser writes through permissions: a read-only mount it cannot.
  unshare -m sh -c 'mount --bind -o ro "$1" "$1" && ! touch "$1/probe" 2>/dev/null' sh "$portable" 2>/dev/null || {
    echo "no read-only mount can be made here"
    exit 77
  }
  run "$portable/zelvanta" "$work/home" unshare -m sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$portable"
fi
! grep 'zelvanta:' "$work/said" || fail "the read-only portable game: $(cat "$work/said")"
has_saved_game "$work/home/.local/share/zelvanta/Config.INI" || fail "Config.INI was not taken to the player's folder"
[ "$(ls -lR "$portable")" = "$before" ] || fail "the read-only folder changed"
