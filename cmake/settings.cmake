# What holds for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(DYX_CCACHE ccache)
if(DYX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${DYX_CCACHE}")
endif()

# A row of a table names only the members that it needs.
add_compile_options(-Wall -Wextra -Wshadow -Wformat=2 -Werror -Wno-missing-field-initializers)

# The same seed must play the same game everywhere: no fused multiply-add, no x87 excess precision.
add_compile_options(-ffp-contract=off)
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "86|AMD64")
    add_compile_options(-msse2 -mfpmath=sse)
endif()

if(DYX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MINGW)
    # A player has none of the compiler's run-time libraries.
    add_link_options(-static)
endif()
