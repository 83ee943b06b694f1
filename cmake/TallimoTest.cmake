# tallimo_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABEL fast|window|x11])
# One Qt Test executable per area. Each run gets its own XDG folders so that no test
# touches the user's real settings; the test itself may point them elsewhere again.
function(tallimo_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL fast)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tallimo_test_support Qt6::Test)
  target_compile_definitions(${T_NAME} PRIVATE TALLIMO_BIN_DIR="${TALLIMO_BIN_DIR}"
                             TALLIMO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
  set(env "XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_RUNTIME_DIR=${home}/run;XDG_CACHE_HOME=${home}/cache;HOME=${home}")
  if(NOT T_LABEL STREQUAL "x11")
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  # A leak fails the test; the suppression file names only leaks of libraries outside the project.
  list(APPEND env "ASAN_OPTIONS=detect_leaks=1"
       "LSAN_OPTIONS=suppressions='${CMAKE_SOURCE_DIR}/tests/support/leaks.supp':print_suppressions=0"
       "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "${env}" TIMEOUT 300)
  file(MAKE_DIRECTORY ${home}/config ${home}/data ${home}/run)
endfunction()
