# Included by the scripts that cpack runs, which name a Debian package by a
# file it installed.
#
# sieb_paket_von(VARIABLE FILE...) sets VARIABLE to the installed package
# that holds the first of the FILEs that one holds, as dpkg-query names it
# (libc6-dev:amd64, libc6-s390x-cross), or to "" where none holds any.
function(sieb_paket_von variable)
  foreach(datei ${ARGN})
    execute_process(COMMAND dpkg-query -S "${datei}" OUTPUT_VARIABLE paket RESULT_VARIABLE r ERROR_QUIET)
    if(r EQUAL 0)
      string(REGEX REPLACE ": .*" "" paket "${paket}") # libc6-dev:amd64: /usr/lib/...
      set(${variable} "${paket}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${variable} "" PARENT_SCOPE)
endfunction()
