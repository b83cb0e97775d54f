include(GoogleTest)
find_package(GTest REQUIRED)

# almanora_add_test(name SOURCES ... LIBS ... [ENVIRONMENT ...]): one GoogleTest program registered
# with CTest. Every test gets a timeout so that a modal loop that never ends fails the run.
function(almanora_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  almanora_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()
