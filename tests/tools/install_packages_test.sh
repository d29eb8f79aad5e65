#!/bin/sh
# tools/install-packages against a fake package database: which packages it asks apt-get for,
# as whom, and what it says when it cannot. Nothing on the machine is installed or removed:
# dpkg-query, apt-get, id and sudo are stand-ins on a PATH of their own.
#   install_packages_test.sh PATH/TO/install-packages
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

bin=$work/bin
mkdir "$bin"
ln -s "$(command -v env)" "$bin/env"
# The database: one "STATUS|PACKAGE" line per package the machine knows.
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
shift 2  # -W -f=FORMAT
status=0
for package in "$@"; do
  known=no
  while IFS='|' read -r state name; do
    [ "$name" = "$package" ] && { echo "$state $name"; known=yes; }
  done <"$FAKE_DB"
  [ "$known" = yes ] || { echo "dpkg-query: no packages found matching $package" >&2; status=1; }
done
exit $status
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
[ "$1" = update ] || [ "${DEBIAN_FRONTEND:-}" = noninteractive ] || echo "interactive" >>"$FAKE_LOG"
echo "${FAKE_SUDO:+sudo }apt-get $*" >>"$FAKE_LOG"
[ "$1" != install ] || [ -z "${FAKE_APT_FAILS:-}" ]
EOF
cat >"$bin/id" <<'EOF'
#!/bin/sh
echo "$FAKE_UID"
EOF
cat >"$work/sudo" <<'EOF'
#!/bin/sh
FAKE_SUDO=1 exec "$@"
EOF
chmod +x "$bin/dpkg-query" "$bin/apt-get" "$bin/id" "$work/sudo"

# What a fresh machine of the project's kind has: the compiler, CMake, Ninja, pkg-config,
# ncurses, GoogleTest, Google Benchmark and tmux, not CLI11, nlohmann-json or faketime.
fresh="make cmake ninja-build pkg-config g++ libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux"
everything_but_json="$fresh libcli11-dev libcairo2-dev faketime poppler-utils dpkg-dev file lintian man-db clang libclang-rt-14-dev"
everything="$everything_but_json nlohmann-json3-dev"

# check NAME 'INSTALLED' 'GROUPS' UID SUDO EXPECTED_STATUS 'EXPECTED_LOG' [STDERR_PIECE]
# INSTALLED: "PACKAGE" or "PACKAGE=deinstall ok config-files" words; SUDO: yes or no.
check() {
  name=$1 installed=$2 groups=$3 uid=$4 sudo=$5 expected_status=$6 expected_log=$7 piece=${8:-}
  : >"$work/db"
  for entry in $installed; do
    case $entry in *=*) echo "${entry#*=}|${entry%%=*}" ;; *) echo "install ok installed|$entry" ;; esac
  done | sed 's/_/ /g' >"$work/db"
  : >"$work/log"
  rm -f "$bin/sudo"
  [ "$sudo" = no ] || ln -s "$work/sudo" "$bin/sudo"
  # shellcheck disable=SC2086
  PATH=$bin FAKE_DB=$work/db FAKE_LOG=$work/log FAKE_UID=$uid /bin/sh "$script" $groups >"$work/out" 2>"$work/err"
  status=$?
  log=$(cat "$work/log")
  ok=yes
  [ "$status" = "$expected_status" ] || ok=no
  [ "$log" = "$expected_log" ] || ok=no
  [ ! -s "$work/out" ] || ok=no
  if [ -n "$piece" ]; then grep -qF -- "$piece" "$work/err" || ok=no; fi
  if [ -z "$piece" ] && [ -z "$expected_log" ] && [ -s "$work/err" ]; then ok=no; fi
  if [ "$ok" = yes ]; then
    passed=$((passed + 1))
  else
    failures=$((failures + 1))
    echo "FAILED: $name: status $status (expected $expected_status)"
    echo "  apt-get calls:"; sed 's/^/    /' "$work/log"
    echo "  expected:"; echo "$expected_log" | sed 's/^/    /'
    echo "  stdout:"; sed 's/^/    /' "$work/out"
    echo "  stderr:"; sed 's/^/    /' "$work/err"
  fi
}

install_line="apt-get install -y --no-install-recommends"
check "make run on a fresh machine installs only the run build's packages" "$fresh" run 0 no 0 \
  "apt-get update
$install_line libcli11-dev nlohmann-json3-dev libcairo2-dev"
check "make test adds the tests' packages" "$fresh" test 0 no 0 \
  "apt-get update
$install_line libcli11-dev nlohmann-json3-dev libcairo2-dev faketime poppler-utils"
check "no group is the run build" "$fresh" "" 0 no 0 \
  "apt-get update
$install_line libcli11-dev nlohmann-json3-dev libcairo2-dev"
check "CI's groups, each package once" "$fresh" "run test deb ci test" 0 no 0 \
  "apt-get update
$install_line libcli11-dev nlohmann-json3-dev libcairo2-dev faketime poppler-utils dpkg-dev file lintian man-db clang libclang-rt-14-dev"
check "nothing missing: nothing run, nothing said" "$everything" "run test deb ci" 1000 no 0 ""
check "a package removed but not purged is missing" \
  "$everything_but_json nlohmann-json3-dev=deinstall_ok_config-files" run 0 no 0 \
  "apt-get update
$install_line nlohmann-json3-dev"
check "not root: through sudo" "$fresh" run 1000 yes 0 \
  "sudo apt-get update
sudo $install_line libcli11-dev nlohmann-json3-dev libcairo2-dev"
check "not root and no sudo: the command to run, status 2" "$fresh" run 1000 no 2 "" \
  "bitte als root ausführen: apt-get update && $install_line libcli11-dev nlohmann-json3-dev libcairo2-dev"
FAKE_APT_FAILS=1
export FAKE_APT_FAILS
check "apt-get fails: the command to run, status 2" "$fresh" run 0 no 2 \
  "apt-get update
$install_line libcli11-dev nlohmann-json3-dev libcairo2-dev" \
  "nicht installiert: libcli11-dev nlohmann-json3-dev libcairo2-dev; bitte als root ausführen: apt-get update && $install_line"
unset FAKE_APT_FAILS
check "an unknown group: status 2, nothing run" "$fresh" "run spiel" 0 no 2 "" "unbekannte Gruppe: spiel"

mv "$bin/dpkg-query" "$work/dpkg-query"
check "no dpkg-query: not Debian, the build goes on" "$fresh" run 0 no 0 "" "kein dpkg-query"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
