#!/bin/sh
# The system builder's grid: every number count 10-25 with 3 wenn 3, 3 wenn 4, 3 wenn 5,
# 3 wenn 6, 4 wenn 4, 4 wenn 5 and 4 wenn 6, 5 wenn 6 to 20 numbers, 5 wenn 5 to 16, and
# 26 numbers 3 wenn 3 and 30 numbers 3 wenn 6. Each case is one run of the builder of
# `seconds` (60) with its rows at the 10 s mark read on the way.
#   bench/system_builder_grid.sh [binary] [cases at a time] [threads per case] [seconds]
# Defaults: build/bench/bin/bench_system_builder_grid, 2 cases at a time, half the cores each
# (all cores in all), 60 s. One line per case on stdout (see bench/system_builder_grid.cpp),
# sorted.
set -eu
binary=${1:-build/bench/bin/bench_system_builder_grid}
parallel=${2:-2}
threads=${3:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
seconds=${4:-60}
{
  for v in $(seq 10 25); do
    for g in "3 3" "3 4" "3 5" "3 6" "4 4" "4 5" "4 6"; do echo "$v $g"; done
    [ "$v" -le 20 ] && echo "$v 5 6"
    [ "$v" -le 16 ] && echo "$v 5 5"
  done
  echo "26 3 3"
  echo "30 3 6"
} | xargs -P "$parallel" -L 1 sh -c '"$0" "$1" "$2" "$3" '"$threads $seconds"' 10' "$binary" |
  sort -t '|' -k1,1n -k2,2n -k3,3n
