# Adds every subfolder of DIR that has a CMakeLists.txt, in name order.
function(td_add_module_dirs dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# td_module(NAME SOURCES... [DEPS targets...]): a static library of one module, rooted at the repo so
# that includes read "engine/core/scene.h".
function(td_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE td_warnings)
endfunction()

# td_test(NAME SOURCES... DEPS targets... [XVFB]): one GoogleTest executable, registered with CTest.
# XVFB marks tests that need a display; scripts/test runs the whole suite under xvfb-run.
function(td_test name)
  cmake_parse_arguments(T "XVFB" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock td_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TD_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
