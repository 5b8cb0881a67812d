#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Heap blocks made by this program; its own binary, so that nothing else is counted.
namespace {
std::size_t heapBlocks = 0;
}  // namespace

void* operator new(std::size_t size)
{
    ++heapBlocks;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

struct Owner : rt::Trackable {
    int calls = 0;
    void hit() { ++calls; }
    void kill() { endLife(); }
};

TEST(Lifetime, OnlyAnObjectAskedForItsLifeCostsAHeapBlock)
{
    const std::size_t before = heapBlocks;
    {
        Owner owner;
        Owner copy(owner);
        copy = owner;
        EXPECT_TRUE(owner.alive());
        EXPECT_NE(owner.lifeId(), 0u);
        EXPECT_EQ(heapBlocks, before);

        const rt::LifeRef life = owner.life();
        EXPECT_EQ(heapBlocks, before + 1);
        EXPECT_EQ(owner.life().lock(), life.lock());  // made once, then shared
        EXPECT_EQ(heapBlocks, before + 1);
    }
}

// Whenever the life is first asked for, what holds it expires with the object.
TEST(Lifetime, WhatHoldsTheLifeExpiresWithTheObject)
{
    rt::LifeRef early;
    rt::Callback<> bound;
    {
        Owner owner;
        early = owner.life();
        bound = rt::bind(&owner, &Owner::hit);
        EXPECT_FALSE(early.expired());
        EXPECT_TRUE(bound.callable());
    }
    EXPECT_TRUE(early.expired());
    EXPECT_FALSE(bound.callable());
}

// An object whose life ended before anyone asked for it hands out an expired one:
// work it schedules afterwards is skipped.
TEST(Lifetime, AnEndedLifeIsNeverMadeAgain)
{
    Owner owner;
    owner.kill();
    EXPECT_FALSE(owner.alive());
    EXPECT_TRUE(owner.life().expired());
    const auto late = rt::bind(&owner, &Owner::hit);
    late();
    EXPECT_EQ(owner.calls, 0);
    EXPECT_FALSE(late.callable());

    Owner asked;
    const rt::LifeRef life = asked.life();
    asked.kill();
    EXPECT_TRUE(life.expired());
    EXPECT_TRUE(asked.life().expired());
}

}  // namespace
