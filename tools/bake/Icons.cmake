add_program(vellumark-bake-icons bake/BakeIcons.cpp)
add_custom_target(icons ALL
  COMMAND vellumark-bake-icons ${CMAKE_BINARY_DIR}/icons/icons.json ${ASSETS}/icons.txt
          ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/src
  COMMENT "Extracting the icons in use")
