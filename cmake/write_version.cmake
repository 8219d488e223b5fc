# Writes the header naming the game's version and the commit it is built from. Run at every build
# (not only at configure time), so that a new commit is never built under an old name; the file is
# rewritten only when its text changes, so an unchanged commit rebuilds nothing.
# Inputs: VERSION, SOURCE_DIR, OUT.
set(commit "unknown")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND head)
    set(commit ${head})
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changes ERROR_QUIET)
    if(changes)
      string(APPEND commit "-modified")
    endif()
  endif()
endif()
set(text "#pragma once
// Generated at build time from the project's version and the source's commit.
namespace td {
inline constexpr const char* kGameVersion = \"${VERSION}\";
inline constexpr const char* kGameCommit = \"${commit}\";
}  // namespace td
")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
