# cmake -DSOURCE=DIR -DWORK=DIR -DGENERATOR=NAME -P games_test.cmake
#
# Configures a small project that chooses its games as the real one does, in a copy of the game folders and bots that
# holds only their entries and bot files, with one of them taken away. A build that lacks a game's entry or bot stops
# at configure time and names what is missing; a build of chosen games minds only those it names.

file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/tree)
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/games/*/entry.h)
file(GLOB bots RELATIVE ${SOURCE} ${SOURCE}/tests/bots/*_bot.cpp)
foreach(file IN LISTS entries bots)
  get_filename_component(folder ${tree}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(TOUCH ${tree}/${file})
endforeach()
file(WRITE ${tree}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(Games LANGUAGES NONE)
set(LUDOMAX_GAMES all CACHE STRING \"\")
include(\"${SOURCE}/app/games.cmake\")
list(LENGTH BUILT_GAMES built)
message(STATUS \"\${built} games: \${BUILT_GAMES}\")
")

# check(NAME GAMES TAKEN_AWAY EXPECTED): configures with LUDOMAX_GAMES=GAMES, less the file TAKEN_AWAY (or "-"), and
# expects the output to match EXPECTED, and the configure to fail if EXPECTED begins with "fails: ".
function(check name games taken_away expected)
  if(NOT taken_away STREQUAL "-")
    file(RENAME ${tree}/${taken_away} ${WORK}/aside)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK}/${name} -G "${GENERATOR}" "-DLUDOMAX_GAMES=${games}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT taken_away STREQUAL "-")
    file(RENAME ${WORK}/aside ${tree}/${taken_away})
  endif()

  set(fails FALSE)
  if(expected MATCHES "^fails: (.*)")
    set(fails TRUE)
    set(expected ${CMAKE_MATCH_1})
  endif()
  if(fails AND result EQUAL 0)
    set(problem "configured, but should have failed")
  elseif(NOT fails AND NOT result EQUAL 0)
    set(problem "failed to configure")
  elseif(NOT output MATCHES "${expected}")
    set(problem "did not say '${expected}'")
  else()
    return()
  endif()
  message(SEND_ERROR "${name}: ${problem}. It said:\n${output}")
endfunction()

# A failure names the missing file alone, wherever CMake wraps its lines.
set(missing "fails: missing:[ \n]+")
set(alone "[ \n]+Call Stack")
check(whole all - "-- 19 games: orbmeld;winghoop")
check(no_entry all games/halorun/entry.h "${missing}games/halorun/entry.h${alone}")
check(no_bot all tests/bots/xenovolley_bot.cpp "${missing}tests/bots/xenovolley_bot.cpp${alone}")
check(chosen "pipmeld;winghoop" games/halorun/entry.h "-- 2 games: winghoop;pipmeld\n")
check(chosen_no_entry "pipmeld;halorun" games/halorun/entry.h "${missing}games/halorun/entry.h${alone}")
check(chosen_no_bot "pipmeld;halorun" tests/bots/pipmeld_bot.cpp "${missing}tests/bots/pipmeld_bot.cpp${alone}")
check(unknown "pipmeld;nosuch" - "fails: no game has the folder 'nosuch'")
check(none none games/halorun/entry.h "-- 0 games: \n")

# What each configure said is in the messages above: the copy and its builds go.
file(REMOVE_RECURSE ${WORK})
