/*
 * Moves the engine's camera by gathering the wishes of keys, screen edges, mouse drag and shake
 * into one step per frame, after the zoom is settled. Position and distance live in the engine's
 * camera alone; two setters write them and bring the audio listener along each time. A zoom
 * target, if set, is approached over many frames until the wheel or a restore cancels it. Update
 * also holds the position within the map, which the direct jumps leave to the next frame.
 */
#include "view/camera_moves.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/general.h"
#include "engine/engine.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "things/thing.h"
#include "view/manage_cursors.h"
#include "view/map_space.h"
#include "world/tract.h"

namespace tl {
namespace {

constexpr float kZoomPerWheelNotch = 0.1F;

RectInt InMapUnits(const Rect& area) {
    const V2Int least = WorldToMap(area.Min());
    // A size is converted like a point, which holds only as long as the origins of world and map
    // coincide.
    const V2Int size = WorldToMap(area.Size());
    return {least.x, least.y, size.x, size.y};
}

float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

}  // namespace

CameraMoves::CameraMoves(Engine& engine, const General& general, ManageCursors& cursors)
    : engine_(engine), general_(general), cursors_(cursors) {
    ResetCameraDistance();
}

void CameraMoves::Update() {
    if (general_.isPaused) {
        // Forgets the grip, so that pointer movement during the pause does not make the view jump
        // afterwards. Clicks on the screen arrows stay stored until play goes on.
        draggedFrom_.reset();
        return;
    }
    // Comes first, so that the step and the drag below use the new distance.
    Zoom();
    // Grows with the distance, so that panning looks equally fast at each zoom. At distance 5 a
    // frame of 20 milliseconds gives 0.125 times the scroll speed.
    const float step = general_.settings.scrollSpeed * CameraDistance() * 1.25F * Seconds(general_.dTime);
    MoveTo(OverTheMap(Position() + KeyDirection() * step + EdgeDirection() * (step / 2) + Drag() + Shake()));
}

void CameraMoves::Zoom() {
    if (const float notches = engine_.platform.input.Wheel(); notches != 0) {
        // The wheel takes over from a glide that is still under way.
        cameraDistanceTarget_.reset();
        ChangeZoom(notches * kZoomPerWheelNotch);
    } else if (cameraDistanceTarget_) {
        // Covers a twentieth of what is left per frame: from 7 towards 5 the first step gives 6.9.
        // It would never quite arrive, so the last 0.005 is jumped and the target cleared. A
        // target must lie within the distance limits, or the glide would not end.
        SetDistance(std::lerp(CameraDistance(), *cameraDistanceTarget_, 0.05F));
        if (std::abs(CameraDistance() - *cameraDistanceTarget_) < 0.005F) {
            SetDistance(*std::exchange(cameraDistanceTarget_, std::nullopt));
        }
    }
}

// The further out, the larger the step.
void CameraMoves::ChangeZoom(float scrollDelta) {
    // At distance 70 the stride is 2 cubed, or 8; at 7 it is 1.1 cubed, about 1.33.
    const float stride = std::pow(CameraDistance() / kCameraDistanceMax + 1, 3.0F);
    SetDistance(CameraDistance() - general_.settings.zoomSpeed * scrollDelta * stride);
}

// Right wins over left, and down over up.
Vec2 CameraMoves::KeyDirection() {
    const Input& input = engine_.platform.input;
    const auto wants = [&](bool& isClicked, bool isHeld, Key letter, Key arrow) {
        // The click is consumed first, so that it pans one step only, even when another input
        // already asks for the same way. Typing in a text field silences the keys but not the
        // arrows on the screen.
        return std::exchange(isClicked, false) || isHeld ||
               (!engine_.canvas.IsTyping() && (input.Held(letter) || input.Held(arrow)));
    };
    MoveDiTu& arrows = moveDiTu;
    Vec2 way;
    if (wants(arrows.IsLeft, arrows.IsLongLeft, Key::A, Key::Left)) way.x = -1;
    if (wants(arrows.IsRight, arrows.IsLongRight, Key::D, Key::Right)) way.x = 1;
    if (wants(arrows.IsUp, arrows.IsLongUp, Key::W, Key::Up)) way.y = 1;
    if (wants(arrows.IsDown, arrows.IsLongDown, Key::S, Key::Down)) way.y = -1;
    return way;
}

Vec2 CameraMoves::EdgeDirection() {
    constexpr float kEdge = 5;
    const Input& input = engine_.platform.input;
    if (!general_.settings.edgeScrollSetting || !input.HasFocus()) return {};

    Vec2 way;
    const auto scroll = [this, &way](bool isAtEdge, Vec2 outward, const auto& setCursor) {
        if (!isAtEdge) return;
        // Adds up, so that a corner scrolls both ways at once.
        way += outward;
        // Replaces only the default cursor, so one that stands for something else survives at the
        // edge.
        if (cursors_.Type() == CursorType::Default) setCursor();
    };
    const Vec2 pointer = input.Pointer();
    const Vec2 screen = engine_.platform.screen.Size();
    scroll(pointer.x <= kEdge, {-1, 0}, [this] { cursors_.SetCursorScrollLeft(); });
    scroll(pointer.x >= screen.x - kEdge, {1, 0}, [this] { cursors_.SetCursorScrollRight(); });
    scroll(pointer.y >= screen.y - kEdge, {0, -1}, [this] { cursors_.SetCursorScrollUp(); });
    scroll(pointer.y <= kEdge, {0, 1}, [this] { cursors_.SetCursorScrollDown(); });
    // Away from the edges only a scroll cursor is taken back.
    if (way == Vec2{} && cursors_.IsEdgeScrolling()) cursors_.SetCursorDefault();
    return way;
}

// The middle button holds on to the ground.
Vec2 CameraMoves::Drag() {
    const Input& input = engine_.platform.input;
    // Clears the grip each frame and sets it again only while the button is held. The first frame
    // therefore yields no movement, and letting go ends the drag.
    const std::optional<Vec2> from = std::exchange(draggedFrom_, std::nullopt);
    if (!input.Held(Key::MiddleButton)) return {};
    draggedFrom_ = input.Pointer();
    // Both points go through the same camera, so only their distance counts. Old minus new moves
    // the camera against the pointer: a pull of 2 to the right shifts it 2 to the left.
    return from ? engine_.camera.ScreenToWorld(*from) - engine_.camera.ScreenToWorld(input.Pointer()) : Vec2{};
}

void CameraMoves::ScreenShake() {
    constexpr float kDefaultShake = 0.002F;
    constexpr float kMaxShake = 0.05F;
    // Adds up over calls: a single one stays below the threshold in Shake and shows nothing, while
    // several in quick succession do.
    screenShakeDistance_ = std::min(kMaxShake, screenShakeDistance_ + kDefaultShake);
}

Vec2 CameraMoves::Shake() {
    constexpr float kScreenShakeDistanceReduction = 0.025F;
    constexpr float kMinShakeTreshold = 0.01F;

    const float amplitude = screenShakeDistance_;
    // Fades with match time. From the full 0.05 it takes about 1.6 seconds to sink to the
    // threshold of 0.01, where the shaking stops.
    screenShakeDistance_ = std::max(0.0F, amplitude - kScreenShakeDistanceReduction * Seconds(general_.dTime));
    if (screenShakeDistance_ < kMinShakeTreshold) return {};
    return {engine_.random.Between(-amplitude, amplitude), engine_.random.Between(-amplitude, amplitude)};
}

Vec2 CameraMoves::OverTheMap(Vec2 position) const {
    const int half = kTractPitch * (general_.mapSize - 1) / 2;
    const Vec2 centre = MapToWorld({half, half});
    const float centreX = centre.x;
    // Since centreX equals centre.x, x runs from 0 to twice the centre. The same half width serves
    // for y, so the area is a square in world units. A map of size 1 leaves a single point.
    return {std::clamp(position.x, centre.x - centreX, centre.x + centreX),
            std::clamp(position.y, centre.y - centreX, centre.y + centreX)};
}

void CameraMoves::ZoomAndPanForGameStart() {
    // Starts at 7 and lets Zoom glide in to 5 over the following frames.
    SetDistance(kCameraDistanceMax / 10);
    cameraDistanceTarget_ = kDefaultCameraDistance;
}

void CameraMoves::ToV2Int(V2Int point) {
    MoveTo(MapToWorld(point));
}

void CameraMoves::ToTract(const Tract& tract) {
    ToV2Int(tract.currentPos);
}

void CameraMoves::CameraToThing(const Thing& thing) {
    ToV2Int(thing.currentPos);
}

void CameraMoves::MoveCamera(Vec2 axes) {
    MoveTo(Position() + axes * 0.3F);
}

void CameraMoves::Restore(Vec2 position, float distance) {
    // Otherwise a glide still under way would pull the camera off the restored distance.
    cameraDistanceTarget_.reset();
    SetDistance(distance);
    MoveTo(OverTheMap(position));
}

void CameraMoves::OnMapGenerated() {
    // Without a start tract the camera stays where it is.
    if (const Tract* start = general_.locallyControlledPlayer->startTract) ToTract(*start);
}

void CameraMoves::OnMatchStarted(bool /*firstMatchEver*/) {
    ResetCameraDistance();
    if (general_.noMoreIntro) ZoomAndPanForGameStart();
}

void CameraMoves::SetDistance(float distance) {
    // The limits are applied here, so callers may pass distances beyond them.
    engine_.camera.orthographicSize = std::clamp(distance, kCameraDistanceMin, kCameraDistanceMax);
    MoveAudioListenerInScene();
}

void CameraMoves::MoveTo(Vec2 position) {
    engine_.camera.position = position;
    MoveAudioListenerInScene();
}

// The listener hovers with the camera.
void CameraMoves::MoveAudioListenerInScene() {
    engine_.soundStage.listenerPosition = Position();
    engine_.soundStage.listenerHeight = CameraDistance();
}

Vec2 CameraMoves::Position() const {
    return engine_.camera.position;
}

float CameraMoves::CameraDistance() const {
    return engine_.camera.orthographicSize;
}

float CameraMoves::DistanceFromV2Point(V2Int point) const {
    return (MapToWorld(point) - Position()).Length();
}

RectInt CameraMoves::VisibleRectWorld() const {
    // The margin narrows with the distance, 900 pixels at 4 and 300 at 36, and is then turned into
    // world units for the camera's area.
    const float marginPixels = 1800 / std::sqrt(CameraDistance());
    return InMapUnits(engine_.camera.VisibleArea().Grown(marginPixels / engine_.camera.PixelsPerUnit()));
}

RectInt CameraMoves::VisibleRectWorldSmall() const {
    return InMapUnits(engine_.camera.VisibleArea());
}

}  // namespace tl
