# Warnings for our own targets (not for third-party headers, which come in as SYSTEM).
add_library(td_warnings INTERFACE)
target_compile_options(td_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(TD_WERROR)
  target_compile_options(td_warnings INTERFACE -Werror)
endif()
