#!/bin/sh
# Prepares drive C: for `make run` the first time: the program's directory tree with an empty
# year file from each draw type's first year to 2030.
set -eu
drive="$1"
root="$drive/quintob2"
[ -d "$root" ] && exit 0
mkdir -p "$root/samstag" "$root/mittwa" "$root/mittwb" "$root/erfindung"
y=1955; while [ $y -le 2030 ]; do : > "$root/samstag/$y"; y=$((y + 1)); done
for d in mittwa mittwb; do
  y=1986; while [ $y -le 2030 ]; do : > "$root/$d/$y"; y=$((y + 1)); done
done
