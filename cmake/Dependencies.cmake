# The outside libraries. scripts/packages.txt names the Debian packages that hold them.

find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale
                  libswresample)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(DBus REQUIRED IMPORTED_TARGET dbus-1)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
endif()
