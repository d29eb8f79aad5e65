#!/bin/sh
# VOLLSYSTEM "Rechnen" in a real terminal: the time from the key "2" to the statistics box of a
# 15-number set, and the bytes the terminal receives for that run. Usage:
#   bench/statistics_in_tmux.sh [quintob2 binary] [runs]
# Needs tmux; the set is typed through FILTER option 1 on a fresh drive C: in /tmp.
set -eu
bin="${1:-build/run/bin/quintob2}"
runs="${2:-5}"
sock="quintob2-bench-$$"
T="tmux -L $sock"
drive="$(mktemp -d)"
out="$drive/terminal.bin"
trap '$T kill-server 2>/dev/null || true; rm -rf "$drive"' EXIT

mkdir -p "$drive/quintob2/samstag" "$drive/quintob2/mittwa" "$drive/quintob2/mittwb" "$drive/quintob2/erfindung"
y=1955; while [ $y -le 2030 ]; do : > "$drive/quintob2/samstag/$y"; y=$((y + 1)); done
for d in mittwa mittwb; do
  y=1986; while [ $y -le 2030 ]; do : > "$drive/quintob2/$d/$y"; y=$((y + 1)); done
done

# Waits up to 10 s for a text on the screen.
waitFor() {
  n=0
  while ! $T capture-pane -p -t q | grep -q "$1"; do
    n=$((n + 1))
    [ $n -le 1000 ] || { echo "no \"$1\" on the screen" >&2; exit 1; }
    sleep 0.01
  done
}

$T new -d -x 80 -y 25 -s q "QUINTOB2_DRIVE_C=$drive $bin"
waitFor "Ihr  wahl"
$T send-keys -t q 1 Enter
waitFor "Taste = weiter"
$T send-keys -t q x
waitFor "DIRECTORY"
$T send-keys -t q Right
sleep 0.2
$T send-keys -t q 1 1 5
waitFor "Menge:"
for n in 01 02 05 09 10 13 21 22 28 30 33 38 41 46 49; do
  $T send-keys -t q "$(echo $n | cut -c1)" "$(echo $n | cut -c2)"
done
sleep 0.3
$T send-keys -t q j
sleep 0.5
$T send-keys -t q Right
waitFor "Rechnen"

i=1
while [ $i -le "$runs" ]; do
  $T pipe-pane -t q -O "cat > $out"
  sleep 0.3
  start=$(date +%s%N)
  $T send-keys -t q 2
  while ! $T capture-pane -p -t q | grep -q "STATISTIK"; do :; done
  end=$(date +%s%N)
  waitFor "Taste = Hauptmenu"
  sleep 0.3
  $T pipe-pane -t q
  echo "run $i: $(( (end - start) / 1000000 )) ms, $(wc -c < "$out") bytes"
  $T send-keys -t q x
  waitFor "Rechnen"
  i=$((i + 1))
done
