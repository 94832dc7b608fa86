# The layers of the project libraries, lowest first, and each library's layer.
# A library lists only libraries of its own layer or below (the build checks
# it, see CheckDependencyLists.cmake); a library that holds TBX files is of the
# card-game layer or above, one that holds Rummy files of the Rummy layer or
# above. The feature folders stay as they are: a folder may hold libraries of
# several layers (ui/framework/tween is kit, ui/framework the framework).
#
#   platform     stand-ins for phone services, thin wrappers over libraries
#   foundations  logging, events, storage and the save store, timers, containers
#   engine       our own small game engine
#   kit          the engine-bound utilities, the tween engine and the
#                screen-layout type the framework's cards and screens stand on
#   framework    the KVT framework: card table base, screens, controls, assets
#   card_game    the TBX card-game layer
#   rummy        the Rummy game
#   app          the rummy executable's composition
set(RUMMY_LAYERS platform foundations engine kit framework card_game rummy app)

macro(rummy_layer layer)
  if(NOT "${layer}" IN_LIST RUMMY_LAYERS)
    message(FATAL_ERROR "rummy_layer: ${layer} is not among ${RUMMY_LAYERS}")
  endif()
  foreach(lib ${ARGN})
    set(RUMMY_LAYER_${lib} ${layer})
  endforeach()
endmacro()

rummy_layer(platform platform)
rummy_layer(foundations foundations)
rummy_layer(engine engine_math engine_core engine_render engine_text engine_audio engine_net engine_backend
            engine_anim engine_ui engine_video engine_physics2d)
rummy_layer(kit foundations_engine_bound foundations_engine_bound_extensions_tweens ui_layout ui_framework_tween)
rummy_layer(framework game_base_data game_base ui_framework ui_controls content_assets content_cards content_images
            content_text player_sheets services_remoteconfig services_notifications services_ads
            services_adcontrol)
rummy_layer(framework services_rest services_privacy services_remoteconfig_dlc services_support meta_photos
            services_cloud events_winningdeals events_framework events_hub)
rummy_layer(framework meta_puzzles meta_minigames events_royalgarden)
rummy_layer(framework events_jigsaw)
rummy_layer(framework events_sagamap_layout)
rummy_layer(card_game competition online content_assets_cardgame content_localization)
rummy_layer(card_game meta_goals meta_achievements meta_goals_screens meta_dailychallenges meta_dailychallenges_screens
            meta_dailychallenges_challenger)
rummy_layer(card_game meta_achievements_screens)
rummy_layer(card_game meta_boosts meta_progression_bar)
rummy_layer(card_game services_notifications_cardgame services_cloud_cardgame
            services_support_cardgame)
rummy_layer(card_game competition_dynamicevents)
rummy_layer(rummy game_model game_controller game_bots game_table game_results game_talk game_talk_views
            content_audio content_types player_statistics player_profile player_reportcard player_avatars
            player_emotes player_screens ui_shell_widget_interfaces ui_shell_widgets ui_shell ui_menus
            meta_customize meta_rewards meta_emotes meta_avatars meta_collection
            services_analytics services_crosspromo)
rummy_layer(rummy meta_progression meta_streak meta_boosts_ui meta_dailychallenges_victory
            meta_dailychallenges_challenger_screens)
rummy_layer(rummy services_sponsored services_identity)
rummy_layer(rummy online_transport)
rummy_layer(rummy online_lobbies online_manager)
rummy_layer(rummy events_objectives events_weekly)
rummy_layer(rummy events_sagamap events_map)
rummy_layer(rummy events_braintraining)
rummy_layer(rummy events_sagamap events_map events_map_screens)
rummy_layer(rummy events_travel)
rummy_layer(rummy events_holiday)
rummy_layer(rummy competition_leagues competition_leagues_rummy competition_leagues_specialopponent
            competition_leagues_screens)
rummy_layer(rummy meta_puzzles_screens)
rummy_layer(rummy services_notifications_rummy services_remoteconfig_rummy services_support_rummy)
rummy_layer(rummy competition_dynamicevents_tournament online_protocol online_rulesets)
rummy_layer(rummy competition_dynamicevents_crownrace competition_ghostmatches)
# The community event plays its sounds from the core audio hooks' community
# set, which lives with the game's audio.
rummy_layer(rummy competition_timedevents competition_timedevents_results)
rummy_layer(app app)
