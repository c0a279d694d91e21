# Shared target settings for every library, program, test and benchmark.

function(ws_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-align -Wimplicit-fallthrough
    # GCC 12 reports overlapping copies inside std::string at -O3 that cannot happen.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
    $<$<BOOL:${WS_WERROR}>:-Werror>)
endfunction()

# ws_library(NAME SOURCES... [LIBS libs...]): a static library whose headers are
# included from the repository root, as "board/board.h".
function(ws_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  ws_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# ws_program(NAME SOURCES... [LIBS libs...]): a program in <build>/bin.
function(ws_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  ws_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  endif()
endfunction()

# ws_test(NAME SOURCES... [LIBS libs...] LABELS labels...): a GoogleTest program
# whose tests are registered one by one with ctest under the given labels
# (unit, e2e, gui; worker marks the tests that also run under ThreadSanitizer).
function(ws_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    message(FATAL_ERROR "ws_test(${name}) needs LABELS")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # In the browser build the suites run under node and carry the web label.
  if(EMSCRIPTEN)
    list(APPEND ARG_LABELS web)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(EMSCRIPTEN)
    target_link_options(${name} PRIVATE ${WS_WEB_TEST_LINK_OPTIONS})
  endif()
  ws_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The ThreadSanitizer build makes only these (its ctest runs only them).
  if("worker" IN_LIST ARG_LABELS AND TARGET ws_worker_tests)
    add_dependencies(ws_worker_tests ${name})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  # The labels are set by a script of our own that ctest runs after the discovered tests are
  # added: passed through gtest_discover_tests, a list of labels is split into separate words
  # and only the first one survives.
  set(extra_properties "")
  if("gui" IN_LIST ARG_LABELS)
    # Window tests run the X, GL and audio client stacks, whose drivers are
    # loaded and unloaded at run time and leave allocations the leak checker
    # cannot attribute. Memory errors are still caught there; leaks are checked
    # by every other test.
    set(extra_properties " ENVIRONMENT \"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1\"")
  endif()
  set(label_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
  file(WRITE "${label_script}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\"${extra_properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_script}")
endfunction()

# ws_bench(NAME SOURCES... [LIBS libs...]): a Google Benchmark program.
function(ws_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  ws_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
