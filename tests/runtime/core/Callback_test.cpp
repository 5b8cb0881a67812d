/*
 * Checks that bound callbacks compare by owner and method, and that a call does nothing once the
 * owner's life has ended.
 */
#include "runtime/core/Callback.h"

#include <gtest/gtest.h>

namespace {

struct Owner : rt::Trackable {
    int calls = 0;
    void hit() { ++calls; }
    void other() {}
    void kill() { endLife(); }
};

TEST(Callback, BindsOfOneMethodAndOwnerAreEqual)
{
    Owner a, b;
    EXPECT_EQ(rt::bind(&a, &Owner::hit), rt::bind(&a, &Owner::hit));
    EXPECT_FALSE(rt::bind(&a, &Owner::hit) == rt::bind(&b, &Owner::hit));
    EXPECT_FALSE(rt::bind(&a, &Owner::hit) == rt::bind(&a, &Owner::other));
    // The same owner and the text "hit" do not make a lambda callback equal to the bound method.
    EXPECT_FALSE(rt::bind(&a, &Owner::hit) == rt::Callback<>(a, "hit", [] {}));
}

TEST(Callback, IsSkippedOnceItsOwnerIsGone)
{
    auto owner = std::make_unique<Owner>();
    auto cb = rt::bind(owner.get(), &Owner::hit);
    cb();
    EXPECT_EQ(owner->calls, 1);
    // Ends the life but keeps the object, so its counter can still be read after the skipped call.
    owner->kill();
    cb();
    EXPECT_EQ(owner->calls, 1);
    EXPECT_FALSE(cb.callable());

    bool ran = false;
    rt::Callback<> lambda;
    {
        Owner scoped;
        lambda = rt::Callback<>(scoped, "flag", [&] { ran = true; });
    }
    lambda();
    EXPECT_FALSE(ran);
}

TEST(Callback, CopiesOfAnOwnerHaveTheirOwnLife)
{
    Owner original;
    Owner copy(original);
    EXPECT_NE(original.lifeId(), copy.lifeId());
}

}  // namespace
