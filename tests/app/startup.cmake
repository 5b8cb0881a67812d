circle_test(app_startup_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/CannedHttpServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup/StartUp_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup/SignIn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup/ScreenRules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup/UserInfosReply_test.cpp
  LIBS circle_app circle_test_harness)
