circle_test(runtime_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/Callback_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/Record_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/events/EventDispatcher_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/anim/Juggler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/anim/Easing_test.cpp
  LIBS circle_runtime)

circle_test(runtime_display_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/display/DisplayList_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/BitmapData_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/Painter_test.cpp
  LIBS circle_runtime)

# The compositor's internals are under test; the fixture runs the frames.
circle_test(runtime_render_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/render/FrameComposer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/FrameMeter_test.cpp
  LIBS circle_runtime circle_test_harness Qt6::Gui)
target_include_directories(runtime_render_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/runtime)

# The runtime's life: what it owns, and what it takes from the app.
circle_test(runtime_app_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app/Runtime_test.cpp
  LIBS circle_runtime circle_test_harness)
target_compile_definitions(runtime_app_tests PRIVATE
  CIRCLE_SYMBOL_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/symbols/fixtures")
