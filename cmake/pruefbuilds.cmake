# The builds that check sieb rather than ship it: AddressSanitizer with
# UndefinedBehaviorSanitizer, and the fuzzer (clang) on top of them. Neither
# is hardened or linked statically: the sanitizers bring their own runtime.
if(SIEB_SANITIZE OR SIEB_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizers})
  add_link_options(${sanitizers})
endif()
if(SIEB_FUZZ)
  # Coverage guides the fuzzer through the reading of the limit; on the
  # sieve's loops it would only slow every run down.
  set_source_files_properties(src/eingabe.cpp PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
endif()
