# Toolchain file: builds the pure targets and falbrin-cli for 64-bit Windows with Debian's
# MinGW-w64 (g++-mingw-w64-x86-64) and runs the built programs under Wine (wine64): ctest runs
# the tests through it, and so does any build step that runs a built program.
# scripts/check-windows.sh uses it; the libraries built for Windows (GoogleTest, giflib) are
# looked for below $FALBRIN_WINDOWS_PREFIX besides the MinGW system folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(falbrin_mingw x86_64-w64-mingw32)
# The posix thread model: GCC 12's std::thread and std::mutex need it.
set(CMAKE_C_COMPILER ${falbrin_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${falbrin_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${falbrin_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${falbrin_mingw})
if(DEFINED ENV{FALBRIN_WINDOWS_PREFIX})
    list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{FALBRIN_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the C++ runtime and the thread library inside, so Wine needs no MinGW DLLs
# beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 package puts its loader outside the PATH.
find_program(FALBRIN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(FALBRIN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${FALBRIN_WINE}")
endif()
