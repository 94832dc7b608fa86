# A framework library that holds a TBX file.
set(RUMMY_SOURCE_ROOT "${RUMMY_FIXTURE_ROOT}")
set(RUMMY_ALL "ui_shell=${RUMMY_FIXTURE_ROOT}/ui/shell")
set(RUMMY_LAYERS "framework;card_game")
set(RUMMY_LAYER_ui_shell framework)
set(RUMMY_DEPS_ui_shell "")
set(RUMMY_CHECKED "ui_shell")
