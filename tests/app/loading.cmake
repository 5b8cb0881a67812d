circle_test(app_loading_tests
  SOURCES
    core/CannedHttpServer.cpp
    loading/DateTester_test.cpp
    loading/DynamicLoader_test.cpp
    loading/ImageLoader_test.cpp
    loading/ServerUpdate_test.cpp
    loading/UserAvatar_test.cpp
  LIBS circle_app circle_test_harness)

# The user object is made once per process: asking for the avatar before it exists runs alone.
circle_test(app_loading_first_avatar_tests
  SOURCES loading/AvatarBeforeAnyUser_test.cpp
  LIBS circle_app circle_test_harness)
