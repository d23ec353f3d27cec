// The level curtain: round spots of ink grow over the picture, from its middle out to its corners, until at
// _Transition 1 the ink covers all of it.
uniform float _Transition;
uniform vec4 _InkColor;
// How many spots across and down the picture; square spots on a picture of the design size.
uniform vec2 _Cells;

vec4 Shade(vec4 color, vec2 uv) {
    vec2 cells = max(_Cells, vec2(1.0));
    vec2 place = uv * cells;
    vec2 cell = floor(place);
    // 0 for the spot in the middle, 1 for those in the corners.
    float fromMiddle = length((cell + 0.5) / cells - 0.5) / 0.7072;
    float grown = clamp(2.0 * _Transition - fromMiddle, 0.0, 1.0);
    // At 0.75 of a cell a spot has covered its cell's corners, 0.707 away.
    float radius = grown * 0.75;
    float ink = 1.0 - smoothstep(radius - 0.03, radius, length(fract(place) - 0.5));
    return mix(color, vec4(_InkColor.rgb, 1.0) * color.a, ink * step(0.001, _Transition));
}
