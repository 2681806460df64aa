#pragma once

#include <box2d/box2d.h>

/// Hears of contacts from inside the world's step, where no body may be made, moved or destroyed.
class Box2DContactListenerDelegate {
public:
    virtual void onBeginContact(b2Contact* contact) = 0;
    virtual void onEndContact(b2Contact*) {}
    virtual void onPreSolve(b2Contact*, const b2Manifold* /*oldManifold*/) {}
    virtual void onPostSolve(b2Contact*, const b2ContactImpulse*) {}

protected:
    ~Box2DContactListenerDelegate() = default;
};

/// Hands a world's contacts on to a delegate.
class Box2DContactListener final : public b2ContactListener {
public:
    explicit Box2DContactListener(Box2DContactListenerDelegate& delegate) : delegate_(delegate) {}

private:
    void BeginContact(b2Contact* contact) override { delegate_.onBeginContact(contact); }
    void EndContact(b2Contact* contact) override { delegate_.onEndContact(contact); }
    void PreSolve(b2Contact* contact, const b2Manifold* old) override { delegate_.onPreSolve(contact, old); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        delegate_.onPostSolve(contact, impulse);
    }

    Box2DContactListenerDelegate& delegate_;
};
