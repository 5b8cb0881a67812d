circle_test(runtime_symbols_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/symbols/Shape_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/symbols/SvgSymbolReader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/symbols/SymbolLibrary_test.cpp
  LIBS circle_runtime)
target_compile_definitions(runtime_symbols_tests PRIVATE
  CIRCLE_SYMBOL_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/symbols/fixtures")

circle_test(runtime_text_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/text/FontFace_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text/HtmlText_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text/TextCase_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text/TextField_test.cpp
  LIBS circle_runtime)

circle_test(runtime_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/input/NativeTextField_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input/TextEntryRestrict_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app/StageWindow_test.cpp
  LIBS circle_runtime circle_test_harness Qt6::Gui)
# The tests drive internal headers: the text entry host and the window's key table.
target_include_directories(runtime_input_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/runtime)
