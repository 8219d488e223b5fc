# Sanitizer builds: TD_SANITIZE for soaks of the whole game, TD_FUZZ for the fuzzers (which also
# need every library instrumented for coverage). Any report stops the program, so that a soak or a
# fuzzer cannot go on past a fault.
if(TD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TD_FUZZ needs clang (CXX=clang++ CC=clang)")
  endif()
  set(TD_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(TD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
