#pragma once

#include <memory>
#include <stdexcept>

// The one instance of a widget that every screen shares through the widget's static
// operations: made on first use, kept until `dispose`. A second construction fails
// with the widget's own message and leaves the instance as it was.
//
// Use: `class Badge : public SingleInstance<Badge>`, whose public constructor passes
// its message to this one.
template <class T>
class SingleInstance {
public:
    // The instance, made when there is none.
    static T& instance()
    {
        if (!slot())
            owned() = std::make_unique<T>();
        return *slot();
    }
    // The instance, or nullptr while none is made.
    static T* existing() { return slot(); }
    // Forgets the instance made by `instance`: for the end of the runtime it draws on.
    static void dispose() { owned().reset(); }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    explicit SingleInstance(const char* secondInstanceError)
    {
        if (slot())
            throw std::logic_error(secondInstanceError);
        slot() = static_cast<T*>(this);
    }
    ~SingleInstance()
    {
        if (slot() == static_cast<T*>(this))
            slot() = nullptr;
    }

private:
    static T*& slot()
    {
        static T* single = nullptr;
        return single;
    }
    static std::unique_ptr<T>& owned()
    {
        static std::unique_ptr<T> made;
        return made;
    }
};
