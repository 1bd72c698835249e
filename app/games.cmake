# The nineteen games. Each lives in the folder of its name in lower case, unless another follows a colon.
set(games
  OrbMeld
  WingHoop
  HaloRun
  SpiralOrchard
  SkidLane
  PistolSpin
  BoundlessTileGrid
  BladeToss
  PipMeld
  WonderRail
  SlabTower
  SpiralHalo
  GrandTumble
  StairClimb
  PuddleHop
  FlaskPour
  TapTower
  XenoVolleyer:xenovolley
  RicochetCourt)

set(game_count 19)
list(LENGTH games listed)
if(NOT listed EQUAL game_count)
  message(FATAL_ERROR "app/games.cmake lists ${listed} games, not ${game_count}")
endif()

# BUILT_GAMES: the folders that LUDOMAX_GAMES chooses. GAME_NAME_<folder>: the registry name.
# Each game that is built, and so each of a full build, needs its entry and its bot: one that lacked them would be
# missed by every test that goes over all the games.
set(BUILT_GAMES "")
set(missing "")
foreach(game IN LISTS games)
  string(REPLACE ":" ";" names ${game})
  list(GET names -1 folder)
  string(TOLOWER ${folder} folder)
  list(GET names 0 GAME_NAME_${folder})

  if(LUDOMAX_GAMES STREQUAL "all" OR folder IN_LIST LUDOMAX_GAMES)
    list(APPEND BUILT_GAMES ${folder})
    foreach(needed games/${folder}/entry.h tests/bots/${folder}_bot.cpp)
      file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${needed})
      if(NOT found)
        list(APPEND missing ${needed})
      endif()
    endforeach()
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "Each game of the build needs its entry and its bot, and these are missing: ${missing}")
endif()

foreach(folder IN LISTS LUDOMAX_GAMES)
  if(NOT folder MATCHES "^(all|none)$" AND NOT GAME_NAME_${folder})
    message(FATAL_ERROR "LUDOMAX_GAMES: no game has the folder '${folder}'")
  endif()
endforeach()
