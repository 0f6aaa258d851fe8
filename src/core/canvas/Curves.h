#pragma once
// The curves every vector backend draws alike: elliptic arcs in cubic pieces
// and the hatch of a hatched ellipse, in device units with y downwards.
#include <vector>

struct PointF {
  double x = 0, y = 0;
};

struct Segment {
  PointF a, b;
};

// Angle of direction (dx, dy) on the ellipse with semi-axes a, b, in the
// parametric form; dy is device-down.
double ParametricDegrees(double dx, double dy, double a, double b);

// Where an arc from the ray towards s to the ray towards e (both relative to
// the centre) starts and how far it turns, counter-clockwise on the page: (0, 360].
struct ArcAngles {
  double start = 0, sweep = 0;
};
ArcAngles ArcAnglesBetween(PointF s, PointF e, double a, double b);

// The arc of the ellipse centred at c with semi-axes a, b from parametric
// angle start over sweep (degrees, counter-clockwise on screen; clockwise when
// negative) in cubic pieces of at most a quarter turn: the start point, then
// control, control and end point of each piece. whole rounds every point to whole device units.
std::vector<PointF> ArcCurve(PointF c, double a, double b, double start, double sweep, bool whole);

// A hatched brush's lines inside the ellipse centred at c: rising 45 degrees
// from left to right, step apart along x, on one grid for the whole page so
// that hatched shapes laid over each other look as one. None when finer than the eye sees.
std::vector<Segment> HatchLines(PointF c, double a, double b, double step);

// Device units between a hatched brush's lines: 2 mm on the page, 8 under a pixel mapping.
double HatchStep(bool hiMetric, double devPerLogical);

// The dots and gaps of a dotted hairline on paper or in a vector file: every
// 0.15 mm, as a device pixel there is far too small to show as a dot.
double HairlineDot(double devPerLogical);

// Whether a box of that size is drawn as a disc: round within one part in a hundred.
bool IsRoundBox(double width, double height);
