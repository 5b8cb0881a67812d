# CIRCLE_SANITIZE: the sanitizers to build with, as -fsanitize= takes them (for
# example "address,undefined"). They apply to every target, so that libraries and
# executables agree; any finding ends the process with an error. Run the tests with
# scripts/sanitize.sh, which also lets fontconfig's own leak through (lsan.supp).
if(CIRCLE_SANITIZE)
  add_compile_options(-fsanitize=${CIRCLE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${CIRCLE_SANITIZE})
endif()
