find_package(PkgConfig REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image freetype2 glesv2 egl bullet openal sndfile ogg theoradec pugixml fmt)
find_library(MESHOPTIMIZER meshoptimizer REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::System ${MESHOPTIMIZER})

# Library headers lie on every compiler's search path, so leaving out an include folder hides nothing.
# Instead the target finds a header of the same name first, which stops the build.
function(varko_fence_off_libraries target)
  set(fence ${CMAKE_BINARY_DIR}/fence)
  foreach(header
      SDL.h SDL2/SDL.h SDL2/SDL_image.h ft2build.h GLES3/gl3.h EGL/egl.h AL/al.h AL/alc.h sndfile.h ogg/ogg.h
      theora/theoradec.h btBulletDynamicsCommon.h bullet/btBulletDynamicsCommon.h bullet/btBulletCollisionCommon.h
      glm/glm.hpp glm/vec3.hpp glm/gtc/quaternion.hpp nlohmann/json.hpp pugixml.hpp fmt/core.h fmt/format.h
      CLI/CLI.hpp boost/describe.hpp meshoptimizer.h)
    file(CONFIGURE OUTPUT ${fence}/${header} CONTENT "#error \"Game code uses the engine, not ${header}\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${fence})
endfunction()

# The interface's typeface lies with the baked media, so that the game need not know where the system keeps fonts.
find_file(VARKO_FONT LeagueSpartan-Bold.otf PATH_SUFFIXES share/fonts/opentype/league-spartan
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${VARKO_FONT} ${CMAKE_BINARY_DIR}/baked/fonts/Interface.otf COPYONLY)
