# The browser build, configured by scripts/web.sh with Emscripten's toolchain.
# The libraries were built by scripts/web-deps.sh into SCREWBOARD_WEB_PREFIX;
# the header-only ones are linked there from the system's include folder.
if(NOT SCREWBOARD_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DSCREWBOARD_WEB_PREFIX (scripts/web.sh sets it)")
endif()
# Ours first: Emscripten's own folders hold an SDL2 that downloads itself.
list(PREPEND CMAKE_FIND_ROOT_PATH "${SCREWBOARD_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${SCREWBOARD_WEB_PREFIX}")
foreach(package SDL2 SDL2_ttf SDL2_mixer box2d)
  find_package(${package} REQUIRED CONFIG PATHS "${SCREWBOARD_WEB_PREFIX}/lib/cmake/${package}" NO_DEFAULT_PATH)
endforeach()

# The names the native build links, for the static libraries built here.
function(screwboard_web_library name)
  foreach(candidate ${ARGN})
    if(TARGET ${candidate})
      add_library(${name} INTERFACE IMPORTED)
      target_link_libraries(${name} INTERFACE ${candidate})
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the browser libraries offer none of: ${ARGN}")
endfunction()
if(NOT TARGET SDL2::SDL2)
  screwboard_web_library(SDL2::SDL2 SDL2::SDL2-static)
endif()
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  screwboard_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf::SDL2_ttf-static)
endif()
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  screwboard_web_library(SDL2_mixer::SDL2_mixer SDL2_mixer::SDL2_mixer-static)
endif()
foreach(headers glm::glm nlohmann_json::nlohmann_json)
  add_library(${headers} INTERFACE IMPORTED)
  target_include_directories(${headers} SYSTEM INTERFACE "${SCREWBOARD_WEB_PREFIX}/include")
endforeach()
# The page runs on one thread: the engine prepares scenes between frames and
# writes files at once (see engine/io/FileWriter.h).
add_library(Threads::Threads INTERFACE IMPORTED)

# Emscripten's C++ library lacks a few C++20 pieces the game uses
# (coroutines by their standard names, bit_cast, floating-point charconv);
# web/include adds them. Exceptions are caught (bad
# content and damaged saves are reported, not fatal).
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/web/include")
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
  "SHELL:-include ${PROJECT_SOURCE_DIR}/web/include/BrowserPrelude.h")
add_link_options(-fexceptions)

# What the game reads: the content folder, and the fonts at their system paths.
set(SCREWBOARD_CONTENT_DIR "/content")
set(SCREWBOARD_WEB_FONTS
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)

# The page ships only the glyphs the game can show (Latin with its
# punctuation and signs, and every character of its sources and content),
# a small part of each font.
set(SCREWBOARD_WEB_GLYPHS "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2122,U+2190-2199,U+21BB,U+2212,U+221E,U+25A0-25FF")
find_program(PYFTSUBSET pyftsubset REQUIRED)

# Makes `target` the page: screwboard.html with its .js, .wasm and .data.
function(screwboard_page target)
  set(preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
              "SHELL:--exclude-file *.md")
  # A changed content file packs the page again.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
  list(FILTER content EXCLUDE REGEX "\\.md$")
  # The texts the game shows are written in its sources (the same lists the
  # libraries are built from) and its content: a new sign in a label keeps its glyph.
  set(texts "")
  foreach(library sb_engine sb_core sb_game ${target})
    get_target_property(sources ${library} SOURCES)
    foreach(source ${sources})
      string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
      list(APPEND texts "${source}")
      if(EXISTS "${header}")
        list(APPEND texts "${header}")
      endif()
    endforeach()
  endforeach()
  foreach(file ${content})
    if(file MATCHES "\\.json$")
      list(APPEND texts "${file}")
    endif()
  endforeach()
  list(TRANSFORM texts PREPEND "--text-file=" OUTPUT_VARIABLE text_options)
  set(fonts "")
  foreach(font ${SCREWBOARD_WEB_FONTS})
    get_filename_component(name "${font}" NAME)
    set(subset "${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}")
    add_custom_command(OUTPUT "${subset}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/fonts"
      COMMAND ${PYFTSUBSET} "${font}" "--unicodes=${SCREWBOARD_WEB_GLYPHS}" ${text_options}
              "--layout-features=*" "--output-file=${subset}"
      DEPENDS "${font}" ${texts} VERBATIM)
    list(APPEND fonts "${subset}")
    # The game opens each font at its system path.
    list(APPEND preload "SHELL:--preload-file ${subset}@${font}")
  endforeach()
  add_custom_target(${target}_fonts DEPENDS ${fonts})
  add_dependencies(${target} ${target}_fonts)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    ${preload}
    "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/storage.js"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/audio.js"
    -lidbfs.js
    # The code is compiled for size (-Os); the whole program is optimised
    # once more for size when linked, a few per cent smaller.
    -Oz
    -sENVIRONMENT=web
    -sMINIFY_HTML=0  # the page is a few lines; its minifier is not in Debian
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    "-sEXPORTED_FUNCTIONS=['_main','_screwboard_state','_screwboard_frame_times','_screwboard_world_to_screen','_screwboard_hidden','_screwboard_shown']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall']"
    # SDL's audio calls these page functions; read from a file, as CMake would escape their "$".
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-functions.json")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${PROJECT_SOURCE_DIR}/web/shell.html" "${PROJECT_SOURCE_DIR}/web/storage.js"
    "${PROJECT_SOURCE_DIR}/web/audio.js" ${fonts} ${content})
endfunction()
