#!/usr/bin/env bash
# usage: save_on_powerpc.sh STAGE COMMAND...
# Saves a game in a copy of the staged PowerPC folder, looks at the files and loads them in a second process.
set -euo pipefail

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$1/." "$copy"
cd "$copy"
shift

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] && return
    echo "$1 is \"$2\", not \"$3\"" >&2
    exit 1
}

# word FILE OFFSET: the big-endian number there.
word() { od -An -td4 --endian=big -j "$2" -N 4 "dyx/save/one/$1" | tr -d ' '; }

"$@" +set maxclients 2 +map dyx0 >saved <<'EOF'
connect 1 \name\Ann; cmd 1 class zodiz; input 1 400 0 0 0 0 attack; frames 20; save one; entities; stats 1
EOF
"$@" +load one >loaded <<'EOF'
entities; connect 1 \name\Ann; stats 1
EOF

expect "the size of game.sav" "$(stat -c %s dyx/save/one/game.sav)" $((16 + 1564 + 2 * 5348))
expect "its maxclients" "$(word game.sav $((16 + 1544)))" 2
expect "the entity size" "$(word level.sav 0)" 960
expect "the frame number" "$(word level.sav 8)" 22
# Held attack and the any-key bit, in whole words as the client record keeps its buttons and the last ones.
expect "the buttons" "$(word game.sav $((16 + 1564 + 3564)))" 129
expect "the last buttons" "$(word game.sav $((16 + 1564 + 3568)))" 129
# The world's record begins after the level's record and a slot number.
expect "the world's model" "$(word level.sav $((8 + 308 + 4 + 40)))" 1
grep -q '^entity 1 player' loaded
diff <(grep -E '^(entity|stats) ' saved) <(grep -E '^(entity|stats) ' loaded)
