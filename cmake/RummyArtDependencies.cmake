# The drawn art (every "<name>_assets" target of a tool) is data the app and
# its tests read from assets/ at run time. A build of all targets makes it
# anyway; these dependencies make a build of only the app or one of the test
# executables below draw it first, instead of the tests failing on missing
# pictures. Called once, after every folder is added, so new tools are found.

# Every executable that reads drawn art (pictures, cards, avatars, bundles,
# videos) at run time, directly or through the templates it loads.
set(RUMMY_ART_CONSUMERS
  rummy
  app_tests
  whole_app_tests
  competition_dynamicevents_tournament_tests
  competition_ghostmatches_tests
  competition_leagues_screens_tests
  competition_leagues_tests
  content_assets_cardgame_tests
  content_assets_tests
  content_cards_tests
  content_text_tests
  content_types_tests
  engine_audio_tests
  events_braintraining_tests
  events_framework_tests
  events_holiday_tests
  events_hub_tests
  events_jigsaw_tests
  events_map_tests
  events_royalgarden_tests
  events_sagamap_tests
  events_travel_tests
  events_weekly_tests
  game_base_tests
  game_table_tests
  meta_customize_tests
  meta_dailychallenges_screens_tests
  meta_dailychallenges_tests
  meta_goals_screens_tests
  meta_goals_tests
  meta_minigames_tests
  meta_progression_tests
  meta_puzzles_screens_tests
  meta_puzzles_tests
  meta_rewards_tests
  meta_streak_tests
  player_avatars_tests
  player_profile_tests
  player_screens_tests
  services_cloud_cardgame_tests
  services_cloud_tests
  services_crosspromo_tests
  services_remoteconfig_dlc_tests
  services_sponsored_tests
  services_support_tests
  ui_controls_tests
  ui_shell_tests)

# Makes every consumer above, and any named in the call, depend on all art.
function(rummy_art_dependencies)
  set(art "")
  get_property(tool_dirs DIRECTORY ${CMAKE_SOURCE_DIR}/tools PROPERTY SUBDIRECTORIES)
  foreach(dir IN LISTS tool_dirs)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      if(target MATCHES "_assets$")
        list(APPEND art ${target})
      endif()
    endforeach()
  endforeach()
  set(consumers ${RUMMY_ART_CONSUMERS} ${ARGN})
  list(REMOVE_DUPLICATES consumers)
  foreach(consumer IN LISTS consumers)
    if(TARGET ${consumer})
      add_dependencies(${consumer} ${art})
    endif()
  endforeach()
endfunction()
