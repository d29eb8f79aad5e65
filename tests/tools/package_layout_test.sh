#!/bin/sh
# The install components of a build: a plain install writes the diskette alone, the component
# deb the Debian package's tree, whose diskette programs lead to the programs in games/.
#   package_layout_test.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {  # check WHAT COMMAND...
  what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $what"; fi
}

cmake --install "$build" --prefix "$work/diskette" >/dev/null || { echo "FAILED: plain install"; exit 1; }
check "a plain install is the diskette: installer and quintob2/ only" \
  test "$(cd "$work/diskette" && ls | tr '\n' ' ')" = "installer quintob2 "
check "the diskette holds the program and the companion" \
  test -x "$work/diskette/quintob2/quintob2" -a -x "$work/diskette/quintob2/quintob2-werkzeug"

cmake --install "$build" --component deb --prefix "$work/usr" >/dev/null || { echo "FAILED: deb install"; exit 1; }
u=$work/usr
for program in quintob2 quintob2-werkzeug quintob2-installieren; do
  check "games/$program" test -x "$u/games/$program" -a ! -L "$u/games/$program"
  check "man page of $program" test -s "$u/share/man/man6/$program.6.gz"
done
for program in quintob2 quintob2-werkzeug; do
  check "the diskette's $program leads to games/$program" \
    test "$(readlink -f "$u/share/games/quintoballe/quintob2/$program")" = "$(readlink -f "$u/games/$program")"
done
for file in share/games/quintoballe/ziehungen-6aus49.csv share/games/quintoballe/quoten-6aus49.csv share/games/quintoballe/quintob2/samstag/1995 \
            share/games/quintoballe/quintob2/mittwa/1995 share/games/quintoballe/quintob2/mittwb/1995 \
            share/games/quintoballe/quintob2/Readme.txt share/doc/quintoballe/copyright \
            share/doc/quintoballe/changelog.gz share/doc/quintoballe/Anleit2.txt \
            share/bash-completion/completions/quintob2-werkzeug; do
  check "$file" test -s "$u/$file"
done
check "no installer among the diskette's files" test ! -e "$u/share/games/quintoballe/installer"
# Every command of the companion has its section in the generated man page.
for command in $("$u/games/quintob2-werkzeug" --vervollstaendigung); do
  check "man page section $command" sh -c "gzip -dc '$u/share/man/man6/quintob2-werkzeug.6.gz' | grep -qx '.SS $command'"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
