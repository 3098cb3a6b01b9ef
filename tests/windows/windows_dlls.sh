#!/bin/bash
# windows_dlls.sh OBJDUMP SIEB_EXE: sieb.exe stands alone, importing only
# DLLs that every Windows has, not the C++ runtime of the compiler.
set -u -o pipefail
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt
dlls=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ $? = 0 ] || { echo "FAIL: $1 -p $2 failed"; exit 1; }
[ -n "$dlls" ] || { echo "FAIL: no imports read from $2"; exit 1; }
while read -r dll; do
    case ${dll,,} in
    kernel32.dll | advapi32.dll | user32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll) ;;
    *) fail "$2 needs $dll" ;;
    esac
done <<<"$dlls"
ende "sieb.exe imports only system DLLs:" $dlls
