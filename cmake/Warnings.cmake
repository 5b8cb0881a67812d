# circle_warnings(target): the project's warning set, applied to our own targets only
# (headers of Qt, GoogleTest and the like come in as system headers and stay quiet).
# CIRCLE_WARNINGS_AS_ERRORS makes them errors.
function(circle_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    # A local that hides another local; Clang's nearest check also covers hidden globals.
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow>
    $<$<BOOL:${CIRCLE_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
