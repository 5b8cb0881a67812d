# circle_warnings(target): the project's warning set, applied to our own targets only
# (headers of Qt, GoogleTest and the like come in as system headers and stay quiet).
# CIRCLE_WARNINGS_AS_ERRORS makes them errors.
function(circle_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    # A local that hides another local; Clang's nearest check also covers hidden globals.
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow>
    # Clang 19 blames every caller of std::stable_sort for libstdc++ 12's own call of the
    # deprecated std::get_temporary_buffer inside it. The GCC build still reports our
    # own uses of deprecated declarations.
    $<$<AND:$<CXX_COMPILER_ID:Clang>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,19>>:-Wno-deprecated-declarations>
    $<$<BOOL:${CIRCLE_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
