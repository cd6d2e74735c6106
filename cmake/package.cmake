# The package is the assets plus what the build makes or fetches for them. It lies beside the
# executables as it does once installed, so they find it from any working folder.
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/plinkora)

# Staged again when an asset changes, and only then. The listing of what was staged is written
# last, so it marks when. An asset added or removed changes the glob, and so the digest in the
# command, and ninja runs a command again when it changes.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
string(MD5 listed "${assets}")
set(staged ${PACKAGE_DIR}/../staged_assets.txt)
add_custom_command(OUTPUT ${staged}
  COMMAND ${CMAKE_COMMAND} -DASSETS=${PROJECT_SOURCE_DIR}/assets -DPACKAGE=${PACKAGE_DIR}
          -DLISTED=${listed} -P ${PROJECT_SOURCE_DIR}/cmake/stage_assets.cmake
  DEPENDS ${assets} ${PROJECT_SOURCE_DIR}/cmake/stage_assets.cmake
  COMMENT "Staging the assets"
  VERBATIM)
add_custom_target(plinkora_package ALL DEPENDS ${staged})

foreach(face Inter-Medium Inter-Bold Inter-ExtraBold)
  find_file(FONT_${face} ${face}.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
  configure_file(${FONT_${face}} ${PACKAGE_DIR}/fonts/${face}.otf COPYONLY)
endforeach()

set(sounds bg combo compose end first hammer refresh reward shot spin)
list(TRANSFORM sounds REPLACE ".+" "${PACKAGE_DIR}/sounds/Audio/\\0.wav")
add_custom_command(OUTPUT ${sounds}
  COMMAND synth-sounds ${PACKAGE_DIR}/sounds/Audio
  DEPENDS synth-sounds
  COMMENT "Synthesising the sounds"
  VERBATIM)
add_custom_target(plinkora_sounds DEPENDS ${sounds})
add_dependencies(plinkora_package plinkora_sounds)

find_file(FONT_Fallback DroidSansFallbackFull.ttf PATHS /usr/share/fonts/truetype/droid REQUIRED)
configure_file(${FONT_Fallback} ${PACKAGE_DIR}/fonts/Fallback.otf COPYONLY)

file(GLOB_RECURSE tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/tables/*)
add_custom_command(OUTPUT ${PACKAGE_DIR}/texts/data/4096.json
  COMMAND ${CMAKE_COMMAND} -DTABLES=${PROJECT_SOURCE_DIR}/assets/tables
          -DOUTPUT=${PACKAGE_DIR}/texts/data -P ${PROJECT_SOURCE_DIR}/cmake/pack_tables.cmake
  DEPENDS ${tables} ${PROJECT_SOURCE_DIR}/cmake/pack_tables.cmake
  COMMENT "Packing the tables"
  VERBATIM)
add_custom_target(plinkora_tables DEPENDS ${PACKAGE_DIR}/texts/data/4096.json)
add_dependencies(plinkora_package plinkora_tables)
