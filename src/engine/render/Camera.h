#pragma once
// An orthographic camera looking along +z at the world (y up; things at z 0 are in front of a camera
// at z -10). orthographicSize is half the view's height in world units; the view's width follows the
// screen's aspect. Screen points are pixels of the screen size in EngineOptions, origin at the lower
// left, y up (the canvases' space).
//
// Several cameras may be active: each fills the whole screen, drawn in order of depth, so the world is
// seen through the one of the highest depth (ViewOf); the HUD is drawn once over it. A close-up camera
// of a higher depth, enabled for a moment, thus shows over the main one and leaves it where it is.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Engine;

class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;  // cameras of a higher depth draw over those of a lower one

    // The first active camera tagged "MainCamera", else the first active one; none without any.
    static Camera* main();
    static Camera* MainOf(const Engine& engine);
    // The active camera the world is drawn through: the highest depth; on a tie the main one, then the
    // first found. None without any.
    static Camera* ViewOf(const Engine& engine);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float pixelsPerUnit() const;

    // z of the result: the point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the screen point: the distance in front of the camera to place the world point at.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport points: (0, 0) lower left to (1, 1) upper right.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The world rectangle the camera sees.
    Rect ViewRect() const;

    void Awake() override;
    void OnEnable() override;
    ~Camera() override;

    void Fields(FieldVisitor& f) override;

private:
    // Listed with the engine's cameras from when it wakes until it goes (see Camera.cpp).
    void Enlist();
    class CameraList* list_ = nullptr;
};

}  // namespace engine
