# Installation: the program, its manual page, and the copyright and
# changelog that a Debian package carries. The manual page and the changelog
# are compressed, as Debian wants them; gzip -n leaves out name and time, so
# the bytes follow from the text alone.
include(GNUInstallDirs)
file(STRINGS packaging/changelog changelog_kopf LIMIT_COUNT 1)
if(NOT changelog_kopf MATCHES "^sieb \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}: ${changelog_kopf}")
endif()
# The manual page takes its version from the project.
configure_file(man/sieb.1.in man/sieb.1 @ONLY)
install(TARGETS sieb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, and the package) also drops
# the compilers' .comment notes, as Debian's own strip step does.
if(CMAKE_OBJCOPY)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sieb${CMAKE_EXECUTABLE_SUFFIX}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endif()
find_program(SIEB_GZIP gzip)
if(SIEB_GZIP)
  foreach(datei ${CMAKE_CURRENT_BINARY_DIR}/man/sieb.1 ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog)
    get_filename_component(name ${datei} NAME)
    add_custom_command(OUTPUT ${name}.gz
                       COMMAND ${CMAKE_COMMAND} -DGZIP=${SIEB_GZIP} -DIN=${datei} -DOUT=${name}.gz
                               -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/gzip.cmake
                       DEPENDS ${datei} packaging/gzip.cmake VERBATIM)
    list(APPEND komprimiert ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  endforeach()
  add_custom_target(komprimieren ALL DEPENDS ${komprimiert})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sieb.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME sieb)
else()
  message(STATUS "gzip not found: the manual page and the changelog are not installed")
endif()
