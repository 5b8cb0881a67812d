#pragma once

#include "toolkit/utils/InstanceScope.h"

#include <memory>
#include <stdexcept>

// The one instance of a service class T, whoever owns it.
//
// T holds a `SingleInstance<T>::Claim` as its last data member: the claim is taken once
// T's other members are built, before its constructor's body (so work that a refused
// construction must not do belongs in the body), and fails with T::SECOND_INSTANCE_ERROR
// (std::logic_error) while another T is the instance; it is given back right after T's
// destructor's body, or when the constructor throws.
//
// A class whose statics act on the last one built holds a `LastBuilt` claim instead:
// a new T takes over from the one before, which keeps living unclaimed. One whose
// statics act on the first one built holds a `FirstHolds` claim: a T built while
// another is the instance stays unclaimed, and is told so by `holds`.
//
// Two kinds of owner, one pointer: a T made by another object (Main makes the store
// and owns the screen manager) lives as long as its owner keeps it; a T made on first
// use (`instance`) is kept here until `dispose` or `release`, or until the
// InstanceScope that lived when it was made ends (T's own static `dispose`, when it has
// one, does the disposing).
template <class T>
class SingleInstance {
public:
    class Claim {
    public:
        explicit Claim(T* self) : self_(self)
        {
            if (current_)
                throw std::logic_error(T::SECOND_INSTANCE_ERROR);
            current_ = self;
        }
        ~Claim() { giveUp(); }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        // Stops being the instance while the object lives on, so that a new one can be
        // made; nothing once another has taken over.
        void giveUp() { giveBack(self_); }

    private:
        T* self_;
    };

    class LastBuilt {
    public:
        explicit LastBuilt(T* self) : self_(self) { current_ = self; }
        ~LastBuilt() { giveUp(); }
        LastBuilt(const LastBuilt&) = delete;
        LastBuilt& operator=(const LastBuilt&) = delete;

        // As Claim::giveUp.
        void giveUp() { giveBack(self_); }

    private:
        T* self_;
    };

    class FirstHolds {
    public:
        explicit FirstHolds(T* self) : self_(self)
        {
            if (!current_)
                current_ = self;
        }
        ~FirstHolds() { giveUp(); }
        FirstHolds(const FirstHolds&) = delete;
        FirstHolds& operator=(const FirstHolds&) = delete;

        // Whether this T is the instance.
        bool holds() const { return current_ == self_; }
        // As Claim::giveUp.
        void giveUp() { giveBack(self_); }

    private:
        T* self_;
    };

    // The instance, or nullptr when there is none.
    static T* existing() { return current_; }

    // The instance, made now when there is none and then kept here. A T whose
    // constructor is private befriends this class to be made here only.
    static T& instance()
    {
        if (!current_) {
            made().reset(new T());
            InstanceScope::adopt(&disposeOfScope);
        }
        return *current_;
    }

    // Destroys the instance made by `instance`; nothing for one that another object owns.
    static void dispose() { made().reset(); }

    // Hands the instance made by `instance` over to the caller and forgets it at once: a
    // new one can be made while the caller still keeps the old one alive. Empty when
    // none was made here.
    static std::unique_ptr<T> release()
    {
        std::unique_ptr<T> handed = std::move(made());
        if (handed && current_ == handed.get())
            current_ = nullptr;
        return handed;
    }

private:
    static void disposeOfScope()
    {
        if constexpr (requires { T::dispose(); })
            T::dispose();
        else
            dispose();
    }

    static void giveBack(const T* self)
    {
        if (current_ == self)
            current_ = nullptr;
    }

    // A static of the first call, so that at exit it goes before whatever existed then.
    static std::unique_ptr<T>& made()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }

    static inline T* current_ = nullptr;
};
