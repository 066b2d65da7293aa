#!/bin/sh
# Plays each polish script at 960x640 and 1920x1080 and keeps its pictures
# in DIR as NAME_SIZE.png:   docs/scripts/polish/take.sh docs/screenshots/polish/after
# GAME=path/to/varnley2 plays them on another build (the pictures before).
set -e
here=$(cd "$(dirname "$0")" && pwd)
game=${GAME:-$(cd "$here/../../.." && pwd)/build/varnley2}
out=$(mkdir -p "$1" && cd "$1" && pwd)

# run SCRIPT [MISSION]
run() {
  for size in 960x640 1920x1080; do
    work=$(mktemp -d)
    if [ -n "$2" ]; then mission="--mission $2"; else mission=""; fi
    # shellcheck disable=SC2086
    if ! (cd "$work" && "$game" --headless --script "$here/$1.script" --size "$size" \
      --data-dir "$work/data" $mission >/dev/null 2>"$work/err"); then
      echo "$1 at $size:" >&2
      cat "$work/err" >&2
      exit 1
    fi
    for f in "$work"/*.png; do mv "$f" "$out/$(basename "$f" .png)_$size.png"; done
    rm -rf "$work"
  done
}

for m in 5 6 7 8; do run item03_m$m $m; done
run item06 0
run item09_miss 5
run item09_bystander 5
run item09_escape 4
run item09_alarm 19
run item09_shot 19
run item09_prisoner 17
run item12_cabinet 0
run item12_credits
