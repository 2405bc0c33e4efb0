#!/usr/bin/env bash
# Measures what the whole game costs while it runs, side by side with a bare
# reference window (a Qt window that opens SDL2_mixer audio and does nothing
# else), on private X servers, driven from outside through the X server:
#
#   start      ms from starting the program to its window shown and painted
#   mapped     ms from starting the program to its window mapped (not yet
#              painted, perhaps)
#   rss-start  resident memory 2 s after the window was painted (kB)
#   rss-peak   peak resident memory (VmHWM) after a whole game played to its
#              end through the name window and the hall of fame (kB)
#   cpu-idle   processor use over a window with nothing selected (%)
#   cpu-bounce processor use over a window with a ball bouncing (%); the
#              reference, which has nothing to select, sits idle meanwhile
#   tick       mean time between two frames of the bouncing ball (ms),
#              watched by polling the ball's cell every 2 ms
#
# Each figure is given as min / median / max over the runs and as the ratio
# of each run's figure to the reference's figure of the same run (min /
# median / max of those ratios; a run in which the reference used no
# measurable processor time has no processor ratio). The three programs run
# at the same time, each on an X server of its own, so they share whatever
# else the machine is doing; only the starts are taken one after the other.
#
#   bench/measure-cost.sh [--runs N] [--window SECONDS] [--tick SECONDS]
#                         [--quick] [--build DIR]
#
# --quick is 3 runs with 4 s windows and a 3 s tick watch. The default is
# 5 runs with 20 s windows and a 5 s tick watch (about 6 minutes).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
window=20
tick=5
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --window) window="$2"; shift 2 ;;
    --tick) tick="$2"; shift 2 ;;
    --quick) runs=3; window=4; tick=3; shift ;;
    --build) build="$2"; shift 2 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done

programs=(reference three two)
declare -A binary=(
  [reference]="$build/quorble-reference-window"
  [three]="$build/quorble-three"
  [two]="$build/quorble-two"
)
declare -A title=([reference]="Quorble reference" [three]="Quorble" [two]="Quorble")
# The reference is painted when it shows its flat colour; a game when its
# first board can be read off the screen.
declare -A painted=([reference]="pixel:270,240,285aa0" [three]="board" [two]="board")

echo "Building into $build/ ..." >&2
# The driver and the reference window are built with the tests.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBLE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --parallel 4 --target quorble-three quorble-two quorble-xdrive quorble-reference-window >/dev/null
xdrive="$(realpath "$build/quorble-xdrive")"

scratch="$(mktemp -d /tmp/quorble-cost-XXXXXX)"
declare -A display pid
servers=()
cleanup() {
  for p in "${programs[@]}"; do
    [ -n "${pid[$p]:-}" ] && kill -KILL "${pid[$p]}" 2>/dev/null || true
  done
  for s in "${servers[@]}"; do kill "$s" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# One private X server per program, on a display number the server picks.
for p in "${programs[@]}"; do
  : >"$scratch/display-$p"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display-$p" 2>/dev/null &
  servers+=($!)
  for _ in $(seq 100); do [ -s "$scratch/display-$p" ] && break; sleep 0.05; done
  [ -s "$scratch/display-$p" ] || { echo "Xvfb did not start" >&2; exit 1; }
  display[$p]=":$(head -n1 "$scratch/display-$p")"
done

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { # utime + stime of a process, in clock ticks
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}
status_kb() { # a field of /proc/PID/status, in kB
  awk -v field="$2:" '$1 == field { print $2 }' "/proc/$1/status"
}
record() { # figure program value
  echo "$3" >>"$scratch/$1-$2"
}
drive() { # program, then the driver's command
  local p="$1"; shift
  DISPLAY="${display[$p]}" "$xdrive" --pid "${pid[$p]}" --timeout 30000 "$@"
}

# A score table any score above nothing beats, so that a played game ends
# in the name window and the hall of fame.
low_table() { for _ in $(seq 10); do printf '0000000Low\r\n'; done; }

measure_cpu() { # figure
  declare -A before
  for p in "${programs[@]}"; do before[$p]="$(cpu_ticks "${pid[$p]}")"; done
  sleep "$window"
  for p in "${programs[@]}"; do
    record "$1" "$p" "$(awk -v a="${before[$p]}" -v b="$(cpu_ticks "${pid[$p]}")" -v hz="$ticks_per_second" \
      -v s="$window" 'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }')"
  done
}

for run in $(seq "$runs"); do
  echo "Run $run of $runs ..." >&2
  # Starts one after the other, in an order that turns with every run.
  order=("${programs[@]:$(( (run - 1) % 3 ))}" "${programs[@]:0:$(( (run - 1) % 3 ))}")
  for p in "${order[@]}"; do
    folder="$scratch/run$run-$p"
    mkdir -p "$folder"
    cp "${binary[$p]}" "$folder/"
    # The game loads its sound module from its own folder only.
    [ "$p" = reference ] || cp "$build/libquorble-sound.so" "$folder/"
    [ "$p" = reference ] || low_table >"$folder/pellox.ini"
    answer="$(cd "$folder" && DISPLAY="${display[$p]}" SDL_AUDIODRIVER=dummy \
      "$xdrive" --title "${title[$p]}" --timeout 30000 launch --painted "${painted[$p]}" \
      -- "./$(basename "${binary[$p]}")" 2>>"$scratch/programs.log")"
    read -r pid[$p] painted_ms mapped_ms <<<"$answer"
    record start "$p" "$painted_ms"
    record mapped "$p" "$mapped_ms"
  done

  sleep 2
  for p in "${programs[@]}"; do record rss-start "$p" "$(status_kb "${pid[$p]}" VmRSS)"; done

  measure_cpu cpu-idle

  declare -A selected=()
  for p in three two; do selected[$p]="$(drive "$p" select)"; done
  sleep 0.5
  measure_cpu cpu-bounce

  watchers=()
  for p in three two; do
    drive "$p" tick-interval "${selected[$p]}" "$tick" >"$scratch/tick-answer-$p" &
    watchers+=($!)
  done
  wait "${watchers[@]}"
  for p in three two; do record tick "$p" "$(cut -d' ' -f1 "$scratch/tick-answer-$p")"; done

  # The bouncing ball is still selected; the player's first move takes it.
  players=()
  for p in three two; do
    drive "$p" play-game Bench >"$scratch/game-answer-$p" &
    players+=($!)
  done
  wait "${players[@]}"
  for p in three two; do
    read -r outcome moves <"$scratch/game-answer-$p"
    echo "  $p: game over after $moves moves ($outcome)" >&2
  done
  for p in "${programs[@]}"; do record rss-peak "$p" "$(status_kb "${pid[$p]}" VmHWM)"; done

  for p in "${programs[@]}"; do
    kill -KILL "${pid[$p]}" 2>/dev/null || true
    pid[$p]=""
  done
done

# min / median / max of a list of numbers, one a line.
summary() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { printf "%10s %10s %10s", "-", "-", "-"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%10.2f %10.2f %10.2f", v[1], m, v[NR] }'
}

echo
echo "Quorble against a bare Qt + SDL2_mixer window: $runs runs, ${window} s processor windows," \
  "${tick} s tick watch; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-11s %-10s %10s %10s %10s   %s\n' figure program min median max "ratio to reference (min / median / max)"
for figure in start mapped rss-start rss-peak cpu-idle cpu-bounce tick; do
  for p in "${programs[@]}"; do
    [ -s "$scratch/$figure-$p" ] || continue
    ratios="-"
    if [ "$p" != reference ] && [ -s "$scratch/$figure-reference" ]; then
      ratios="$(paste "$scratch/$figure-$p" "$scratch/$figure-reference" | awk '$2 > 0 { print $1 / $2 }')"
      if [ -n "$ratios" ]; then
        ratios="$(summary <<<"$ratios" | awk '{ printf "%.2f / %.2f / %.2f", $1, $2, $3 }')"
      else
        ratios="- (the reference used nothing)"
      fi
    fi
    printf '%-11s %-10s %s   %s\n' "$figure" "$p" "$(summary <"$scratch/$figure-$p")" "$ratios"
  done
done
