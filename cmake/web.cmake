# The game for the browser (scripts/build-web): compiled by emscripten against
# static libraries built into VARNLEY_WEB_PREFIX, written to VARNLEY_WEB_OUT
# as index.html, varnley2.js, varnley2.wasm and varnley2.data.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "VARNLEY_WEB needs the emscripten toolchain (run scripts/build-web)")
endif()
set(VARNLEY_WEB_PREFIX "" CACHE PATH "Where scripts/build-web installed the web libraries")
set(VARNLEY_WEB_OUT "${CMAKE_BINARY_DIR}/out" CACHE PATH "Where the page and its files go")
if(NOT EXISTS "${VARNLEY_WEB_PREFIX}/lib/pkgconfig/cairo.pc")
  message(FATAL_ERROR "no web libraries in '${VARNLEY_WEB_PREFIX}' (run scripts/build-web)")
endif()

# Only the libraries of the prefix, never the system's.
set(ENV{PKG_CONFIG_LIBDIR} "${VARNLEY_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${VARNLEY_WEB_PREFIX}")
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
pkg_check_modules(SDL2MIXER REQUIRED IMPORTED_TARGET SDL2_mixer sdl2)
add_library(varnley_web_json INTERFACE)
target_include_directories(varnley_web_json SYSTEM INTERFACE "${VARNLEY_WEB_PREFIX}/include")
set(VARNLEY_LIBRARIES PkgConfig::CAIRO PkgConfig::SDL2MIXER varnley_web_json)
set(SDL2_INCLUDE_DIRS ${SDL2MIXER_INCLUDE_DIRS})

# The page's file system holds the game's texts and the font faces it draws
# with, at the paths the game looks for them.
set(VARNLEY_CONTENT_PATH /content)
set(VARNLEY_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(VARNLEY_FONT_FACES DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansCondensed.ttf
    DejaVuSansCondensed-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf DejaVuSerif.ttf
    DejaVuSerif-Bold.ttf)

# The story reader throws and catches its parse errors.
add_compile_options(-fexceptions)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/std_compat.hpp")
add_link_options(-fexceptions)

function(varnley_web_game target)
  set(out "${VARNLEY_WEB_OUT}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${out}" SUFFIX ".js")
  # SHELL: keeps each option with its value; CMake would merge repeated ones.
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
      "SHELL:--exclude-file *.md")
  foreach(face ${VARNLEY_FONT_FACES})
    list(APPEND preload "SHELL:--preload-file ${VARNLEY_FONT_DIR}/${face}@${VARNLEY_FONT_DIR}/${face}")
  endforeach()
  # SDL's page code needs these library functions; a literal $ does not
  # survive the generators and the shell, so they come from a response file.
  set(rsp "${CMAKE_BINARY_DIR}/web_link_settings.rsp")
  file(WRITE "${rsp}"
       "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  set(page "${CMAKE_SOURCE_DIR}/src/platform/web/page.js")
  target_link_options(${target} PRIVATE
    "@${rsp}"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    # Named here so that the linker keeps them: nothing in the game calls them.
    "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_varnley_page_shown,_varnley_frame,_varnley_clip,_varnley_aim_plan,_varnley_step_times,_varnley_reset_step_times]"
    "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString,stringToUTF8,lengthBytesUTF8]"
    "SHELL:--pre-js ${page}"
    ${preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${page}")
  configure_file("${CMAKE_SOURCE_DIR}/src/platform/web/index.html" "${out}/index.html" COPYONLY)
endfunction()
