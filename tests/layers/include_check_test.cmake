# cmake -DSOURCE_DIR=DIR -DSCRATCH=DIR -P include_check_test.cmake
# Copies the layers' sources into SCRATCH, checks that the copy passes the include check, then plants
# one include at a time and checks that the check refuses it with the expected message (or, for an
# include that runs downward, still passes).
cmake_minimum_required(VERSION 3.25)
set(check ${SOURCE_DIR}/cmake/CheckIncludes.cmake)
include(${SOURCE_DIR}/cmake/layers.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/cmake)
file(COPY ${check} ${SOURCE_DIR}/cmake/layers.cmake DESTINATION ${SCRATCH}/cmake)
foreach(layer ${PLUMORA_LAYERS})
  if(IS_DIRECTORY ${SOURCE_DIR}/${layer})
    file(COPY ${SOURCE_DIR}/${layer} DESTINATION ${SCRATCH} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
  endif()
endforeach()

set(failures 0)
# Runs the check on the copy; expected is empty for a pass, else text its message must hold.
function(expect what expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SCRATCH} -P ${SCRATCH}/cmake/CheckIncludes.cmake
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${what}: the check failed: ${output}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${what}: the check passed")
  else()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${what}: the message lacks '${expected}': ${output}")
    endif()
  endif()
endfunction()

expect("the sources as they are" "")

# file | include planted at its end | what the check says (empty: it passes)
set(plants
  "core/settings_editor.h|ui/property_editor.h|core/settings_editor.h includes ui/property_editor.h, but core/ stands only on: contract, output, preview, resources, tracks"
  "output/markup.cpp|tracks/track_importer.h|output/markup.cpp includes tracks/track_importer.h"
  "ui/preview_pane.h|core/quorvex_extension.h|ui/preview_pane.h includes core/quorvex_extension.h"
  "platform/wide_string.h|settings/player_settings.h|platform/wide_string.h includes settings/player_settings.h"
  "preview/preview_renderer.h|output/markup.h|preview/preview_renderer.h includes output/markup.h"
  "contract/editor_part.h|ui/property_editor.h|contract/editor_part.h includes ui/property_editor.h"
  "output/playlist_path.cpp|output/media_url.h|include each other in a circle: output/media_url, output/playlist_path, output/published_names"
  "icons/font_system_posix.cpp|icons/glyph_outline.h|include each other in a circle: icons/font_system, icons/glyph_outline"
  "core/design_preview.cpp|icons/icon_glyphs.h|"
  "core/properties.cpp|tracks/track_reader.h|"
  "editor/editor_part.cpp|settings/presets.h|")
foreach(plant ${plants})
  string(REPLACE "|" ";" fields "${plant}")
  list(GET fields 0 file)
  list(GET fields 1 header)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 2)
    list(GET fields 2 expected)
  endif()
  file(READ ${SCRATCH}/${file} original)
  file(APPEND ${SCRATCH}/${file} "#include \"${header}\"\n")
  expect("${file} including ${header}" "${expected}")
  file(WRITE ${SCRATCH}/${file} "${original}")
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
