#!/usr/bin/env bash
# Runs every benchmark that the performance goals name and prints one table: each figure
# beside its reference measured in the same run (the bare SDL window for start-up) and its
# goal. Run it from the repository's root after scripts/build.sh, or name the build folder:
#
#   bench/report.sh [build]
set -euo pipefail
bin=$(cd "${1:-build}/bin" && pwd)
cd "$bin"

# The one figure of a Google Benchmark run: its time per iteration in `unit`, or the value
# of the named counter.
bench_time() {  # program benchmark-name
  "./$1" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$2\"" '$1 == name { print $3 " " $5 }'
}
bench_counter() {  # program benchmark-name counter
  "./$1" --benchmark_format=csv 2>/dev/null | awk -F, -v name="\"$2\"" -v counter="\"$3\"" '
    NR == 1 { for (i = 1; i <= NF; i++) if ($i == counter) column = i }
    $1 == name && column { print $column }'
}

rows=()
row() { rows+=("$(printf '  %-40s %-24s %-26s %s' "$1" "$2" "$3" "$4")"); }

read -r repaint unit < <(bench_time repaint FullRepaint)
row "full repaint of the main window" "$(printf '%.3f %s' "$repaint" "$unit")" "" "under 1 ms"
read -r click unit < <(bench_time double_click DoubleClickToTexts)
row "double click to the presented texts" "$(printf '%.1f %s' "$click" "$unit")" "" "under 16.7 ms (a frame)"
per_move=$(bench_counter slide_drag CoverDrag per_move)
row "live cover drag, per move" "$(awk -v s="$per_move" 'BEGIN { printf "%.1f us", s * 1e6 }')" "" \
  "under 16.7 ms (a frame)"

# Start-up: the program and a bare SDL window each started forty times on one virtual X
# server, until the first frame shows.
startup=$(./startup --benchmark_filter=none 2>&1 || true)
bare=$(awk '$1 == "bare" && $3 == "window" { print $5; exit }' <<<"$startup")
program=$(awk '$1 == "tonmira" && $2 != "/" { print $3 }' <<<"$startup")
ratio=$(awk -F': ' '/medians/ { split($2, a, " "); print a[1] }' <<<"$startup")
row "start-up to the first frame (median)" "${program:-?} ms (${ratio:-?} x)" \
  "bare SDL window ${bare:-?} ms" "at most 1.1 x the bare window"
german=$(awk '$1 == "tonmira," && $2 == "German" { print $4 }' <<<"$startup")
more=$(awk -F': ' '/in German, more than in English/ { split($2, a, " "); print a[1] }' <<<"$startup")
row "  in German (median)" "${german:-?} ms (${more:-?} ms)" "in English, same run" \
  "within 1 ms of English"

# The staff and keyboard window: its headless figures, then its own table of the real
# program under Xvfb, from one run.
staff=$(./staff_window --benchmark_format=csv 2>/dev/null || true)
staff_time() {  # benchmark-name
  awk -F, -v name="\"$1\"" '$1 == name { printf "%.3f %s", $3, $5 }' <<<"$staff"
}
row "View command to the staff window's frame" "$(staff_time ViewCommand)" \
  "the very first $(staff_time ViewCommandVeryFirst/iterations:1)" "under 16.7 ms (a frame)"
row "  a change of key to its frame, 1x" "$(staff_time KeyChange/1)" "" "under 2 ms"
row "  a change of key to its frame, 2x" "$(staff_time KeyChange/2)" "" "under 2 ms"
row "  a change of scale to its frame, 1x" "$(staff_time ScaleChange/1)" "" "under 2 ms"
row "  a change of scale to its frame, 2x" "$(staff_time ScaleChange/2)" "" "under 2 ms"
staff_real=$(awk '/^The staff window under Xvfb/ { on = 1; next } on && NF' <<<"$staff")

# Scale playback prints two tables of its own, figure and goal: what a listener hears,
# beside the bare SDL program, then the rest; both join this report.
playback_run=$(./playback 2>&1)
heard=$(awk '/^At the output/ { on = 1 } /^Scale playback/ { on = 0 } on' <<<"$playback_run")
# The second table starts below its own header row, not at the first "measured" of the
# first table's words.
playback=$(awk '/^Scale playback/ { second = 1 } second && /measured/ && !on { on = 1; next }
  on && NF' <<<"$playback_run")

echo "Tonmira performance, $(date -u +%Y-%m-%d), $(nproc) cores, $(uname -m)"
echo "  $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
echo
printf '  %-40s %-24s %-26s %s\n' "" "measured" "reference, same run" "goal"
printf '%s\n' "${rows[@]}"
echo
printf '%s\n' "$heard"
echo "Scale playback (measured, goal):"
printf '%s\n' "$playback"
echo
echo "The staff window under Xvfb, through a private PulseAudio server (measured, goal):"
printf '%s\n' "$staff_real"
echo
# Where the start-up's time went, phase by phase, for a regression to be found.
awk '/^Where tonmira/ { on = 1 } on' <<<"$startup"
