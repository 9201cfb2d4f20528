#!/usr/bin/env bash
# Starts the real game on the current display and places the first layer of level 1 with the mouse.
# Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/game/kestrum.log
game=
trap '[ -z "$game" ] || kill "$game"; rm -rf "$scratch"' EXIT

fail() {
  echo "window test: $1" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# The scripted player says where things are: the first piece, then the open goals.
mapfile -t points < <(printf 'step 5\ntree\n' | "$build/kestrum-drive" --data "$scratch/drive" |
  tail -n 1 | node -e '
    const { nodes } = JSON.parse(require("fs").readFileSync(0));
    const having = (name) => nodes.filter((node) => node.components.includes(name));
    for (const { rect: [x, y, w, h] } of [having("Pieces")[0], ...having("Goals")])
      console.log(Math.round(x + w / 2), Math.round(y + h / 2));')
read -r piece_x piece_y <<<"${points[0]}"

SDL_AUDIODRIVER=dummy "$build/kestrum" --data "$scratch/game" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kestrum$')
eval "$(xdotool getwindowgeometry --shell "$window")"
timeout 60 bash -c "until grep -q 'Đã load level 1' '$log'; do sleep 0.2; done" || fail "no level"

point_at() {
  xdotool mousemove --window "$window" $(($1 * WIDTH / 1080)) $(((1920 - $2) * HEIGHT / 1920))
}

# A piece hangs 300 pixels above the pointer. A slow machine may need another round.
for _ in 1 2 3 4; do
  for goal in "${points[@]:1}"; do
    read -r goal_x goal_y <<<"$goal"
    sleep 1
    point_at "$piece_x" "$piece_y"
    xdotool mousedown 1 sleep 0.1
    point_at "$piece_x" $((piece_y + 80))
    sleep 0.1
    point_at "$goal_x" $((goal_y - 300))
    xdotool sleep 1 mouseup 1
  done
  ! grep -q GetGrass "$log" || break
done
grep -q GetGrass "$log" || fail "the first layer was not finished"

kill "$game"
wait "$game" || fail "the game did not quit cleanly"
game=
! grep -qF '[exception]' "$log" || fail "a failure was logged"
echo "The first layer was placed with the mouse."
