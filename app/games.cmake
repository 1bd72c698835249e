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

# BUILT_GAMES: the folders that LUDOMAX_GAMES chooses. GAME_NAME_<folder>: the registry name.
set(BUILT_GAMES "")
foreach(game IN LISTS games)
  string(REPLACE ":" ";" names ${game})
  list(GET names -1 folder)
  string(TOLOWER ${folder} folder)
  list(GET names 0 GAME_NAME_${folder})

  file(GLOB entry CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/games/${folder}/entry.h)
  if(entry AND (LUDOMAX_GAMES STREQUAL "all" OR folder IN_LIST LUDOMAX_GAMES))
    list(APPEND BUILT_GAMES ${folder})
  endif()
endforeach()

foreach(folder IN LISTS LUDOMAX_GAMES)
  if(NOT folder MATCHES "^(all|none)$" AND NOT GAME_NAME_${folder})
    message(FATAL_ERROR "LUDOMAX_GAMES: no game has the folder '${folder}'")
  endif()
endforeach()
