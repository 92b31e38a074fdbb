set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Catalogues name only the fields that differ from their defaults, so missing initializers are meant. The presets and
# CI make every warning an error; a build configured by hand, perhaps by another compiler or at other flags, shows them
# and goes on.
add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${TRACTLORDS_WARNINGS_AS_ERRORS}>:-Werror>
                    -Wno-missing-field-initializers)

# A fused multiply-add rounds differently, and every peer must compute the same match.
add_compile_options(-ffp-contract=off)

# g++ 12 sees overlapping copies in plain string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# g++ 12's modref pass can miss that a function reads a struct which it passes on by value, and then drops
# the stores that fill it. It left the theme's skins uninitialised.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-ipa-modref>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
