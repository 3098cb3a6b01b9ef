#!/bin/bash
# windows_dlls.sh OBJDUMP SIEB_EXE: sieb.exe stands alone, importing only
# DLLs that every Windows has, not the C++ runtime of the compiler.
set -u
dlls=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || { echo "FAIL: no imports read from $2"; exit 1; }
fehler=0
while read -r dll; do
    case ${dll,,} in
    kernel32.dll | advapi32.dll | user32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll) ;;
    *) echo "FAIL: $2 needs $dll"; fehler=1 ;;
    esac
done <<<"$dlls"
[ $fehler = 0 ] && echo "sieb.exe imports only system DLLs:" $dlls
exit $fehler
