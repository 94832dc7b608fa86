# A KVT file of a card-game library includes a TBX header of its own library:
# the listing is right, the prefix rule is not.
set(RUMMY_SOURCE_ROOT "${RUMMY_FIXTURE_ROOT}")
set(RUMMY_ALL "ui_shell=${RUMMY_FIXTURE_ROOT}/ui/shell")
set(RUMMY_LAYERS "framework;card_game")
set(RUMMY_LAYER_ui_shell card_game)
set(RUMMY_DEPS_ui_shell "")
set(RUMMY_CHECKED "ui_shell")
