/*
 * Builds a brush's convex hull from its side planes and reports the first fault that makes the
 * hull unusable. Each side's three points give a unit normal and a distance. Each face starts as a
 * square 2 * kFar on a side, centred on the plane's point nearest the origin, and is clipped
 * against every other plane, swapping two buffers after each clip. The clipped faces give the
 * bounds, the volume and the first empty side. Contains then tests a point against every plane
 * with a slack.
 */
#include "brush_hull.h"

#include <algorithm>
#include <cmath>

namespace vendrel::preview {
namespace {

// Far beyond the world's bounds: a face that still reaches this far is not closed.
constexpr double kFar = 1 << 18;
constexpr double kOpenLimit = kFar / 4;
constexpr double kEpsilon = 1e-6;

using Plane = HullPlane;

bool ToPlane(const SidePlane& side, Plane& plane) {
  // The normal is (p0 - p1) x (p2 - p1). Nearly collinear points give a length below 1e-6, and
  // that side counts as degenerate.
  const Vec3 n = Cross(side.points[0] - side.points[1], side.points[2] - side.points[1]);
  const double length = std::sqrt(Dot(n, n));
  if (length < kEpsilon) return false;
  plane.normal = n * (1 / length);
  plane.distance = Dot(plane.normal, side.points[1]);
  return true;
}

std::vector<Vec3> HugeSquare(const Plane& plane) {
  const Vec3 n = plane.normal;
  // The helper must not lie near the normal, or their cross product would vanish. For a floor
  // plane with normal (0, 0, 1), the x axis is used.
  const Vec3 helper = std::fabs(n.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
  Vec3 u = Cross(helper, n);
  u = u * (1 / std::sqrt(Dot(u, u)));
  const Vec3 v = Cross(n, u);
  const Vec3 centre = n * plane.distance;
  return {centre + (u + v) * kFar, centre + (v - u) * kFar, centre - (u + v) * kFar,
          centre + (u - v) * kFar};
}

// The corner after corner i, the first after the last.
const Vec3& NextCorner(const std::vector<Vec3>& polygon, std::size_t i) {
  return i + 1 == polygon.size() ? polygon[0] : polygon[i + 1];
}

// Writes into `kept` the part of the polygon inside the plane's half-space. A kit checks
// tens of thousands of brushes a room: the polygons are clipped in two buffers reused.
void Clip(const std::vector<Vec3>& polygon, const Plane& plane, std::vector<Vec3>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 a = polygon[i];
    const Vec3 b = NextCorner(polygon, i);
    const double da = Dot(plane.normal, a) - plane.distance;
    const double db = Dot(plane.normal, b) - plane.distance;
    // A corner up to 1e-6 outside the plane still counts as kept. A crossing point is added only
    // when an edge goes from clearly outside to clearly inside, or back, at the fraction da / (da
    // - db) along it: da 2 and db -2 put it halfway.
    if (da <= kEpsilon) kept.push_back(a);
    if ((da > kEpsilon && db < -kEpsilon) || (da < -kEpsilon && db > kEpsilon)) {
      kept.push_back(a + (b - a) * (da / (da - db)));
    }
  }
}

double Area(const std::vector<Vec3>& polygon, Vec3 normal) {
  Vec3 sum;
  // The summed cross products of consecutive corners, projected on the normal, are twice the
  // polygon's area.
  for (std::size_t i = 0; i < polygon.size(); ++i) sum = sum + Cross(polygon[i], NextCorner(polygon, i));
  return std::fabs(Dot(sum, normal)) / 2;
}

}  // namespace

// A point is inside when it lies no more than slack in front of every plane; an empty plane list
// contains every point.
bool BrushHull::Contains(Vec3 point, double slack) const {
  for (const Plane& plane : planes) {
    if (Dot(plane.normal, point) - plane.distance > slack) return false;
  }
  return true;
}

BrushHull BuildHull(const std::vector<SidePlane>& sides) {
  BrushHull hull;
  std::vector<Plane> planes(sides.size());
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (!ToPlane(sides[i], planes[i])) {
      hull.fault = HullFault::DegeneratePlane;
      hull.faultySide = i;
      return hull;
    }
  }
  hull.planes = planes;
  hull.faces.resize(sides.size());
  hull.low = {kFar, kFar, kFar};
  hull.high = {-kFar, -kFar, -kFar};
  bool open = false;
  std::size_t emptySide = sides.size();
  std::vector<Vec3> clipped;
  for (std::size_t i = 0; i < planes.size(); ++i) {
    std::vector<Vec3> face = HugeSquare(planes[i]);
    for (std::size_t j = 0; j < planes.size() && !face.empty(); ++j) {
      if (j == i) continue;
      Clip(face, planes[j], clipped);
      face.swap(clipped);
    }
    // A face with fewer than three corners or almost no area is emptied; only the first such side
    // is recorded.
    if (face.size() < 3 || Area(face, planes[i].normal) < kEpsilon) {
      if (emptySide == sides.size()) emptySide = i;
      face.clear();
    }
    for (const Vec3& corner : face) {
      if (std::fabs(corner.x) > kOpenLimit || std::fabs(corner.y) > kOpenLimit ||
          std::fabs(corner.z) > kOpenLimit) {
        open = true;
      }
      hull.low = {std::min(hull.low.x, corner.x), std::min(hull.low.y, corner.y), std::min(hull.low.z, corner.z)};
      hull.high = {std::max(hull.high.x, corner.x), std::max(hull.high.y, corner.y),
                   std::max(hull.high.z, corner.z)};
    }
    // Each face adds its distance from the origin times its area over three, the volume of the
    // pyramid from the origin to that face; over a closed hull these add up to its volume.
    if (!face.empty()) hull.volume += Dot(planes[i].normal, face[0]) * Area(face, planes[i].normal) / 3;
    hull.faces[i] = std::move(face);
  }
  // Faults are judged in order: open (a corner beyond kFar / 4, or fewer than four sides), then no
  // volume, then an empty side.
  if (open || sides.size() < 4) {
    hull.fault = HullFault::Open;
  } else if (hull.volume < 1e-3) {
    hull.fault = HullFault::NoVolume;
  } else if (emptySide != sides.size()) {
    hull.fault = HullFault::SideOutside;
    hull.faultySide = emptySide;
  }
  return hull;
}

}  // namespace vendrel::preview
