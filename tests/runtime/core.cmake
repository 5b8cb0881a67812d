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
