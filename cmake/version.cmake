# td_version: include it for "game/app/version.h", the version and commit the binary is built from.
set(TD_VERSION_HEADER ${PROJECT_BINARY_DIR}/generated/game/app/version.h)
add_custom_target(td_version_header
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DOUT=${TD_VERSION_HEADER} -P ${PROJECT_SOURCE_DIR}/cmake/write_version.cmake
  BYPRODUCTS ${TD_VERSION_HEADER}
  COMMENT "Naming the build's commit" VERBATIM)
add_library(td_version INTERFACE)
target_include_directories(td_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
add_dependencies(td_version td_version_header)
