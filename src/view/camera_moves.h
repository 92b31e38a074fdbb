#pragma once

#include <optional>

#include "core/match_listener.h"
#include "geometry/rect_int.h"
#include "platform/vec2.h"

namespace tl {

class Engine;
class General;
class ManageCursors;
class Thing;
class Tract;

// Zooms, pans and shakes the camera, keeps it over the map and tells what is in view.
class CameraMoves : public MatchListener {
public:
    static constexpr float kCameraDistanceMin = 1;
    static constexpr float kCameraDistanceMax = 70;
    static constexpr float kDefaultCameraDistance = 5;
    static constexpr float kCameraDistanceMaxWherePeopleNoticeAttacks = 35;

    // The arrows on the screen: a click pans one step, holding one pans every frame.
    struct MoveDiTu {
        bool IsUp = false;
        bool IsDown = false;
        bool IsLeft = false;
        bool IsRight = false;
        bool IsLongUp = false;
        bool IsLongDown = false;
        bool IsLongLeft = false;
        bool IsLongRight = false;
    };

    CameraMoves(Engine& engine, const General& general, ManageCursors& cursors);

    // Stands still while the match is paused.
    void Update();

    void ChangeZoom(float scrollDelta);
    void ZoomToDistance() { cameraDistanceTarget_ = kCameraDistanceMax / 2; }
    void ZoomAndPanForGameStart();
    void ScreenShake();
    void ToV2Int(V2Int point);
    void ToTract(const Tract& tract);
    void CameraToThing(const Thing& thing);
    // By the joystick's axes, each from -1 to 1.
    void MoveCamera(Vec2 axes);
    // Where a saved game left it.
    void Restore(Vec2 position, float distance);

    Vec2 Position() const;
    float CameraDistance() const;
    float DistanceFromV2Point(V2Int point) const;
    // In map units: the screen with a wide margin, and the screen alone.
    RectInt VisibleRectWorld() const;
    RectInt VisibleRectWorldSmall() const;

    void OnMapGenerated() override;
    void OnMatchStarted(bool firstMatchEver) override;

    MoveDiTu moveDiTu;

private:
    void ResetCameraDistance() { SetDistance(kDefaultCameraDistance); }
    void SetDistance(float distance);
    void MoveTo(Vec2 position);
    void MoveAudioListenerInScene();
    void Zoom();
    Vec2 KeyDirection();
    Vec2 EdgeDirection();
    Vec2 Drag();
    Vec2 Shake();
    Vec2 OverTheMap(Vec2 position) const;

    Engine& engine_;
    const General& general_;
    ManageCursors& cursors_;
    std::optional<float> cameraDistanceTarget_;
    std::optional<Vec2> draggedFrom_;
    float screenShakeDistance_ = 0;
};

}  // namespace tl
