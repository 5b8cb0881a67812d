# CIRCLE_SANITIZE: the sanitizers to build with, as -fsanitize= takes them (for
# example "address,undefined"). They apply to every target, so that libraries and
# executables agree; any finding ends the process with an error. Run the tests with
# scripts/sanitize.sh, which also lets fontconfig's and glibc's own leaks through
# (lsan.supp).
if(CIRCLE_SANITIZE)
  # LeakSanitizer's runtime before LLVM 17 (and GCC's before 14, taken from it) guesses
  # where the thread-local block of a library loaded at run time begins and ends:
  # glibc mallocs that block, and when the pointer happens to lie 16 bytes past a
  # page boundary the runtime takes the 16 bytes before it (the allocator's own chunk
  # header) for the block's start and size. The leak check at exit then scans that
  # made-up range and its tracer dies of SIGSEGV. The tests meet it through the JPEG
  # plugin's libjpeg, whose 8-byte thread-local block lands there in most runs. Later
  # runtimes ask the allocator for the block instead.
  if(CIRCLE_SANITIZE MATCHES "address|leak"
     AND ((CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 17)
          OR (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)))
    message(FATAL_ERROR "CIRCLE_SANITIZE=${CIRCLE_SANITIZE} needs Clang 17 or later (scripts/sanitize.sh "
                        "takes clang++-19): the leak check of ${CMAKE_CXX_COMPILER_ID} "
                        "${CMAKE_CXX_COMPILER_VERSION} crashes on libraries loaded at run time")
  endif()
  add_compile_options(-fsanitize=${CIRCLE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CIRCLE_SANITIZE})
endif()
