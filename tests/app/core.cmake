circle_test(app_core_tests
  SOURCES
    core/CannedHttpServer.cpp
    core/Edition_test.cpp
    core/HostileReply_test.cpp
    core/Label_test.cpp
    core/LocalDataManager_test.cpp
    core/Model_test.cpp
    core/NetworkDataManager_test.cpp
    core/ServerRoundTrip_test.cpp
    core/User_test.cpp
  LIBS circle_app circle_test_harness)

# The model registry's defaults exist once per process: the first start runs alone.
circle_test(app_core_first_start_tests
  SOURCES core/FirstStart_test.cpp
  LIBS circle_app circle_test_harness)
