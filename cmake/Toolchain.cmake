set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# Tables name only the fields that differ from their defaults, hence the one warning left off.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Werror -Wno-missing-field-initializers)

# Float products decide damage and prices; a fused multiply-add would round them differently.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlapping copies inside std::string's own concatenation where there are none.
    add_compile_options(-Wno-restrict)
else()
    add_compile_options(-Wno-unknown-warning-option)
endif()

set(ZUVAZOVED_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
option(ZUVAZOVED_FUZZ "Build the fuzz targets, with clang and the fuzzer among the sanitizers" OFF)
if(ZUVAZOVED_SANITIZERS)
    add_compile_options(-fsanitize=${ZUVAZOVED_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZUVAZOVED_SANITIZERS})
    # Instrumented code makes g++ guess wrongly about the standard library's own variants and functions.
    add_compile_options(-Wno-maybe-uninitialized)
endif()
