# The browser build: the C libraries come from a prefix built by
# scripts/web/build_libs.sh and are linked by path, so that the toolchain never
# turns on a library of its own. Each is given the target name the native
# build's find modules would give it.

set(WS_WEB_PREFIX "" CACHE PATH "Prefix of the C libraries built for the browser")
set(WS_HOST_TOOLS_DIR "" CACHE PATH "Folder of the native content and sprite tools")
if(NOT WS_WEB_PREFIX OR NOT EXISTS "${WS_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "WS_WEB_PREFIX must name the library prefix printed by scripts/web/build_libs.sh")
endif()
if(NOT WS_HOST_TOOLS_DIR OR NOT EXISTS "${WS_HOST_TOOLS_DIR}/wordsearch-content")
  message(FATAL_ERROR "WS_HOST_TOOLS_DIR must hold the native wordsearch-content and wordsearch-bake-sprites")
endif()

# Threads for the board workers; C++ exceptions caught as natively.
set(WS_WEB_THREAD_FLAGS -pthread -fexceptions)
add_compile_options(${WS_WEB_THREAD_FLAGS}
  # The coroutine library is std::experimental's in this standard library.
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(${WS_WEB_THREAD_FLAGS})

function(ws_web_library target)
  cmake_parse_arguments(ARG "" "" "FILES;INCLUDES;DEPS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(paths "")
  foreach(file IN LISTS ARG_FILES)
    list(APPEND paths "${WS_WEB_PREFIX}/lib/${file}")
  endforeach()
  set(includes "")
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes "-I${WS_WEB_PREFIX}/${dir}")
  endforeach()
  # The prefix's SDL headers must come before the toolchain's own old copy,
  # which it adds as a system folder.
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${paths};${ARG_DEPS}"
    INTERFACE_COMPILE_OPTIONS "${includes}")
endfunction()

ws_web_library(ZLIB::ZLIB FILES libz.a INCLUDES include)
ws_web_library(ws_web_png FILES libpng16.a INCLUDES include DEPS ZLIB::ZLIB)
ws_web_library(ws_web_freetype FILES libfreetype.a INCLUDES include/freetype2 DEPS ZLIB::ZLIB)
ws_web_library(SQLite::SQLite3 FILES libsqlite3.a INCLUDES include)
ws_web_library(PkgConfig::SDL2 FILES libSDL2.a INCLUDES include/SDL2 include)
ws_web_library(PkgConfig::SDL2_TTF FILES libSDL2_ttf.a INCLUDES include/SDL2
  DEPS ws_web_freetype PkgConfig::SDL2)
ws_web_library(PkgConfig::SDL2_IMAGE FILES libSDL2_image.a INCLUDES include/SDL2
  DEPS ws_web_png PkgConfig::SDL2)
ws_web_library(PkgConfig::SDL2_MIXER FILES libSDL2_mixer.a INCLUDES include/SDL2
  DEPS PkgConfig::SDL2)
# Font files are found by path in the page's file system; there is no font configuration.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)

# Header-only JSON from the system, through a folder of its own so that no
# other system header comes with it.
find_path(WS_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_dir "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${json_dir}")
file(CREATE_LINK "${WS_JSON_INCLUDE}/nlohmann" "${json_dir}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${json_dir}")

# GoogleTest from the system's sources, built for the browser.
if(WS_BUILD_TESTS)
  find_path(WS_GTEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory("${WS_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  # The suites run under node with the real file system, so their fixtures
  # and temporary folders work as natively.
  set(WS_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sPROXY_TO_PTHREAD=1
    -sEXIT_RUNTIME=1 -sPTHREAD_POOL_SIZE=8)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${NODE_JS_EXECUTABLE};--no-experimental-fetch"
    CACHE STRING "" FORCE)
endif()
