#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// The base of everything that is reference-counted. Main thread only; hold one with a Ref.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// The second phase of make(): the object is whole, so virtual calls work.
    virtual void init() {}

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void release();
    void autorelease();

    int references_ = 0;
};

/// A counted reference to an Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) ++object_->references_;
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;
};

/// Creates and initialises an object that lives until the end of the frame, or for as long as a Ref
/// (a parent node, say) holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    Object* object = made;
    object->autorelease();
    object->init();
    return made;
}

/// Lets go of everything that make() has created so far; the last step of a frame.
void releaseAutoreleased();

}  // namespace engine
