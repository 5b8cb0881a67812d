# Tests of the runtime's platform services: net, store, files, crypto, xml, image,
# services and the stand-ins for device features.
set(services_tests_dir ${CMAKE_CURRENT_LIST_DIR})

circle_test(runtime_net_test
  SOURCES ${services_tests_dir}/net/PercentEncoding_test.cpp ${services_tests_dir}/net/UrlLoader_test.cpp
  LIBS circle_runtime Qt6::Network Qt6::Gui)
# The store test links SQLite itself to reach its file-layer hooks (see the crash test).
find_package(SQLite3 REQUIRED)
circle_test(runtime_store_test
  SOURCES ${services_tests_dir}/store/KeyValueStore_test.cpp
  LIBS circle_runtime Qt6::Gui SQLite::SQLite3)
circle_test(runtime_files_test
  SOURCES ${services_tests_dir}/files/PrivateStorage_test.cpp
  LIBS circle_runtime Qt6::Gui)
circle_test(runtime_crypto_test
  SOURCES ${services_tests_dir}/crypto/Digest_test.cpp
  LIBS circle_runtime)
circle_test(runtime_xml_test
  SOURCES ${services_tests_dir}/xml/XmlParser_test.cpp ${services_tests_dir}/xml/XmlElement_test.cpp
  LIBS circle_runtime)
circle_test(runtime_image_test
  SOURCES ${services_tests_dir}/image/ImageCodec_test.cpp
  LIBS circle_runtime Qt6::Gui)
circle_test(runtime_services_test
  SOURCES ${services_tests_dir}/services/AppServices_test.cpp ${services_tests_dir}/services/CallLater_test.cpp
  LIBS circle_runtime Qt6::Gui)
target_compile_definitions(runtime_services_test PRIVATE CIRCLE_TEST_ASSETS_DIR="${CIRCLE_ASSETS_DIR}")
circle_test(runtime_standins_test
  SOURCES ${services_tests_dir}/standins/Camera_test.cpp ${services_tests_dir}/standins/PhotoLibrary_test.cpp
          ${services_tests_dir}/standins/PushService_test.cpp
  LIBS circle_runtime Qt6::Gui)
