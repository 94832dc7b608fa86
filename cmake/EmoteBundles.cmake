# Lays the emote pictures of assets/emotes out as the emote bundles that the
# asset-bundle manager opens by id: "img_emote_NNNN.png" in
# emotes_classic.bundle and emotes_modern.bundle (one art style: both hold
# the same pictures).
#   cmake -DEMOTES=<emote folder> -DBUNDLES=<bundle folder> -P EmoteBundles.cmake
file(GLOB pictures "${EMOTES}/emote_*.png")
foreach(style classic modern)
  set(bundle "${BUNDLES}/emotes_${style}.bundle")
  file(MAKE_DIRECTORY "${bundle}")
  foreach(picture ${pictures})
    get_filename_component(name "${picture}" NAME)
    string(REGEX REPLACE "^emote_" "img_emote_" name "${name}")
    configure_file("${picture}" "${bundle}/${name}" COPYONLY)
  endforeach()
endforeach()
