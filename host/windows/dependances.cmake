# The host's libraries for the Windows build, from sources on this machine only:
# nlohmann-json's Debian headers, GoogleTest's Debian sources and the Brotli
# decoder's C sources from the npm package that host/windows/package-lock.json pins.
enable_language(C)

# Only the json headers: /usr/include as a whole holds the build machine's C library.
set(KORVAL_JSON_INCLUDE "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${KORVAL_JSON_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${KORVAL_JSON_INCLUDE}/nlohmann" SYMBOLIC)
add_library(korval_json INTERFACE)
target_include_directories(korval_json SYSTEM INTERFACE "${KORVAL_JSON_INCLUDE}")
add_library(nlohmann_json::nlohmann_json ALIAS korval_json)

set(KORVAL_BROTLI_C "${CMAKE_SOURCE_DIR}/host/windows/node_modules/iltorb/brotli/c")
if(NOT EXISTS "${KORVAL_BROTLI_C}/dec/decode.c")
  message(FATAL_ERROR "Sources Brotli introuvables (${KORVAL_BROTLI_C}) : lancez scripts/construire-windows.")
endif()
add_library(korval_brotli_dec STATIC
  "${KORVAL_BROTLI_C}/common/dictionary.c"
  "${KORVAL_BROTLI_C}/common/transform.c"
  "${KORVAL_BROTLI_C}/dec/bit_reader.c"
  "${KORVAL_BROTLI_C}/dec/decode.c"
  "${KORVAL_BROTLI_C}/dec/huffman.c"
  "${KORVAL_BROTLI_C}/dec/state.c")
target_include_directories(korval_brotli_dec SYSTEM PUBLIC "${KORVAL_BROTLI_C}/include")
target_compile_options(korval_brotli_dec PRIVATE -w)
set(KORVAL_BROTLI korval_brotli_dec)

set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
set(KORVAL_GTEST gtest)
set(KORVAL_GTEST_MAIN gtest_main)

# The tool that embeds dist/ runs on the build machine: the Linux build's own.
add_executable(embarquer_assets IMPORTED)
set_target_properties(embarquer_assets PROPERTIES IMPORTED_LOCATION "${KORVAL_EMBARQUEUR}")
