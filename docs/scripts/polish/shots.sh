#!/bin/sh
# Takes the screenshots of the story and scene polish into DIR at 1920x1080:
#   docs/scripts/polish/shots.sh build/varnley2 DIR
# Each script runs on a fresh data folder: a new game, or that game's save
# moved on to the step the script needs.
set -eu
game=$(realpath "$1")
out=$2
here=$(dirname "$(realpath "$0")")
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # run SCRIPT DATA [OPTIONS...]
  script=$1
  data=$2
  shift 2
  (cd "$out" && "$game" --headless --size 1920x1080 --script "$here/$script" --data-dir "$data" "$@" >/dev/null)
}
# A new game's save, then copies of it at steps 3, 13 and 25.
mkdir "$work/new"
run opening.script "$work/new"
for step in 1 3 13 25; do
  mkdir "$work/s$step"
  c1=false; c2=false
  [ "$step" -ge 13 ] && c1=true
  [ "$step" -ge 25 ] && c2=true
  sed -e "s/\"missionsPlayed\": [0-9]*/\"missionsPlayed\": $step/" \
      -e "s/\"cutscene1played\": [a-z]*/\"cutscene1played\": $c1/" \
      -e "s/\"cutscene2played\": [a-z]*/\"cutscene2played\": $c2/" \
      "$work/new/Varnley2.json" >"$work/s$step/Varnley2.json"
done
run apartment.script "$work/s1"
run paper_tower.script "$work/s1"
run cutscene1.script "$work/s3"
# Step 3 once cutscene 1 has been seen: the apartment, with the cliff in the paper.
mkdir "$work/p3"
sed -e 's/"cutscene1played": [a-z]*/"cutscene1played": true/' "$work/new/Varnley2.json" |
  sed -e 's/"missionsPlayed": [0-9]*/"missionsPlayed": 3/' >"$work/p3/Varnley2.json"
run paper_cliff.script "$work/p3"
run cutscene2.script "$work/s13"
run final.script "$work/s25"
mkdir "$work/m2"
run mission2.script "$work/m2" --mission 2
