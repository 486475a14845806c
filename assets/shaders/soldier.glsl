// Soldiers: every vertex looks up its bone's baked pose, between the two frames nearest to the instance's _AnimFrame.
#include "mesh.glsl"

#ifdef VERTEX
#define _AnimFrame a_params.x

uniform highp sampler2D u_data;
uniform vec4 u_pallor; // What the colours of a ghost fade toward, and how far.

const vec3 kEdgeShade = vec3(0.62, 0.58, 0.76);

// A vector times this is that vector moved by the bone.
mat3x4 PoseAt(int bone, float frame)
{
    ivec2 first = ivec2(3 * bone, frame);
    return mat3x4(texelFetch(u_data, first, 0), texelFetch(u_data, first + ivec2(1, 0), 0),
                  texelFetch(u_data, first + ivec2(2, 0), 0));
}

void main()
{
    float frames = float(textureSize(u_data, 0).y);
    float frame = clamp(_AnimFrame * frames, 0.0, frames - 1.0);
    int bone = int(a_uv.y);
    mat3x4 before = PoseAt(bone, frame);
    mat3x4 pose = before + (PoseAt(bone, min(frame + 1.0, frames - 1.0)) - before) * fract(frame);
    gl_Position = Project(vec4(a_position, 1.0) * pose);

    vec3 ownNormal = vec4(a_normal, 0.0) * pose;
    vec3 normal = normalize(mat3(a_transform) * ownNormal);
    vec3 toEye = -vec3(u_viewProjection[0].w, u_viewProjection[1].w, u_viewProjection[2].w);
    float gloss = a_uv.x;
    float glow = 2.0 * fract(a_uv.y);

    vec3 paint = mix(a_color.rgb, u_color.rgb, a_color.a);
    // Darker toward the outline, which keeps a soldier apart from its neighbours in a crowd.
    float edge = 1.0 - abs(dot(normal, toEye));
    vec3 lit = paint * Light(ownNormal) * mix(vec3(1.0), kEdgeShade, edge * edge * edge);
    float shine = smoothstep(0.84, 0.99, dot(normal, normalize(kToSun + toEye)));
    lit += shine * (0.06 + 0.3 * gloss);

    vec3 color = mix(mix(min(lit, 1.0), paint, glow), u_pallor.rgb, u_pallor.a);
    v_color = Premultiply(vec4(color, u_color.a));
}
#endif
