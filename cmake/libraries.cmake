# Everything here comes from the Debian packages in scripts/packages.txt.
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf libpng glesv2 sqlite3 libzip libcurl openssl icu-uc)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)
