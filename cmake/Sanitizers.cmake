# CIRCLE_SANITIZE: the sanitizers to build with, as -fsanitize= takes them (for
# example "address,undefined"). They apply to every target, so that libraries and
# executables agree; any finding ends the process with an error.
#
# CIRCLE_TEST_ENVIRONMENT: what every test runs with, sanitizer settings included.
set(CIRCLE_TEST_ENVIRONMENT "CIRCLE_ASSETS_DIR=${CIRCLE_ASSETS_DIR}")

if(CIRCLE_SANITIZE)
  add_compile_options(-fsanitize=${CIRCLE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CIRCLE_SANITIZE})
  # Fontconfig keeps its caches to the end of the process: its leak alone is suppressed.
  list(APPEND CIRCLE_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
