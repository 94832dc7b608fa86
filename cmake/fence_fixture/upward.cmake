# The engine library lists the game library it includes, and nothing lists
# the engine back: no cycle, but a listing towards a higher layer.
set(RUMMY_SOURCE_ROOT "${RUMMY_FIXTURE_ROOT}")
set(RUMMY_ALL "engine_core=${RUMMY_FIXTURE_ROOT}/engine/core;game_base=${RUMMY_FIXTURE_ROOT}/game/base")
set(RUMMY_LAYERS "engine;framework")
set(RUMMY_LAYER_engine_core engine)
set(RUMMY_LAYER_game_base framework)
set(RUMMY_DEPS_engine_core "game_base")
set(RUMMY_DEPS_game_base "")
set(RUMMY_CHECKED "engine_core;game_base")
