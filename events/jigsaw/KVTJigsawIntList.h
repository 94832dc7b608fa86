#pragma once
// Stored integer lists ("3 7 12 ", each number followed by one space) as
// the jigsaw records keep them. Reading keeps every entry that parses as a
// whole number and skips the rest, so a damaged list loads what it can.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Events::Jigsaw::IntList {

std::string Write(std::span<const std::int32_t> values);
// The entries that parse; `skipped` (when given) counts the others.
std::vector<std::int32_t> Read(std::string_view text, std::int32_t* skipped = nullptr);

}  // namespace KVT::Events::Jigsaw::IntList
