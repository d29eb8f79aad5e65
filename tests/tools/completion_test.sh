#!/bin/bash
# The companion's bash completion, called as bash calls it (COMP_WORDS, COMP_CWORD), against a
# companion on the PATH and a drive with two reports.
#   completion_test.sh COMPLETION_FILE FOLDER_OF_THE_COMPANION
set -u
source "$1"
PATH=$(cd "$2" && pwd):$PATH
drive=$(mktemp -d)
trap 'rm -rf "$drive"' EXIT
mkdir -p "$drive/quintob2/erfindung" "$drive/archive"
touch "$drive/quintob2/erfindung/probe" "$drive/quintob2/erfindung/zweite" "$drive/archive/ziehungen.csv"
export QUINTOB2_DRIVE_C=$drive
passed=0 failed=0

# offers 'EXPECTED' WORD... : the words typed, the last one being completed.
offers() {
  local expected=$1
  shift
  COMP_WORDS=(quintob2-werkzeug "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _quintob2_werkzeug
  local got=""
  [[ ${#COMPREPLY[@]} -eq 0 ]] || got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  if [[ "$got" == "$expected" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: quintob2-werkzeug $*: '$got', expected '$expected'"
  fi
}

commands=$(quintob2-werkzeug --vervollstaendigung | sort | tr '\n' ' ')
[[ $commands == *"pruefen "* && $commands == *"bericht "* ]] || { echo "FAILED: commands: $commands"; failed=$((failed + 1)); }
offers "$commands" ""
offers "rueckblick " rueck
offers "--help --version " --
offers "--version --von " rueckblick --v
offers "--ersetzen " import --er
offers "probe zweite " bericht ""
offers "probe " garantie --csv pr
offers "probe zweite " verteilung --bericht 2 ""
offers "" bericht probe ""
offers "mittwa mittwb " rueckblick --ziehung m
offers "" rueckblick --von ""
offers "" rueckblick --von 1996 --bis ""
cd "$drive"
offers "archive " import arch
offers "archive " schein --pdf arch
offers "archive " garantie --reihen arch
offers "beide " schein --tage b
offers "" gibtsnicht ""
offers "haeufig " statistik --regel h
offers "drillinge " statistik --tabelle d
offers "alle " statistik --ziehung a
offers "" rueckblick --ziehung a
offers "archiv " export --form a
offers "probe zweite " verkuerzen --garantie "3 wenn 4" --speichern ""
offers "probe " verkuerzen --ergaenzen pr

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
