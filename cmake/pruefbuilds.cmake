# The builds that check sieb rather than ship it: AddressSanitizer with
# UndefinedBehaviorSanitizer, and the fuzzer (clang) on top of them. Neither
# is hardened or linked statically: the sanitizers bring their own runtime.
#
# sieb_sanitizer carries the sanitizers' flags (none in other builds).
# siebkern passes it on, since a program that links instrumented objects
# needs the sanitizers' runtime; the tests that do not link siebkern take
# it themselves, so that their code is checked too.
add_library(sieb_sanitizer INTERFACE)
if(SIEB_SANITIZER OR SIEB_FUZZER)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(sieb_sanitizer INTERFACE ${sanitizers})
  target_link_options(sieb_sanitizer INTERFACE ${sanitizers})
endif()
if(SIEB_FUZZER)
  # Coverage guides the fuzzer through the reading of the limit, the only
  # code of sieb's that its entry point calls: the rest of siebkern is left
  # without it.
  set_source_files_properties(src/eingabe.cpp PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
endif()
