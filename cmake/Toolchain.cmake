option(KORBALT_SANITIZE "Build with the address and undefined-behaviour sanitizers, and build the tests" OFF)
option(KORBALT_FUZZ "Build the fuzz targets for libFuzzer; needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(-Wall -Wextra -Woverloaded-virtual -Werror)

# g++ 12 sees overlapping copies in plain string concatenation.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict)
endif()

if(KORBALT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(KORBALT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths are cached relative to the checkout, so that every clone shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Optimised programs take their relative relocations packed, which leaves the loader a few kilobytes to read at start
# instead of more than half a megabyte. The C library runs such a program only when the linker has marked it as needing
# that, which some linkers leave out (mold 1.10 does), so each linker in turn links a small program that way and runs
# it, and the first whose program starts is used. The other builds link with mold, the quickest.
find_program(MOLD mold)
set(linkers)
if(MOLD)
    list(APPEND linkers mold)
endif()
if(NOT KORBALT_SANITIZE)
    include(CheckCXXSourceRuns)
    foreach(linker IN LISTS linkers ITEMS bfd)
        set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${linker} -Wl,-z,pack-relative-relocs)
        set(CMAKE_REQUIRED_QUIET ON)
        check_cxx_source_runs([[
            const char* names[] = {"one", "two"};
            int main(int count, char**) { return names[count % 2][0] == 't' ? 0 : 1; }
        ]] KORBALT_PACKED_RELOCATIONS_WITH_${linker})
        if(KORBALT_PACKED_RELOCATIONS_WITH_${linker})
            set(linkers ${linker})
            add_link_options(-Wl,-z,pack-relative-relocs)
            break()
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    unset(CMAKE_REQUIRED_QUIET)
endif()
if(linkers)
    list(GET linkers 0 linker)
    add_link_options(-fuse-ld=${linker})
endif()
