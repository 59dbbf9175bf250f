# Bakes each score and recipe under content/sound to an Ogg file under assets/sound.
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

block()
  set(folder ${CMAKE_SOURCE_DIR}/content/sound)
  set(script ${CMAKE_CURRENT_LIST_DIR}/bake-sound.sh)
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*/*.abc ${folder}/*/*.sox)
  foreach(source ${sources})
    cmake_path(REPLACE_EXTENSION source ogg OUTPUT_VARIABLE name)
    set(inputs ${folder}/${source} ${script})
    if(source MATCHES "\\.abc$")
      list(APPEND inputs ${CMAKE_CURRENT_LIST_DIR}/arrange.awk ${folder}/instruments.txt)
    endif()
    add_custom_command(OUTPUT ${ASSETS}/sound/${name}
      COMMAND bash ${script} ${folder}/${source} ${ASSETS}/sound/${name} ${SOUND_FONT}
      DEPENDS ${inputs}
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND baked ${ASSETS}/sound/${name})
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${baked})
endblock()
