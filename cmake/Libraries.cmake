find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
# The back end's HTTP server: Beast on Asio, both headers alone.
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS headers)

# GLM, nlohmann/json, libfccp, CLI11 and date are headers on the system's include path.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig libunibreak)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
# The Unicode database, by which the game and the server tell which characters a name must not hold.
pkg_check_modules(Glib REQUIRED IMPORTED_TARGET glib-2.0)
