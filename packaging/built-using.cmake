# Run by cpack after it has built the Debian package of a statically linked
# sieb: adds Built-Using, naming the source package and version of the C
# library linked in ("glibc (= 2.36-9+deb12u14)"), as Debian's own static
# packages carry it. The libc.a is the one that the compiler links; the
# package rebuilt by dpkg-deb keeps SOURCE_DATE_EPOCH's times.
execute_process(COMMAND "${CPACK_SIEB_CXX}" -print-file-name=libc.a OUTPUT_VARIABLE libc
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(REAL_PATH "${libc}" libc)
set(nicht "Built-Using cannot be worked out here")
include(${CMAKE_CURRENT_LIST_DIR}/paketsuche.cmake)
sieb_paket_von(paket "${libc}")
if(NOT paket)
  message(FATAL_ERROR "${nicht}: no installed package holds ${libc}, the C library linked into sieb.")
endif()
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" "${paket}"
                OUTPUT_VARIABLE quelle COMMAND_ERROR_IS_FATAL ANY)
if(NOT quelle MATCHES "^[a-z0-9][a-z0-9.+-]+ \\(= [^)]+\\)$")
  message(FATAL_ERROR "${nicht}: ${paket} gives no source and version: '${quelle}'.")
endif()

foreach(deb ${CPACK_PACKAGE_FILES})
  set(baum "${CPACK_TOPLEVEL_DIRECTORY}/built-using")
  file(REMOVE_RECURSE "${baum}")
  execute_process(COMMAND dpkg-deb -R "${deb}" "${baum}" COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${baum}/DEBIAN/control" control)
  string(REGEX REPLACE "\nBuilt-Using: [^\n]*" "" control "${control}")
  string(REPLACE "\nDescription: " "\nBuilt-Using: ${quelle}\nDescription: " control "${control}")
  file(WRITE "${baum}/DEBIAN/control" "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -b "${baum}" "${deb}" OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${baum}")
  message(STATUS "${deb}: Built-Using: ${quelle}")
endforeach()
