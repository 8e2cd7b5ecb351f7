#!/usr/bin/env bash
# usage: check_linkage.sh STAGE OBJDUMP
# A Windows build must need no DLL but the system's, and its module must export GetGameAPI alone.
set -euo pipefail
readonly stage=$1 objdump=$2

fail() {
    echo "$stage: $*" >&2
    exit 1
}

for file in dyxhost.exe dyx/launcher.exe dyx/gamemodule.dll; do
    imports=$("$objdump" -p "$stage/$file" | awk '/DLL Name:/ { print tolower($3) }')
    for dll in $imports; do
        [[ $dll =~ ^(kernel32|user32|gdi32|shell32|advapi32|msvcrt)\.dll$ ]] || fail "$file needs $dll"
    done
done

exports=$("$objdump" -p "$stage/dyx/gamemodule.dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t.*\] //p')
[[ $exports == GetGameAPI ]] || fail "gamemodule.dll exports: $exports"
