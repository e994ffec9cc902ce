#pragma once

#include <memory>

namespace engine {

class Engine;
class GameObject;
class Component;

namespace detail {

class EngineCore;

// Shared with every Ref to the object, so a handle can outlive the memory it points at.
struct Life {
    bool alive = true;
};

} // namespace detail

// Common base of scene objects and components: identity, the destroy mark and the life flag
// that weak handles test.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { mLife->alive = false; }

    // True from Destroy until the end of the frame, while the object still exists.
    bool IsMarkedForDestroy() const { return mMarkedForDestroy; }

    const std::shared_ptr<detail::Life>& GetLife() const { return mLife; }

protected:
    Object() : mLife(std::make_shared<detail::Life>()) {}

private:
    friend class Engine;
    friend class detail::EngineCore;
    friend class GameObject;
    friend class Component;

    std::shared_ptr<detail::Life> mLife;
    bool mMarkedForDestroy = false;
};

} // namespace engine
