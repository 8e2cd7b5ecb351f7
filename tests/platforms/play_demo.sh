#!/usr/bin/env bash
# usage: play_demo.sh STAGE COMMAND...
# Plays demo.cfg in a copy of a staged engine folder. COMMAND starts that folder's dyxhost.
set -euo pipefail

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$1/." "$copy"
cd "$copy"

# The console survives a bad line, so its exit status alone would not show that a map was played.
# A "quit" in the script would end the run before our question.
sed -i '/^quit/d' dyx/demo.cfg
if ! echo entities | timeout 300 "${@:2}" +exec demo.cfg >output 2>&1 || ! grep -aq '^entity ' output; then
    tail -n 30 output
    echo "the demo did not play: ${*:2}" >&2
    exit 1
fi
