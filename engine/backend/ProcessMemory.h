#pragma once
// How the process's allocator treats the large blocks a game lives on
// (frames, atlases, decoded pictures, glyph pages: hundreds of kilobytes to
// megabytes each, made and dropped as screens come and go).

namespace Engine {

// Blocks from this size up get mappings of their own, so a freed one goes
// back to the system at once. The allocator's default would raise that size
// to each large block freed, after which frames and pictures came from the
// shared heap and their freed room stayed with the process (about 3 MB of a
// headless game's 60). Call it before the large blocks are made; a second
// call changes nothing. Does nothing where the C library has no such
// setting.
void MapLargeBlocksApart();

}  // namespace Engine
