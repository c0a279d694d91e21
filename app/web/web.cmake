# The page: the game compiled for the browser, its files packed for the
# page's file system, the hand-written page that starts it, its service
# worker, manifest and icons. The build's outputs land in <build>/page; what
# the page serves (under versioned names) in <build>/site.
set(WS_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(WS_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(WS_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
if(NOT EXISTS ${WS_FILE_PACKAGER})
  set(WS_FILE_PACKAGER /usr/share/emscripten/tools/file_packager.py)
endif()
# The system's Python, which has the font tools of the system's packages.
find_program(WS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT WS_PYTHON)
  find_program(WS_PYTHON python3 REQUIRED)
endif()

set(WS_FONT_MAIN /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE INTERNAL "")
set(WS_FONT_MAIN_SUBSET ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf CACHE INTERNAL "")
# Cached, so that the font's test sees them.
set(WS_FONT_FALLBACK /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf CACHE INTERNAL "")
set(WS_FONT_SUBSET ${CMAKE_BINARY_DIR}/fonts/DroidSansFallbackFull.ttf CACHE INTERNAL "")
set(WS_FONT_CHARS ${CMAKE_BINARY_DIR}/fonts/characters.txt CACHE INTERNAL "")

# Both fonts keep only the characters the game can show: those of its
# content and of the program's own texts.
set(text_globs "")
foreach(layer platform board data ads analytics audio screens play app)
  list(APPEND text_globs ${PROJECT_SOURCE_DIR}/${layer}/*.cpp ${PROJECT_SOURCE_DIR}/${layer}/*.h)
endforeach()
file(GLOB_RECURSE WS_TEXT_SOURCES CONFIGURE_DEPENDS ${text_globs})
add_custom_command(
  OUTPUT ${WS_FONT_SUBSET} ${WS_FONT_CHARS} ${WS_FONT_MAIN_SUBSET}
  COMMAND ${WS_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web/font_subset.py
    ${WS_FONT_FALLBACK} ${WS_FONT_SUBSET} ${WS_FONT_CHARS}
    ${CMAKE_BINARY_DIR}/content ${WS_TEXT_SOURCES}
  COMMAND ${WS_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/web/font_subset.py
    ${WS_FONT_MAIN} ${WS_FONT_MAIN_SUBSET} ${CMAKE_BINARY_DIR}/fonts/characters-main.txt
    ${CMAKE_BINARY_DIR}/content ${WS_TEXT_SOURCES}
  DEPENDS ws_content ${PROJECT_SOURCE_DIR}/scripts/web/font_subset.py ${WS_TEXT_SOURCES}
  COMMENT "Keeping the fonts' characters that the game shows"
  VERBATIM)
add_custom_target(ws_web_fonts DEPENDS ${WS_FONT_SUBSET})

# Sprites baked by the native tool, one package per raster scale: the page
# loads the one its screen needs.
set(WS_SPRITES_DIR ${CMAKE_BINARY_DIR}/sprites)
set(WS_BAKE_TOOL ${WS_HOST_TOOLS_DIR}/wordsearch-bake-sprites)
set(sprite_outputs ${WS_SPRITES_DIR}/index.json)
set(package_commands "")
foreach(scale 10 15 20 25 30)
  list(APPEND sprite_outputs ${WS_PAGE_DIR}/sprites-x${scale}.data ${WS_PAGE_DIR}/sprites-x${scale}.js)
  list(APPEND package_commands
    COMMAND ${WS_PYTHON} ${WS_FILE_PACKAGER} ${WS_PAGE_DIR}/sprites-x${scale}.data
      --preload ${WS_SPRITES_DIR}/x${scale}@/sprites/x${scale}
      --js-output=${WS_PAGE_DIR}/sprites-x${scale}.js --no-node)
endforeach()
add_custom_command(
  OUTPUT ${sprite_outputs}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WS_SPRITES_DIR}
  COMMAND ${WS_BAKE_TOOL} ${WS_SPRITES_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WS_PAGE_DIR}
  ${package_commands}
  DEPENDS ${WS_BAKE_TOOL}
  COMMENT "Baking the sprites at every raster scale"
  VERBATIM)
add_custom_target(ws_web_sprites DEPENDS ${sprite_outputs})

ws_program(wordsearch SOURCES web_main.cpp LIBS ws_game_setup ws_desktop ws_automation)
# The page's JavaScript snippets name their arguments $0, $1.
set_source_files_properties(web_main.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
add_dependencies(wordsearch ws_web_fonts ws_web_sprites ws_content)
set_target_properties(wordsearch PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${WS_PAGE_DIR}
  SUFFIX ".js"
  LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/page_functions.txt;${WS_FONT_SUBSET};${WS_SPRITES_DIR}/index.json;${CMAKE_BINARY_DIR}/content/GameData/NormalData.json")
target_link_options(wordsearch PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -Wno-pthreads-mem-growth
  -sINITIAL_MEMORY=67108864
  -sPTHREAD_POOL_SIZE=4
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_ws_start,_ws_hide,_ws_show,_ws_wake,_ws_back,_ws_sprites_loaded,_ws_scene_dump,_ws_unsaved
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,FS
  # The page functions SDL's browser audio calls (a file, as their names
  # start with a dollar sign).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/page_functions.txt
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/content@/content"
  # The Spanish assets are built beside the English ones, but the game loads no other
  # language yet: the page does not download them.
  "SHELL:--exclude-file ${CMAKE_BINARY_DIR}/content/es"
  "SHELL:--preload-file ${WS_FONT_MAIN_SUBSET}@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file ${WS_FONT_SUBSET}@/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
  "SHELL:--preload-file ${WS_SPRITES_DIR}/index.json@/sprites/index.json")

# The icons, drawn by the native sprite tool like the sprites.
set(WS_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${WS_ICONS_DIR}/icon-512.png
  COMMAND ${WS_BAKE_TOOL} --icons ${WS_ICONS_DIR}
  DEPENDS ${WS_BAKE_TOOL}
  COMMENT "Drawing the page's icons"
  VERBATIM)

find_program(WS_NODE node REQUIRED)
set(site_script ${PROJECT_SOURCE_DIR}/scripts/web/make_site.mjs)
add_custom_command(
  OUTPUT ${WS_SITE_DIR}/index.html ${WS_SITE_DIR}/sw.js
  COMMAND ${WS_NODE} ${site_script} ${WS_PAGE_DIR} ${WS_ICONS_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/web ${WS_SITE_DIR}
  DEPENDS wordsearch ${sprite_outputs} ${WS_ICONS_DIR}/icon-512.png ${site_script}
    ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js
  COMMENT "Versioning and compressing the page's files into site/"
  VERBATIM)
add_custom_target(ws_web_site ALL DEPENDS ${WS_SITE_DIR}/index.html)
