/*
 * Stores each write in a map by property and counts it, while lookups find only the children a
 * test has made beforehand.
 */
#pragma once
// An animation target for tests: keeps the last value of every property and
// has named children reachable by path.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationTarget.h"

namespace Engine::Anim::Testing {

class RecordingTarget : public AnimationTarget {
public:
    // Makes the child on first use and returns the same one afterwards; the reference stays valid
    // as more children are added, since the map holds pointers.
    RecordingTarget& Child(const std::string& path) {
        auto& c = children_[path];
        if (!c) c = std::make_unique<RecordingTarget>();
        return *c;
    }
    AnimationTarget* FindTarget(std::string_view path) override {
        if (path.empty()) return this;
        // The whole path is one key, so "a/b" needs no child "a". An unknown path gives null and
        // creates nothing.
        auto it = children_.find(std::string(path));
        return it == children_.end() ? nullptr : it->second.get();
    }
    void SetFloat(AnimProperty p, float v) override {
        floats[p] = v;
        ++writes;
    }
    void SetVector(AnimProperty p, Vector3 v) override {
        vectors[p] = v;
        ++writes;
    }
    void SetColor(AnimProperty p, Color c) override {
        colors[p] = c;
        ++writes;
    }

    std::map<AnimProperty, float> floats;
    std::map<AnimProperty, Vector3> vectors;
    std::map<AnimProperty, Color> colors;
    int writes = 0;

private:
    std::map<std::string, std::unique_ptr<RecordingTarget>> children_;
};

}  // namespace Engine::Anim::Testing
