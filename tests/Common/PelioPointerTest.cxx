#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "FunctionResult.h"
#include "PelioArray.h"
#include "PelioPointer.h"
#include "PelioPointerNonsync.h"

using namespace pelio;

namespace {

std::atomic<int> s_alive{0};

struct Tracked
{
    explicit Tracked(int v = 0) : value(v) { ++s_alive; }
    virtual ~Tracked() { --s_alive; }
    int value;
};

struct DerivedTracked : public Tracked
{
    explicit DerivedTracked(int v) : Tracked(v) {}
};

template <typename P> class SharedPointerTest : public testing::Test
{
protected:
    void SetUp() override { s_alive = 0; }
    void TearDown() override { EXPECT_EQ(s_alive, 0) << "leaked or lost objects"; }
};

template <typename T> struct PointerKind;
template <> struct PointerKind<PelioPointer<Tracked>>
{
    template <typename U> using type = PelioPointer<U>;
};
template <> struct PointerKind<PelioPointerNonsync<Tracked>>
{
    template <typename U> using type = PelioPointerNonsync<U>;
};

using PointerTypes = testing::Types<PelioPointer<Tracked>, PelioPointerNonsync<Tracked>>;
TYPED_TEST_SUITE(SharedPointerTest, PointerTypes);

} // namespace

TYPED_TEST(SharedPointerTest, NullPointer)
{
    TypeParam null;
    EXPECT_EQ(null.getReferenceCount(), 0);
    EXPECT_EQ(null.getPointer(), nullptr);
    EXPECT_FALSE(null);
    TypeParam copy(null);
    EXPECT_EQ(copy.getReferenceCount(), 0);
    EXPECT_TRUE(copy == nullptr);
}

TYPED_TEST(SharedPointerTest, CountsOwnersAndDeletesWithTheLast)
{
    auto* first = new TypeParam(new Tracked(5));
    EXPECT_EQ(first->getReferenceCount(), 1);
    auto* second = new TypeParam(*first);
    EXPECT_EQ(first->getReferenceCount(), 2);
    EXPECT_EQ(second->getPointer(), first->getPointer());
    EXPECT_EQ((*second)->value, 5);

    delete first;
    EXPECT_EQ(s_alive, 1);
    EXPECT_EQ(second->getReferenceCount(), 1);
    delete second;
    EXPECT_EQ(s_alive, 0);
}

TYPED_TEST(SharedPointerTest, AssignmentAndGrabNew)
{
    TypeParam a(new Tracked(1));
    TypeParam b(new Tracked(2));
    b = a; // drops b's object, which had no other owner
    EXPECT_EQ(s_alive, 1);
    EXPECT_EQ(a.getReferenceCount(), 2);
    EXPECT_EQ(b->value, 1);

    b = b; // harmless
    EXPECT_EQ(a.getReferenceCount(), 2);

    b.grabNew(new Tracked(3));
    EXPECT_EQ(s_alive, 2);
    EXPECT_EQ(a.getReferenceCount(), 1);
    EXPECT_EQ(b.getReferenceCount(), 1);

    b.grabNew(nullptr);
    EXPECT_EQ(s_alive, 1);
    EXPECT_EQ(b.getPointer(), nullptr);
    EXPECT_EQ(b.getReferenceCount(), 0);
    b.grabNew(nullptr);
    EXPECT_EQ(b.getReferenceCount(), 0);
}

TYPED_TEST(SharedPointerTest, ReleasedObjectOutlivesOwners)
{
    Tracked* raw = nullptr;
    {
        TypeParam a(new Tracked(7));
        TypeParam b(a);
        raw = a.releasePointer();
        EXPECT_EQ(b.getPointer(), raw);
    }
    EXPECT_EQ(s_alive, 1);
    EXPECT_EQ(raw->value, 7);
    delete raw;
}

TYPED_TEST(SharedPointerTest, ConvertsToBaseAndConst)
{
    using Derived = typename PointerKind<TypeParam>::template type<DerivedTracked>;
    using ConstBase = typename PointerKind<TypeParam>::template type<const Tracked>;
    Derived derived(new DerivedTracked(9));
    TypeParam base(derived);
    ConstBase constBase;
    constBase = base;
    EXPECT_EQ(derived.getReferenceCount(), 3);
    EXPECT_EQ(constBase->value, 9);
    EXPECT_TRUE(constBase == derived);
}

TEST(PelioPointer, CopiesAcrossThreads)
{
    s_alive = 0;
    {
        PelioPointer<Tracked> shared(new Tracked(1));
        PelioPointer<Tracked> slot(shared);
#pragma omp parallel for num_threads(8)
        for (int i = 0; i < 20000; ++i) {
            PelioPointer<Tracked> local(shared);
            PelioPointer<Tracked> other;
            other = local;
            if (i % 100 == 0) {
                PelioPointer<Tracked> replacement(new Tracked(2));
                replacement = shared;
            }
        }
        EXPECT_EQ(shared.getReferenceCount(), 2);
        EXPECT_EQ(s_alive, 1);
    }
    EXPECT_EQ(s_alive, 0);
}

TEST(PelioArray, EmptyAndShared)
{
    for (int64_t n : {0, -3}) {
        PelioArray<float> empty(n);
        EXPECT_EQ(empty.size(), 0);
        EXPECT_EQ(empty.getArray(), nullptr);
        EXPECT_EQ(empty.getReferenceCount(), 0);
    }

    PelioArray<int> a(4, 7);
    EXPECT_EQ(a.size(), 4);
    PelioArray<int> b(a);
    EXPECT_EQ(a.getReferenceCount(), 2);
    b[2] = 42;
    EXPECT_EQ(a[2], 42);
    EXPECT_EQ(a[3], 7);

    PelioArray<int> c(2, 1);
    c = a;
    EXPECT_EQ(c.size(), 4);
    EXPECT_EQ(c.getArray(), a.getArray());
    EXPECT_EQ(a.getReferenceCount(), 3);
}

TEST(PelioArray, LastOwnerDeletesElements)
{
    s_alive = 0;
    {
        PelioArray<Tracked> a(3);
        EXPECT_EQ(s_alive, 3);
        {
            PelioArray<Tracked> b(a);
            b[1].value = 5;
        }
        EXPECT_EQ(s_alive, 3);
        EXPECT_EQ(a[1].value, 5);
    }
    EXPECT_EQ(s_alive, 0);
}

TEST(PelioArray, FailedAllocationPropagates)
{
    EXPECT_THROW(PelioArray<double>(int64_t(1) << 60), std::bad_alloc);
}

TEST(FunctionResult, OkErrorAndValue)
{
    const FunctionResult ok = FunctionResult::ok();
    EXPECT_TRUE(ok.isOk());
    EXPECT_FALSE(ok.isError());
    EXPECT_EQ(ok.getErrorMessage(), "");

    const FunctionResult bad("no file", false);
    EXPECT_TRUE(bad.isError());
    EXPECT_EQ(bad.getErrorMessage(), "no file");

    const FunctionResultValue<int> value(12);
    EXPECT_TRUE(value.isOk());
    EXPECT_EQ(value.getValue(), 12);

    FunctionResultValue<AString> failed(AString(), "bad name", false);
    EXPECT_TRUE(failed.isError());
    failed = FunctionResultValue<AString>("x");
    EXPECT_TRUE(failed.isOk());
    EXPECT_EQ(failed.getValue(), "x");
    EXPECT_EQ(failed.getErrorMessage(), "");

    const FunctionResultValue<const char*> nullValue(nullptr, "missing", false);
    EXPECT_EQ(nullValue.getValue(), nullptr);
}
