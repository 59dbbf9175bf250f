# The text engine's phrase model: the JSON that tools/setup/setup.sh fetches, baked into a table of scores.
add_program(vellumark-bake-phrases ${CMAKE_CURRENT_LIST_DIR}/BakePhrases.cpp)
set(PHRASE_SCORES ${CMAKE_BINARY_DIR}/generated/PhraseScores.cpp)
add_custom_command(OUTPUT ${PHRASE_SCORES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND vellumark-bake-phrases ${CMAKE_BINARY_DIR}/phrases/ja.json ${PHRASE_SCORES}
  DEPENDS vellumark-bake-phrases ${CMAKE_BINARY_DIR}/phrases/ja.json
  COMMENT "Baking the phrase model")
target_sources(engine PRIVATE ${PHRASE_SCORES})
