#!/usr/bin/env bash
# Runs one GUI test on an X display of its own, so CTest can run GUI tests side by side: no test
# takes another's focus, pointer or simulated input. The display is a fresh Xvfb with one
# 1280x1024 screen of 24 bits (the size the tests that place windows or rely on focus expect);
# the test also gets a settings folder ($ZEB_HOME) and a temporary folder ($TMPDIR) of its own,
# removed afterwards with the server.
#   own_display.sh <test program> [arguments...]
# CTest starts every GUI test through it (vorn_add_test); a listing of the tests needs no display.
set -u
for argument in "$@"; do
  [ "$argument" = "--gtest_list_tests" ] && exec "$@"
done

own=$(mktemp -d "${TMPDIR:-/tmp}/vorn-display.XXXXXX") || exit 1
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$own"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# The server picks a free display number itself and writes it when it is ready: no race with
# the servers of other tests starting at the same moment.
mkfifo "$own/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$own/ready" >"$own/xvfb.log" 2>&1 &
server=$!
number=""
read -r -t 60 number <"$own/ready"
if [ -z "$number" ]; then
  echo "own_display.sh: Xvfb did not start" >&2
  cat "$own/xvfb.log" >&2
  exit 1
fi

mkdir -p "$own/settings" "$own/tmp"
export DISPLAY=":$number" ZEB_HOME="$own/settings" TMPDIR="$own/tmp"
# The test runs as a child so that a stopped run stops it and the server both.
"$@" &
test=$!
trap 'kill "$test" 2>/dev/null; exit 143' TERM INT HUP
wait "$test"
