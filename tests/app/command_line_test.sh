#!/usr/bin/env bash
# Bad input gives one line that names the thing, and a non-zero exit; and the same seed gives the same run.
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

exit $failed
