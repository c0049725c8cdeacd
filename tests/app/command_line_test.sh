#!/usr/bin/env bash
# Bad input gives one line that names the thing, and a non-zero exit; the same seed gives the same run; a machine
# without a sound card hears of it in one line; and ./play --help answers at once.
# Usage: command_line_test.sh BUILD_FOLDER
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$scratch
failed=0

fail() {
    echo "FAILED: $*"
    failed=1
}

refuses() {
    local expected=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1 </dev/null) && fail "$* ended well"
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

heldra=("$bin/heldra" --data-dir "$scratch/data")
echo '{"siteUrl": ' >"$scratch/broken.json"
cp -rs "$(realpath "$bin/../assets")" "$scratch/assets"
layout=$scratch/assets/GUI/Pattros/UIPattros/GameLoadingView.xml
rm "$layout" && echo '<Node name="GameLoadingView" size="big"/>' >"$layout"

refuses "--frobnicate" "${heldra[@]}" --frobnicate
refuses "1280 is not a size" "${heldra[@]}" --size 1280
refuses "no display" "${heldra[@]}"
refuses "no display" env SDL_VIDEODRIVER= "${heldra[@]}"
refuses "no display" env -u XDG_RUNTIME_DIR "${heldra[@]}"
refuses 'the display ":4093" that DISPLAY names cannot be opened' env -u XDG_RUNTIME_DIR DISPLAY=:4093 "${heldra[@]}"
refuses "no baked assets in $scratch/none" "${heldra[@]}" --assets "$scratch/none"
refuses "broken.json is broken" "${heldra[@]}" --settings "$scratch/broken.json"
refuses "cannot write to the data folder" "$bin/heldra" --data-dir "$scratch/broken.json/data"
refuses "another copy" flock "$scratch/data/lock" "${heldra[@]}"
refuses "no scene Moon" env SDL_VIDEODRIVER=offscreen "${heldra[@]}" --scene Moon
refuses "GameLoadingView.xml:1: size" env SDL_VIDEODRIVER=offscreen "${heldra[@]}" --assets "$scratch/assets"

drive() {
    printf '%s\n' 'run 4' 'nonsense' 'tap Nowhere/Btn' 'press 960 980' 'release' 'run 9' 'pages' 'tree' 'records' 'errors' |
        "$bin/heldra-drive" --data-dir "$scratch/$1" --seed 7 --now 1772452800
}
first=$(drive first)
[[ $first == "$(drive second)" ]] || fail "two runs with one seed differ"
[[ $(grep -c '^{"ok":false,"error":' <<<"$first") == 2 ]] || fail "the two bad commands were not both refused"
[[ $first == *'"GameView"'*'"errors":[]}' ]] || fail "the run did not reach the first level cleanly"

# ALSA finds no card in a configuration that does not exist. The game runs on, so it is killed once it has spoken;
# the slow stacks that the leak search wants would deadlock the unwinder between its threads.
warned=$scratch/no-sound.txt
ALSA_CONFIG_PATH=$scratch/none SDL_AUDIODRIVER=alsa SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 \
    LSAN_OPTIONS= "${heldra[@]}" </dev/null >"$warned" 2>&1 &
game=$!
for _ in {1..600}; do
    grep -q "no sound device" "$warned" && break
    sleep 0.1
done
kill -KILL "$game"
wait "$game" 2>/dev/null
[[ $(<"$warned") == "warning: no sound device"* && $(wc -l <"$warned") == 1 ]] || fail "without sound: $(<"$warned")"

# A copy of ./play whose set-up and build would leave a mark.
checkout=$scratch/checkout
mkdir -p "$checkout/tools" "$checkout/build/release"
cp "$(dirname "$0")/../../play" "$checkout/"
for tool in setup build; do
    printf '#!/bin/sh\ntouch "%s/built"\nexit 1\n' "$scratch" >"$checkout/tools/$tool"
    chmod +x "$checkout/tools/$tool"
done
help=$("$checkout/play" --help) || fail "./play --help failed"
[[ $help == *--build-only*--developer*"once the game is built"* ]] || fail "./play --help before a build said: $help"
ln -s "$bin/heldra" "$checkout/build/release/heldra"
help=$("$checkout/play" --help) || fail "./play --help failed"
[[ $help == *--build-only*--developer*--data-dir*--fullscreen* ]] || fail "./play --help said: $help"
[[ -e $scratch/built ]] && fail "./play --help set up or built the game"

exit $failed
