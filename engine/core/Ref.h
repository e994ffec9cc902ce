#pragma once

#include "engine/core/GameError.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
std::string DemangledName(const std::type_info& type);
}

// A weak handle to an object or component (or to an interface one of them implements).
// It turns dead when its target's memory is freed at the end of the frame of its Destroy;
// until then the target is alive and reachable, as code later in that frame expects.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // T may be an interface: the target must then also be an engine object.
    Ref(T& target) : mTarget(&target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            mLife = static_cast<const Object&>(target).GetLife();
        } else {
            static_assert(std::is_polymorphic_v<T>, "Ref<T> of a non-engine type needs a polymorphic T");
            const Object* object = dynamic_cast<const Object*>(&target);
            if (object == nullptr) {
                throw ArgumentError("Ref<" + detail::DemangledName(typeid(T)) +
                                    "> target is not an engine object");
            }
            mLife = object->GetLife();
        }
    }

    Ref(T* target) : Ref() {
        if (target != nullptr) *this = Ref(*target);
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : mTarget(other.Get()), mLife(other.GetLifeToken()) {
        if (mTarget == nullptr) mLife.reset();
    }

    bool IsAlive() const { return mLife != nullptr && mLife->alive; }
    explicit operator bool() const { return IsAlive(); }

    T* Get() const { return IsAlive() ? mTarget : nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    void Reset() {
        mTarget = nullptr;
        mLife.reset();
    }

    // Same target (both dead-or-empty handles to nothing compare equal only when both are empty).
    bool operator==(const Ref& other) const { return mTarget == other.mTarget && mLife == other.mLife; }
    bool Is(const T* target) const { return IsAlive() && mTarget == target; }

    const std::shared_ptr<detail::Life>& GetLifeToken() const { return mLife; }

private:
    T& Checked() const {
        if (!IsAlive()) {
            throw DeadReferenceError("dereferenced a dead Ref<" + detail::DemangledName(typeid(T)) + ">");
        }
        return *mTarget;
    }

    T* mTarget = nullptr;
    std::shared_ptr<detail::Life> mLife;
};

} // namespace engine
