#!/usr/bin/env bash
# bench/startup/startup.sh [RUNS]: the time from start to the painted sign-in page and the peak memory there, of the
# client (through the driver, which paints the sign-in page and ends) beside a bare Qt window, as medians of RUNS.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
scripts/install-packages time
export QT_QPA_PLATFORM=offscreen
unset KORBALT_SERVICE_HOST

# measure COMMAND...: prints "SECONDS KILOBYTES" for one run, reading standard input.
measure() {
    local start kilobytes
    start=$EPOCHREALTIME
    kilobytes=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n1)
    awk -v start="$start" -v end="$EPOCHREALTIME" -v kilobytes="$kilobytes" 'BEGIN { print end - start, kilobytes }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

report() {
    local name=$1 times=() memories=()
    shift
    for _ in $(seq "$runs"); do
        read -r seconds kilobytes < <("$@")
        times+=("$seconds")
        memories+=("$kilobytes")
    done
    printf '%s %s %s\n' "$name" "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${memories[@]}" | median)"
}

client() { echo 'pixel 0 0' | measure build/bin/drive --client; }
peer() { measure build/bin/bare_window </dev/null; }

{ report client client; report peer peer; } | awk '
    { name[NR] = $1; seconds[NR] = $2; kilobytes[NR] = $3 }
    END {
        printf "%-8s %8s %10s\n", "", "ms", "peak KiB"
        for (i = 1; i <= NR; ++i) printf "%-8s %8.1f %10d\n", name[i], 1000 * seconds[i], kilobytes[i]
        printf "%-8s %8.2f %10.2f\n", "ratio", seconds[1] / seconds[2], kilobytes[1] / kilobytes[2]
    }'
