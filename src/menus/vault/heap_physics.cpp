/*
 * Runs a Box2D world in which treasure falls onto a floor between two walls. Callers use room
 * pixels and degrees, which are turned into metres and radians on the way in and back on the way
 * out. Add creates a moving body and lists it as loose; Step advances the world and then makes the
 * bodies that have come to rest static and takes them off the list. With an empty list Step does
 * nothing until the next Add.
 */
#include "menus/vault/heap_physics.h"

#include <box2d/box2d.h>

#include <numbers>

#include "menus/vault/vault_room.h"

namespace tl {
namespace {

constexpr float kPixelsPerMetre = 64;  // a power of two, so that a position comes back exactly
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// In metres per second squared at reach 1, which makes 24 * 64 = 1536 pixels per second squared.
constexpr float kGravity = 24;
constexpr float kFriction = 0.45F;
constexpr float kBounce = 0.25F;
constexpr float kRollingDrag = 4;

b2Vec2 ToMetres(Vec2 pixels) {
    return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre};
}

// A body definition is static unless told otherwise, so blocks never move. SetAsBox wants half
// extents, hence the halved size. Box2D mixes friction as the root of the product, so a piece on a
// block gets about 0.67, the root of 1 * 0.45.
void AddBlock(b2World& world, const Rect& block) {
    b2BodyDef definition;
    definition.position = ToMetres(block.Centre());
    const b2Vec2 half = ToMetres(block.Size() / 2);
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 1;
    world.CreateBody(&definition)->CreateFixture(&fixture);
}

// Box2D has no capsules; a box with its corners cut off rolls and stacks much like one.
b2PolygonShape Capsule(b2Vec2 half) {
    // For a square, 0.58 gives nearly a regular octagon. A half size of 2 by 1 gives a cut of
    // 0.58, with corners at (2, 0.42) and (1.42, 1). Eight corners are also the most that a Box2D
    // polygon holds by default.
    const float cut = std::min(half.x, half.y) * 0.58F;
    const b2Vec2 corners[] = {{half.x, half.y - cut},  {half.x - cut, half.y},  {cut - half.x, half.y},
                              {-half.x, half.y - cut}, {-half.x, cut - half.y}, {cut - half.x, -half.y},
                              {half.x - cut, -half.y}, {half.x, cut - half.y}};
    b2PolygonShape shape;
    shape.Set(corners, std::size(corners));
    return shape;
}

// Only a fixed body whose centre is lower counts, so loose neighbours never hold each other up.
bool Carries(const b2Body& below, const b2Body& above) {
    return below.GetType() == b2_staticBody && below.GetPosition().y < above.GetPosition().y;
}

// The contact list also has pairs whose bounding boxes merely overlap, so each contact is asked
// whether it really touches.
bool LiesOnTheHeap(const b2Body& body) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (edge->contact->IsTouching() && Carries(*edge->other, body)) return true;
    }
    return false;
}

struct CarrierSearch : b2QueryCallback {
    explicit CarrierSearch(const b2Body& load) : carried(load) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // Returning false ends the query, so a hit is never overwritten by a later fixture. The
        // query also reports the carried body itself, which fails the test because it isn't below
        // itself.
        found = Carries(*fixture->GetBody(), carried);
        return !found;
    }

    const b2Body& carried;
    bool found = false;
};

}  // namespace

Vec2 HeapBody::Position() const {
    const b2Vec2& metres = body_->GetPosition();
    return Vec2{metres.x, metres.y} * kPixelsPerMetre;
}

float HeapBody::Rotation() const {
    return body_->GetAngle() / kRadiansPerDegree;
}

// Sets the speeds outright instead of applying an impulse, so the mass of the body plays no part.
void HeapBody::Push(Vec2 velocity, float degreesPerSecond) {
    body_->SetLinearVelocity(ToMetres(velocity));
    body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void HeapBody::HoldAt(float degrees) {
    body_->SetFixedRotation(true);
    body_->SetTransform(body_->GetPosition(), degrees * kRadiansPerDegree);
}

// Gravity keeps pace with the reach, so that a fall looks the same from any distance.
HeapPhysics::HeapPhysics(float reach) : world_(std::make_unique<b2World>(b2Vec2(0, -kGravity * reach))) {
    using namespace vault_room;
    // The walls move apart around the middle as the reach grows, while the floor keeps its height.
    const float halfWidth = kHalfWidth * reach;
    AddBlock(*world_, Rect::Between({kBounds.x, -kSize.y}, {kBounds.Max().x, kFloor}));
    AddBlock(*world_, Rect::Between(kBounds.Min(), {kMiddle - halfWidth, kBounds.Max().y}));
    AddBlock(*world_, Rect::Between({kMiddle + halfWidth, kFloor}, kBounds.Max()));
}

// Defined here because the header only declares b2World, and unique_ptr needs the complete type to
// delete it.
HeapPhysics::~HeapPhysics() = default;

HeapBody HeapPhysics::Add(Vec2 position, Vec2 size) {
    // Keeps a picture without a size from giving a shape without area, which Box2D can't build.
    constexpr float kSmallest = 4;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToMetres(position);
    definition.angularDamping = kRollingDrag;
    const b2PolygonShape shape = Capsule(ToMetres(Vec2{std::max(size.x, kSmallest), std::max(size.y, kSmallest)} / 2));
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.friction = kFriction;
    fixture.restitution = kBounce;

    b2Body* body = world_->CreateBody(&definition);
    body->CreateFixture(&fixture);
    loose_.push_back({body});
    return HeapBody(*body);
}

// Asks for overlapping bounding boxes instead of contacts, because contacts appear only once the
// world has stepped. If nothing carries the body, it stays loose and falls. A fixed one leaves the
// loose list at the next Step.
void HeapPhysics::FixIfCarried(HeapBody handle, float tiltDegrees) {
    b2Body& body = *handle.body_;
    CarrierSearch search(body);
    world_->QueryAABB(&search, body.GetFixtureList()->GetAABB(0));
    if (!search.found) return;
    body.SetType(b2_staticBody);
    // A body that is already held, as crowns are, keeps its own tilt.
    if (!body.IsFixedRotation()) handle.HoldAt(tiltDegrees);
}

void HeapPhysics::Step(float seconds) {
    constexpr float kUsualStep = 1.0F / 60;
    constexpr float kLongestFrame = 3 * kUsualStep;
    constexpr int kVelocityIterations = 6;
    constexpr int kPositionIterations = 2;
    if (IsAtRest()) return;

    // A longer frame is cut to 0.05 s, so the fall slows down instead of taking coarse steps. A
    // frame of 0.04 s gives round(2.4) = 2 steps of 0.02 s; a very short one still gets one step.
    seconds = std::min(seconds, kLongestFrame);
    const float steps = std::max(1.0F, std::round(seconds / kUsualStep));
    for (float step = 0; step < steps; ++step) world_->Step(seconds / steps, kVelocityIterations, kPositionIterations);
    FixTheCalm(seconds);
}

void HeapPhysics::FixTheCalm(float seconds) {
    constexpr float kCalmSpeed = 0.25F;
    constexpr float kCalmEnough = 0.3F;
    constexpr float kLongestTumble = 5;  // one that is wedged between fixed ones would tremble for ever
    for (Loose& loose : loose_) {
        b2Body& body = *loose.body;
        // The calm has to be unbroken: one faster frame starts the count again. The limit of 0.25
        // metres a second is 16 pixels a second.
        loose.calmSeconds = body.GetLinearVelocity().Length() < kCalmSpeed ? loose.calmSeconds + seconds : 0;
        loose.seconds += seconds;
        const bool isDone = loose.calmSeconds > kCalmEnough || loose.seconds > kLongestTumble;
        // Being calm or out of time isn't enough without a fixed body below, or a piece could
        // freeze in mid-air at the top of its bounce. A body that Box2D has put to sleep is fixed
        // at once.
        if (!body.IsAwake() || (isDone && LiesOnTheHeap(body))) body.SetType(b2_staticBody);
    }
    std::erase_if(loose_, [](const Loose& loose) { return loose.body->GetType() == b2_staticBody; });
}

}  // namespace tl
