# Windows: sieb.exe carries a version resource, which Explorer shows under
# Properties, Details: description, file and product version, product name,
# copyright, original file name. Without one those fields are empty. The
# description and version are the project's, the copyright line is the
# LICENSE's, so that a new version or year needs no change here. The
# project declares only C++; the resource compiler (windres with mingw-w64,
# rc.exe with MSVC) is enabled here.
enable_language(RC)
set(lizenz ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${lizenz} lizenz_zeile REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
if(NOT lizenz_zeile)
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER'")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lizenz})
string(REGEX REPLACE "^Copyright \\(c\\) [0-9, -]+ " "" SIEB_RC_INHABER "${lizenz_zeile}")
string(REGEX REPLACE "^Copyright \\(c\\) " "Copyright © " SIEB_RC_COPYRIGHT "${lizenz_zeile}")
string(APPEND SIEB_RC_COPYRIGHT "; MIT-Lizenz, siehe LICENSE.txt")
# The binary version has four numbers, the missing ones 0: 1.0.0 is 1,0,0,0.
set(nummern ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK} 0 0 0)
list(SUBLIST nummern 0 4 nummern)
list(JOIN nummern "," SIEB_RC_VERSION)
configure_file(src/sieb.rc.in sieb.rc @ONLY)
# A library of its own, so that the resource compiler gets none of sieb's
# include directories: windres hands them to the preprocessor through the
# shell, and does not quote an apostrophe in their path.
add_library(sieb_versionsinfo OBJECT ${CMAKE_CURRENT_BINARY_DIR}/sieb.rc)
target_link_libraries(sieb PRIVATE sieb_versionsinfo)
