#pragma once

#include <memory>
#include <vector>

#include "platform/vec2.h"

class b2Body;
class b2World;

namespace tl {

// A capsule in the heap; a small value, valid as long as its HeapPhysics. Lengths are the room's pixels.
class HeapBody {
public:
    explicit HeapBody(b2Body& body) : body_(&body) {}

    Vec2 Position() const;
    float Rotation() const;  // degrees anticlockwise
    void Push(Vec2 velocity, float degreesPerSecond);
    // From now on it slides, but never rolls.
    void HoldAt(float degrees);

private:
    friend class HeapPhysics;

    b2Body* body_;
};

// Lets bodies fall and pile up between the vault's walls. One that comes to rest on the heap becomes a fixed part of
// it, so a step costs only as much as the few that still move, however large the heap has grown.
class HeapPhysics {
public:
    explicit HeapPhysics(float reach);
    ~HeapPhysics();

    HeapBody Add(Vec2 position, Vec2 size);
    // Fixes the body where it is, if the floor or a fixed body is close enough below to carry it.
    void FixIfCarried(HeapBody body, float tiltDegrees);
    void Step(float seconds);

    bool IsAtRest() const { return loose_.empty(); }

private:
    struct Loose {
        b2Body* body;
        float seconds = 0;
        float calmSeconds = 0;
    };

    void FixTheCalm(float seconds);

    std::unique_ptr<b2World> world_;
    std::vector<Loose> loose_;
};

}  // namespace tl
