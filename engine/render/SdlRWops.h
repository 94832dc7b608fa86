#pragma once
// SDL stream adaptors over our own buffers (internal to the render library).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine::Detail {

// An SDL write stream that appends to a byte vector; free with SDL_RWclose.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>& out);

}  // namespace Engine::Detail
