#pragma once
// A 4x4 matrix acting on column vectors (p' = M * p), stored as m[row][col].
// Transforms compose right to left: TRS(t, r, s) scales, then rotates, then
// translates.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() {
        Matrix4x4 r;
        for (auto& row : r.m)
            for (float& v : row) v = 0.0f;
        return r;
    }

    constexpr float operator()(int row, int col) const { return m[row][col]; }
    constexpr float& operator()(int row, int col) { return m[row][col]; }
    constexpr bool operator==(const Matrix4x4& o) const {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (m[r][c] != o.m[r][c]) return false;
        return true;
    }

    constexpr Vector4 Row(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }
    constexpr Vector4 Column(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }

    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r = Zero();
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) {
                const float a = m[i][k];
                for (int j = 0; j < 4; ++j) r.m[i][j] += a * b.m[k][j];
            }
        return r;
    }
    constexpr Vector4 operator*(Vector4 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
                m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
    }

    // A point through a general (possibly projective) matrix, divided by w.
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4(p, 1.0f);
        if (r.w != 0.0f && r.w != 1.0f) return r.XYZ() / r.w;
        return r.XYZ();
    }
    // A point through an affine matrix (the bottom row is ignored).
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // A direction or offset: rotated and scaled, not translated.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }

    constexpr Matrix4x4 Transposed() const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
        return r;
    }
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;

    constexpr Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }

    static constexpr Matrix4x4 Translate(Vector3 t) {
        Matrix4x4 r;
        r.m[0][3] = t.x;
        r.m[1][3] = t.y;
        r.m[2][3] = t.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(Vector3 s) {
        Matrix4x4 r;
        r.m[0][0] = s.x;
        r.m[1][1] = s.y;
        r.m[2][2] = s.z;
        return r;
    }
    static Matrix4x4 Rotate(const Quaternion& q);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, const Quaternion& r, Vector3 s);

    // Projections from a view space that looks along +z (x right, y up) to
    // clip space with x, y and z in [-1, 1] after the divide; near maps to -1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
};

}  // namespace Engine
