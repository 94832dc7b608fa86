#pragma once
// The table's screen rectangles as the app reports them with each event
// screenshot: "rummy: rects EVENT name x,y,w,h ..." (screen pixels, origin
// at the bottom left).
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace PlayAppTest {

using TableRects = std::map<std::string, Engine::Rect>;

inline TableRects ParseTableRects(const std::string& line) {
    TableRects out;
    std::istringstream in(line);
    std::string name, value;
    while (in >> name >> value) {
        Engine::Rect r;
        if (std::sscanf(value.c_str(), "%f,%f,%f,%f", &r.x, &r.y, &r.width, &r.height) == 4)
            out[name] = r;
    }
    return out;
}

// Every event's rectangles among a run's output lines.
inline std::map<std::string, TableRects> TableRectsByEvent(const std::vector<std::string>& lines) {
    std::map<std::string, TableRects> events;
    const std::string prefix = "rummy: rects ";
    for (const auto& l : lines) {
        if (l.rfind(prefix, 0) != 0) continue;
        const std::string rest = l.substr(prefix.size());
        const auto space = rest.find(' ');
        events[rest.substr(0, space)] =
            space == std::string::npos ? TableRects{} : ParseTableRects(rest.substr(space + 1));
    }
    return events;
}

}  // namespace PlayAppTest
