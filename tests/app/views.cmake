circle_test(app_views_tests
  SOURCES
    views/Screen_test.cpp
    views/AlertBox_test.cpp
    views/Preloader_test.cpp
    views/NoNetwork_test.cpp
    views/ListScroller_test.cpp
    views/TapRules_test.cpp
    views/InputText_test.cpp
    views/CommentsViewer_test.cpp
    views/Calendar_test.cpp
    views/UserListRules_test.cpp
    views/UserSelectorModel_test.cpp
    views/UserSelectorList_test.cpp
    views/FonctionSelectorList_test.cpp
    views/SelectedViewer_test.cpp
    core/CannedHttpServer.cpp
  LIBS circle_app circle_test_harness)
target_compile_definitions(app_views_tests PRIVATE CIRCLE_LABELS_FILE="${CMAKE_SOURCE_DIR}/server/data/labels.xml")
