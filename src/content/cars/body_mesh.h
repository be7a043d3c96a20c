#pragma once

#include "content/cars/body_surface.h"
#include "content/cars/mesh_builder.h"

namespace dravelin {

// The lamps of a car, each drawn by a renderer of its own so that it can be lit alone.
enum class Lamp { Head, Tail, Brake, Reverse, IndicatorLeft, IndicatorRight };

// Where the driver sits, for the cabin and the cameras.
struct DriverPlace {
    Vec3 seat;  // Middle of the driver's seat cushion.
    Vec3 eye;
    Vec3 wheel;  // Centre of the steering wheel.
    float wheelTiltDegrees = 25;
    Vec3 dashboard;  // Middle of the top of the dashboard.
};

DriverPlace DriverPlaceOf(const BodySurface& body);

// The painted shell with its glass, trim, grille, intakes, door lines, mirrors and tail pipes.
void AddShell(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail);
// What is seen through the windows: the lining, seats, dashboard. The cockpit is the finer one the driver sees.
void AddCabin(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail, bool cockpit);
// A lamp's lenses; grown and dark, the surround that frames them in the shell.
void AddLamp(MeshBuilder& mesh, const BodySurface& body, const BodyDetail& detail, Lamp lamp,
             Surface surface = Surface::Lamp, float grow = 0, float lift = 0.004f);
// How far in from each corner of an end face its lamps reach.
float CapLampWidth(const BodySurface& body);
// Plates lie in the plane of x and y, facing +z; the front one faces forward, the rear one back.
Vec3 PlatePosition(const BodySurface& body, float sign);
// A steering wheel in the x-y plane, facing -z, centred on the origin.
void AddSteeringWheel(MeshBuilder& mesh, bool fine);

// Helpers for things that sit on the body.
// `taper` is the share of the range t0..t1 that is kept at z0 (1 at z1), for lamps that sweep to a point.
void AddSurfacePatch(MeshBuilder& mesh, const BodySurface& body, float z0, float z1, float t0, float t1, float side,
                     int rows, int columns, float lift, Surface surface, float taper = 1, bool taperAtZ0 = true);
void AddCapPatch(MeshBuilder& mesh, const BodySurface& body, float sign, float x0, float x1, float y0, float y1,
                 float lift, Surface surface, int rows = 1, int columns = 1);

}  // namespace dravelin
