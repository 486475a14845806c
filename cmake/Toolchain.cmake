set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-pthread -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -fno-math-errno)
add_link_options(-Wl,--as-needed)

option(FC_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(FC_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)

    # The sanitizers' own checks make g++ see uninitialised values where there are none.
    add_compile_options(-Wno-maybe-uninitialized)

    add_library(fc_sanitizer_defaults OBJECT cmake/SanitizerDefaults.cpp)
endif()

# Every program calls this: in the sanitized build it starts with the options in cmake/SanitizerDefaults.cpp.
function(fc_sanitizer_defaults target)
    if(TARGET fc_sanitizer_defaults)
        target_link_libraries(${target} PRIVATE fc_sanitizer_defaults)
    endif()
endfunction()

find_program(FC_MOLD mold)
if(FC_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With paths made relative, every clone on a machine shares one cache. Not in depend mode: the compiler's
# list of headers leaves out those inside the precompiled header, so a change to one of them would bring
# back an object built against the old one.
find_program(FC_CCACHE ccache)
if(FC_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${FC_CCACHE})
endif()
