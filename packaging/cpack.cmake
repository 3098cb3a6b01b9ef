# Read by cpack for each generator. The packages are reproducible:
# SOURCE_DATE_EPOCH, when not set, becomes the date of the newest entry of
# the changelog, as dpkg-buildpackage does it, so that every build of one
# version gives the same package; the modes of what they hold are set by
# modi.cmake, whatever the umask.

# cpack hands the paths of what it packs to libarchive, which reads them in
# the locale's character set: under the C locale (LANG unset, as in a
# minimal container or root) a path with an umlaut cannot be read, and the
# .deb fails with "Can't lstat". There the paths are read as UTF-8.
set(zeichensatz "$ENV{LC_ALL}")
foreach(variable LC_CTYPE LANG)
  if(zeichensatz STREQUAL "")
    set(zeichensatz "$ENV{${variable}}")
  endif()
endforeach()
if(zeichensatz MATCHES "^(C|POSIX)?$")
  set(ENV{LC_ALL} C.UTF-8)
endif()

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  file(STRINGS "${CPACK_SIEB_CHANGELOG}" trailer REGEX "^ -- ")
  list(GET trailer 0 trailer)
  string(REGEX REPLACE "^ -- .*>  " "" datum "${trailer}")
  execute_process(COMMAND date -d "${datum}" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
  # Everything a plain install writes, and the lintian override, which only
  # the package carries.
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_SIEB_BUILD};sieb;ALL;/;${CPACK_SIEB_BUILD};sieb;lintian;/")
  # The architecture of the package is the one sieb was built for (see
  # cmake/paket.cmake); without it, cpack would name this machine's.
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "Debian's name for the architecture of ${CPACK_SIEB_ZIEL} is not known here "
                        "(dpkg-architecture, from dpkg-dev): no package is made.")
  endif()
  # A dynamically linked cross build: each library sieb needs belongs to a
  # cross package of the toolchain, whose shlibs file names the target's own
  # package for it ("libc 6 libc6:s390x (>= 2.36)").
  if(CPACK_SIEB_FREMDE_BIBLIOTHEKEN)
    set(nicht "the dependencies of sieb for ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} cannot be worked out here")
    include(${CMAKE_CURRENT_LIST_DIR}/paketsuche.cmake)
    # What objdump writes is read, so it writes untranslated.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LANGUAGE LC_ALL=C.UTF-8
                            "${CPACK_SIEB_OBJDUMP}" -p "${CPACK_SIEB_PROGRAMM}" OUTPUT_VARIABLE kopf
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "NEEDED +[^\n]+" benoetigt "${kopf}")
    set(abhaengig "")
    foreach(eintrag ${benoetigt})
      string(REGEX REPLACE "NEEDED +" "" soname "${eintrag}")
      string(REGEX REPLACE "^(.+)\\.so\\.([0-9]+)$" "\\1 \\2" name "${soname}") # libc.so.6: libc 6
      # In lib/, or in lib64/ where the target keeps its loader there
      # (mips64el's ld.so.1).
      set(dateien "${CPACK_SIEB_BIBLIOTHEKEN}/lib/${soname}" "${CPACK_SIEB_BIBLIOTHEKEN}/lib64/${soname}")
      sieb_paket_von(paket ${dateien})
      if(NOT paket)
        list(JOIN dateien " or " dateien)
        message(FATAL_ERROR "${nicht}: no installed package holds ${dateien}.")
      endif()
      execute_process(COMMAND dpkg-query --control-path "${paket}" shlibs OUTPUT_VARIABLE shlibs
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      set(zeile "")
      if(shlibs)
        string(REGEX REPLACE "([.+])" "\\\\\\1" muster "${name}") # libstdc++: the + stand for themselves
        file(STRINGS "${shlibs}" zeile REGEX "^${muster} " LIMIT_COUNT 1)
      endif()
      if(NOT zeile)
        message(FATAL_ERROR "${nicht}: ${paket} names no package for ${soname}.")
      endif()
      string(REGEX REPLACE "^[^ ]+ [^ ]+ (.*)" "\\1" zeile "${zeile}") # "libc 6 libc6:s390x (>= 2.36)"
      string(REPLACE ":${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}" "" zeile "${zeile}")
      list(APPEND abhaengig "${zeile}")
    endforeach()
    if(NOT abhaengig)
      message(FATAL_ERROR "${nicht}: ${CPACK_SIEB_PROGRAMM} names no library.")
    endif()
    list(REMOVE_DUPLICATES abhaengig)
    list(JOIN abhaengig ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
  endif()
endif()
