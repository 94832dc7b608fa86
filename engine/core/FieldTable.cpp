/*
 * Turns JSON values into typed fields and stops at the first one that does not fit, with an
 * exception naming the file and the place in it. Scopes extend the path while readers descend, so
 * a reader supplies only its message. References to objects are queued during reading and assigned
 * by ResolveReferences, which has to run after the ids were registered with AddId and while the
 * fields to be written still exist.
 */
#include "engine/core/FieldTable.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/SceneDataError.h"

namespace Engine {

using nlohmann::json;

// --- Context ---

void FieldReadContext::Fail(std::string_view message) const {
    // File "a.json" and path "/size/1" give "a.json: /size/1: expected a number"; at the
    // document's root the path part is left out.
    std::string text = fileName_ + ": ";
    if (!path_.empty()) text += path_ + ": ";
    text += message;
    throw SceneDataError(text);
}

std::string FieldReadContext::Where() const {
    return path_;
}

Resources& FieldReadContext::GetResources() const {
    if (!resources_) Fail("resources are not available here");
    return *resources_;
}

// The tilde is escaped too, otherwise a key containing "~1" would read as a slash. The key "a/b~"
// becomes "a~1b~0".
void FieldReadContext::AppendPointerKey(std::string& path, std::string_view key) {
    for (char ch : key) {
        if (ch == '~')
            path += "~0";
        else if (ch == '/')
            path += "~1";
        else
            path += ch;
    }
}

// The path's length is taken before anything is appended, so the destructor can cut back to it
// whatever the key's escaped length.
FieldReadContext::Scope::Scope(FieldReadContext& c, std::string_view key)
    : context_(c), length_(c.path_.size()) {
    c.path_ += '/';
    AppendPointerKey(c.path_, key);
}

FieldReadContext::Scope::Scope(FieldReadContext& c, std::size_t index)
    : context_(c), length_(c.path_.size()) {
    c.path_ += '/';
    c.path_ += std::to_string(index);
}

// Cutting to a remembered length relies on scopes ending in reverse order of their creation, as
// local variables do.
FieldReadContext::Scope::~Scope() {
    context_.path_.resize(length_);
}

void FieldReadContext::DeferReference(std::string id, std::function<void(Object&)> assign) {
    // The current path is stored along with the id because the scopes that built it have closed by
    // the time the reference is resolved.
    pending_.push_back({std::move(id), path_, std::move(assign)});
}

bool FieldReadContext::AddId(const std::string& id, Object& object) {
    // False when the id is already taken; the first object then keeps it.
    return ids_.emplace(id, &object).second;
}

void FieldReadContext::ResolveReferences() {
    const std::string saved = path_;
    for (const Pending& p : pending_) {
        // Errors, including those raised inside assign, then name the place where the reference
        // was written.
        path_ = p.where;
        auto it = ids_.find(p.id);
        if (it == ids_.end()) Fail("no object has the id \"" + p.id + "\"");
        p.assign(*it->second);
    }
    pending_.clear();
    path_ = saved;
}

// --- Helpers ---

bool IsNull(const json& j) {
    // The header only forward-declares the JSON type, so its templates inspect values through this
    // and the next helpers.
    return j.is_null();
}

std::size_t ArraySize(const json& j, FieldReadContext& c) {
    if (!j.is_array()) c.Fail("expected an array");
    return j.size();
}

const json& ArrayElement(const json& j, std::size_t index) {
    // Does no checking of its own: the caller has to keep the index below what ArraySize returned.
    return j[index];
}

std::string ReadText(const json& j, FieldReadContext& c) {
    if (!j.is_string()) c.Fail("expected a text");
    return j.get<std::string>();
}

namespace {

double Number(const json& j, FieldReadContext& c) {
    if (!j.is_number()) c.Fail("expected a number");
    return j.get<double>();
}

// An integral value in [lo, hi]; integral floats such as 3.0 are accepted.
template <typename I>
I Integer(const json& j, FieldReadContext& c) {
    // Tested first because is_number_integer is also true for unsigned values. For a 32-bit signed
    // target 2147483648 fails here.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            c.Fail("number out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            // The sign is checked before the cast below, which would turn -1 into a huge positive
            // number.
            if (v < 0) c.Fail("number out of range");
            if (static_cast<std::uint64_t>(v) > std::numeric_limits<I>::max())
                c.Fail("number out of range");
        } else {
            if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
                c.Fail("number out of range");
        }
        return static_cast<I>(v);
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // Lets 3.0 through and rejects 3.5; a NaN fails as well, being unequal to itself.
        if (std::floor(d) != d) c.Fail("expected a whole number");
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d > static_cast<double>(std::numeric_limits<I>::max()))
            c.Fail("number out of range");
        return static_cast<I>(d);
    }
    c.Fail("expected a whole number");
}

float Float(const json& j, FieldReadContext& c) {
    const double d = Number(j, c);
    const float f = static_cast<float>(d);
    // A number can be finite as a double and still not fit a float, such as 1e39.
    if (!std::isfinite(f)) c.Fail("number out of range");
    return f;
}

// n numbers, or one of the sizes in [minCount, maxCount].
std::size_t Floats(const json& j, FieldReadContext& c, float* out, std::size_t minCount,
                   std::size_t maxCount, std::string_view what) {
    // Checking the size before the loop keeps the writes within out, which must have room for
    // maxCount values.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) c.Fail(what);
    for (std::size_t i = 0; i < j.size(); ++i) {
        // A bad third element is thus reported under index 2 rather than under the whole array.
        FieldReadContext::Scope s(c, i);
        out[i] = Float(j[i], c);
    }
    return j.size();
}

// Returns -1 for a character that is no hexadecimal digit; both letter cases count.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

void ReadValue(const json& j, bool& out, FieldReadContext& c) {
    if (!j.is_boolean()) c.Fail("expected true or false");
    out = j.get<bool>();
}

void ReadValue(const json& j, std::int32_t& out, FieldReadContext& c) {
    out = Integer<std::int32_t>(j, c);
}
void ReadValue(const json& j, std::uint32_t& out, FieldReadContext& c) {
    out = Integer<std::uint32_t>(j, c);
}
void ReadValue(const json& j, std::int64_t& out, FieldReadContext& c) {
    out = Integer<std::int64_t>(j, c);
}
void ReadValue(const json& j, float& out, FieldReadContext& c) {
    out = Float(j, c);
}

void ReadValue(const json& j, double& out, FieldReadContext& c) {
    out = Number(j, c);
    // Number checks only the JSON type, so finiteness is checked here.
    if (!std::isfinite(out)) c.Fail("number out of range");
}

void ReadValue(const json& j, std::string& out, FieldReadContext& c) {
    out = ReadText(j, c);
}

void ReadValue(const json& j, Vector2& out, FieldReadContext& c) {
    float v[2];
    Floats(j, c, v, 2, 2, "expected an array of 2 numbers");
    out = {v[0], v[1]};
}

void ReadValue(const json& j, Vector3& out, FieldReadContext& c) {
    float v[3];
    Floats(j, c, v, 3, 3, "expected an array of 3 numbers");
    out = {v[0], v[1], v[2]};
}

void ReadValue(const json& j, Vector4& out, FieldReadContext& c) {
    float v[4];
    Floats(j, c, v, 4, 4, "expected an array of 4 numbers");
    out = {v[0], v[1], v[2], v[3]};
}

void ReadValue(const json& j, Quaternion& out, FieldReadContext& c) {
    float v[4];
    // The element count picks the meaning: three numbers are Euler angles, four are quaternion
    // components.
    const std::size_t n =
        Floats(j, c, v, 3, 4, "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    if (n == 3) {
        out = Quaternion::Euler(v[0], v[1], v[2]);
        return;
    }
    const Quaternion q{v[0], v[1], v[2], v[3]};
    // The dot product is the squared length, so lengths below about 1e-6 are refused before
    // normalizing would divide by them.
    if (Quaternion::Dot(q, q) < 1e-12f) c.Fail("a zero quaternion is no rotation");
    out = q.Normalized();
}

void ReadValue(const json& j, Color& out, FieldReadContext& c) {
    // With three numbers the fourth keeps its preset 1, an opaque alpha.
    float v[4] = {0, 0, 0, 1};
    Floats(j, c, v, 3, 4, "expected a colour [r, g, b] or [r, g, b, a]");
    out = {v[0], v[1], v[2], v[3]};
}

void ReadValue(const json& j, Color32& out, FieldReadContext& c) {
    // Anything but a string becomes an empty text, which the length check rejects with the same
    // message.
    const std::string text = j.is_string() ? j.get<std::string>() : std::string();
    if (text.size() != 7 && text.size() != 9)
        c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (text[0] != '#') c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Each step reads the two digits after the "#". "#FF8000" gives 255, 128 and 0, and alpha
    // stays 255. The lengths allowed above are odd, so i + 2 never passes the last character.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]);
        const int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void ReadValue(const json& j, Rect& out, FieldReadContext& c) {
    float v[4];
    // The four numbers are taken in the order x, y, width, height.
    Floats(j, c, v, 4, 4, "expected a rectangle [x, y, width, height]");
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace Engine
