/*
 * Provides the small value types used for 2D layout and drawing: vectors, a colour and an affine
 * map. They own nothing and are passed by value or const reference. A transform is composed from
 * Translation, Scaling and RotationDegrees with operator*, where the right-hand map acts first;
 * Apply then maps a point, and the map from Inverse takes it back.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float px, float py) : x(px), y(py) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares floats exactly, so two results of different arithmetic may count as unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product, as anchored-rect arithmetic needs it everywhere.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Each axis has its own t, and t is not clamped: from 10 to 20, 0.5 gives 15 and 2 gives 30.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
        return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
    }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v, float pz = 0.0f) : x(v.x), y(v.y), z(pz) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
};

// RGBA with float channels in 0..1. Defaults to opaque white, the neutral tint of a widget.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float pr, float pg, float pb, float pa = 1.0f) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr bool operator==(const Color&) const = default;

    // "#rgb", "#rrggbb" or "#rrggbbaa"; false (and out untouched) when the text is not one of these.
    static bool TryParseHex(std::string_view text, Color& out);
};

// 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    // The defaults form the identity map; the factories below rely on this and set only the fields
    // that differ.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this * o)(p) == this(o(p))
    constexpr Affine2 operator*(const Affine2& o) const {
        // Order matters: Translation({10, 0}) * Scaling({2, 2}) sends (3, 0) to (16, 0), while the
        // reverse product sends it to (26, 0).
        Affine2 r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }

    // Identity when the map is singular (a zero scale), so callers never divide by zero.
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (det == 0.0f) return {};
        Affine2 r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        // Uses the already inverted r.a to r.d. With scale 2 and tx = 10, r.a is 0.5 and r.tx is
        // -5, so 16 maps back to 3.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }

    static Affine2 Translation(Vector2 t) {
        Affine2 m;
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }
    static Affine2 Scaling(Vector2 s) {
        Affine2 m;
        m.a = s.x;
        m.d = s.y;
        return m;
    }
    static Affine2 RotationDegrees(float degrees) {
        constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
        float rad = degrees * DEG_TO_RAD;
        float cs = std::cos(rad);
        float sn = std::sin(rad);
        Affine2 m;
        m.a = cs;
        // Positive angles turn from +x towards +y: 90 degrees sends (1, 0) to (0, 1), up to
        // rounding.
        m.b = sn;
        m.c = -sn;
        m.d = cs;
        return m;
    }
};

} // namespace engine
