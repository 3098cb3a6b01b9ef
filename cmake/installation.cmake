# Installation. On Unix: the program, its manual page, and the copyright and
# changelog that a Debian package carries. The manual page and the changelog
# are compressed, as Debian wants them; gzip -n leaves out name and time, so
# the bytes follow from the text alone. On Windows: see below.
include(GNUInstallDirs)
file(STRINGS packaging/changelog changelog_kopf LIMIT_COUNT 1)
if(NOT changelog_kopf MATCHES "^sieb \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}: ${changelog_kopf}")
endif()
# The manual page takes its version from the project.
configure_file(man/sieb.1.in man/sieb.1 @ONLY)

# A stripped install (cmake --install --strip, and the packages) also drops
# the compilers' .comment notes, as Debian's own strip step does.
set(bin ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  set(bin .)
endif()
install(TARGETS sieb RUNTIME DESTINATION ${bin})
if(CMAKE_OBJCOPY)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bin}/sieb${CMAKE_EXECUTABLE_SUFFIX}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()

if(WIN32)
  # Windows: one folder for Windows users, which the zip holds (README.md
  # says what is in it). Every text has CR LF; LIESMICH.txt and the runtime
  # notices, which hold non-ASCII names, are UTF-8 with a byte order mark,
  # which Notepad before Windows 10 1903 needs. The notices of mingw-w64
  # are copied from Debian's mingw-w64-x86-64-dev when the folder is made.
  configure_file(packaging/LIESMICH.txt.in LIESMICH.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  if(MINGW)
    set(laufzeit ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
    # Each path is quoted, so that one with blanks stays one argument.
    install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DKOPF=${laufzeit}/laufzeit-windows.txt\"
        \"-DAUSNAHME=${laufzeit}/gcc-runtime-library-exception-3.1.txt\"
        -DMINGW=/usr/share/doc/mingw-w64-x86-64-dev/copyright
        \"-DOUT=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/RUNTIME-NOTICES.txt\"
        -P \"${laufzeit}/laufzeit-windows.cmake\" COMMAND_ERROR_IS_FATAL ANY)")
  endif()
  return()
endif()

# The copyright file names, for a statically linked sieb, the libraries
# linked into it.
file(READ packaging/copyright copyright)
if(SIEB_IST_STATISCH)
  file(READ packaging/copyright-statisch statisch)
  string(APPEND copyright "${statisch}")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright.neu "${copyright}")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/copyright.neu copyright COPYONLY) # rewritten only when it changes
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/copyright packaging/copyright-statisch)

find_program(SIEB_GZIP gzip)
if(SIEB_GZIP)
  foreach(datei ${CMAKE_CURRENT_BINARY_DIR}/man/sieb.1 ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog)
    get_filename_component(name ${datei} NAME)
    add_custom_command(OUTPUT ${name}.gz
                       COMMAND ${CMAKE_COMMAND} -DGZIP=${SIEB_GZIP} -DIN=${datei} -DOUT=${name}.gz
                               -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/gzip.cmake
                       DEPENDS ${datei} cmake/gzip.cmake VERBATIM)
    list(APPEND komprimiert ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  endforeach()
  add_custom_target(komprimieren ALL DEPENDS ${komprimiert})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sieb.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(STATUS "gzip not found: the manual page and the changelog are not installed")
endif()

# Only the Debian package takes the lintian override (see packaging/cpack.cmake):
# a static-pie is an ELF shared object, which lintian takes for a library.
if(SIEB_IST_STATISCH)
  install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME sieb
          COMPONENT lintian EXCLUDE_FROM_ALL)
endif()
