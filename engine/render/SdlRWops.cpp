/*
 * Backs an SDL stream with a caller's byte vector. The callbacks share one heap record of the
 * vector and the current position, reached through the stream's user data; closing frees the
 * record and the stream but leaves the vector to its owner.
 */
#include "engine/render/SdlRWops.h"

#include <cstring>

namespace Engine::Detail {
namespace {

struct VectorStream {
    std::vector<std::uint8_t>* out;
    Sint64 pos;
};

VectorStream* StreamOf(SDL_RWops* ops) {
    return static_cast<VectorStream*>(ops->hidden.unknown.data1);
}

Sint64 SizeOf(SDL_RWops* ops) {
    return static_cast<Sint64>(StreamOf(ops)->out->size());
}

Sint64 SeekIn(SDL_RWops* ops, Sint64 offset, int whence) {
    VectorStream* s = StreamOf(ops);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : SizeOf(ops);
    Sint64 to = base + offset;
    // Only the start is a limit: a position past the end is kept, and the next write fills the gap
    // with zeros.
    if (to < 0) return SDL_SetError("seek before start");
    s->pos = to;
    return to;
}

size_t ReadFrom(SDL_RWops* ops, void* ptr, size_t size, size_t count) {
    VectorStream* s = StreamOf(ops);
    if (size == 0) return 0;
    Sint64 avail = SizeOf(ops) - s->pos;
    // Negative after a seek past the end, so it is tested before the unsigned cast.
    if (avail <= 0) return 0;
    // Whole items only: 10 bytes left at size 4 give 2 items.
    size_t n = std::min(count, static_cast<size_t>(avail) / size);
    std::memcpy(ptr, s->out->data() + s->pos, n * size);
    s->pos += static_cast<Sint64>(n * size);
    return n;
}

size_t WriteTo(SDL_RWops* ops, const void* ptr, size_t size, size_t count) {
    VectorStream* s = StreamOf(ops);
    size_t bytes = size * count;
    size_t end = static_cast<size_t>(s->pos) + bytes;
    if (end > s->out->size()) s->out->resize(end);
    std::memcpy(s->out->data() + s->pos, ptr, bytes);
    s->pos = static_cast<Sint64>(end);
    return count;
}

int CloseStream(SDL_RWops* ops) {
    delete StreamOf(ops);
    SDL_FreeRW(ops);
    return 0;
}

}  // namespace

// The vector must outlive the stream. Writing starts at byte 0, over any bytes already there.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->size = SizeOf;
    ops->seek = SeekIn;
    ops->read = ReadFrom;
    ops->write = WriteTo;
    ops->close = CloseStream;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = new VectorStream{&out, 0};
    return ops;
}

}  // namespace Engine::Detail
