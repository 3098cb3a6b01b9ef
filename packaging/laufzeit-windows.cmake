# Writes RUNTIME-NOTICES.txt of the Windows zip (cmake -P, at install time):
# KOPF (what is linked into sieb.exe), the GCC Runtime Library Exception
# from AUSNAHME, the copyright file of Debian's mingw-w64-x86-64-dev from
# MINGW, and the full text of every licence those name, so that the file
# stands on its own on a machine without /usr/share/common-licenses. Line
# ends are CR LF, and a byte order mark comes first, which Notepad before
# Windows 10 1903 needs to read the names outside ASCII as UTF-8. Written
# to OUT.
foreach(datei "${KOPF}" "${AUSNAHME}" "${MINGW}")
  if(NOT EXISTS "${datei}")
    message(FATAL_ERROR "${datei} not found: RUNTIME-NOTICES.txt is made from it "
                        "(the mingw-w64 notices: Debian's mingw-w64-x86-64-dev)")
  endif()
endforeach()
file(READ "${KOPF}" kopf)
file(READ "${AUSNAHME}" ausnahme)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" ausnahme "${ausnahme}") # the file's own header
file(READ "${MINGW}" mingw)

# Debian's pointers to its licence files become pointers into this file:
# "On Debian systems the full text of the X can be found in the
# `/usr/share/common-licenses/GPL-3' file." and the like.
set(lizenzen /usr/share/common-licenses)
string(REGEX MATCHALL "`${lizenzen}/[^']+'" genannt "${mingw}")
list(APPEND genannt "`${lizenzen}/GPL-3'") # libstdc++'s and libgcc's, whatever mingw-w64 names
list(REMOVE_DUPLICATES genannt)
string(REGEX REPLACE "On Debian (GNU/Linux )?systems,? the" "The" mingw "${mingw}")
string(REGEX REPLACE "can be found in the([ \n]+)`${lizenzen}/([^']+)' file" "is in the section\\1\"\\2\" at the end of this file"
       mingw "${mingw}")
string(REGEX REPLACE "is in([ \n]+)`${lizenzen}/([^']+)'" "is in the section\\1\"\\2\" at the end of this file" mingw
       "${mingw}")

set(strich "------------------------------------------------------------------------")
set(text "${kopf}\n${strich}\n${ausnahme}\n${strich}\n${mingw}")
foreach(eintrag ${genannt})
  string(REGEX REPLACE "^`${lizenzen}/(.+)'$" "\\1" name "${eintrag}")
  if(NOT EXISTS "${lizenzen}/${name}")
    message(FATAL_ERROR "${lizenzen}/${name} not found: its text belongs in RUNTIME-NOTICES.txt")
  endif()
  file(READ "${lizenzen}/${name}" lizenz)
  string(APPEND text "\n${strich}\n\"${name}\"\n\n${lizenz}")
endforeach()
if(text MATCHES "/usr/")
  string(REGEX MATCH "[^\n]*/usr/[^\n]*" zeile "${text}")
  message(FATAL_ERROR "RUNTIME-NOTICES.txt would still name a path of this machine: ${zeile}")
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom) # U+FEFF in UTF-8
file(WRITE "${OUT}" "${bom}${text}")
